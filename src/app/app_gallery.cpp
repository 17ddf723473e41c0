/*
 * Renders the main window and the help window into named pictures by driving the real windows of a
 * freshly created Program. AddAppGallery brings the form to a size, saves it, then pops up each
 * menu in turn through WindowWithMenu, and ends with the help pages. What a picture shows depends
 * on the state left by the steps before it, so the order of resizing, opening and saving matters.
 * Closing the help writes its place to QSettings, which AddHelpPageGallery therefore puts back.
 */
#include "app_gallery.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <utility>

#include "startup.h"

namespace orvel {
namespace {

struct OpenMenu {
  QMenu* menu;
  QMenu* submenu;  // opened beside it, or nullptr
};

// The window with the menu (and a submenu) drawn where they pop up.
QImage WindowWithMenu(TForm1& form, const OpenMenu& open) {
  QMenuBar* bar = form.menuBar();
  // The title's rectangle is in the menu bar's coordinates, while popup takes global ones; its
  // bottom left corner hangs the menu under its title.
  const QRect item = bar->actionGeometry(open.menu->menuAction());
  open.menu->popup(bar->mapToGlobal(item.bottomLeft()));
  ProcessEvents();
  if (open.submenu) {
    const QRect sub = open.menu->actionGeometry(open.submenu->menuAction());
    // Marks the submenu's row as the chosen one, as it looks when a user opens it.
    open.menu->setActiveAction(open.submenu->menuAction());
    open.submenu->popup(open.menu->mapToGlobal(sub.topRight()));
    ProcessEvents();
  }
  // Menus are top-level windows, so grabbing the form leaves them out. Each is grabbed by itself
  // and painted at its global corner mapped back into the form, the submenu last so that it lies
  // on top.
  QImage image = form.grab().toImage();
  QPainter p(&image);
  for (QMenu* m : {open.menu, open.submenu}) {
    if (!m) continue;
    p.drawImage(form.mapFromGlobal(m->mapToGlobal(QPoint(0, 0))), m->grab().toImage());
  }
  p.end();
  if (open.submenu) open.submenu->hide();
  open.menu->hide();
  ProcessEvents();
  return image;
}

}  // namespace

void AddAppGallery(Gallery& gallery) {
  std::unique_ptr<Program> program = CreateProgram();
  TForm1& form = *program->Form1;
  form.ShowMaximisedAtStart();
  gallery.Save(&form, QStringLiteral("app-main-maximised"));
  form.showNormal();
  // resize takes the size without the window frame, so the frame is subtracted from the outer
  // size.
  form.resize(kMainOuterSize - ExerciseWindow::kFrame);
  gallery.Save(&form, QStringLiteral("app-main-restored"));
  // A full-HD screen's worth: the picture centred on its black field.
  form.resize(QSize(1920, 1080) - ExerciseWindow::kFrame);
  gallery.Save(&form, QStringLiteral("app-main-1920x1080"));
  form.resize(kMainOuterSize - ExerciseWindow::kFrame);

  const struct {
    const char* name;
    OpenMenu open;
  } menus[] = {
      {"app-menu-1-spojite-signaly", {form.Spojitsignly1, form.Periodick1}},
      {"app-menu-1-spojite-signaly-neperiodicke", {form.Spojitsignly1, form.Neperiodick1}},
      {"app-menu-2-spojite-systemy", {form.Spojitsystmy1, nullptr}},
      {"app-menu-3-pridavne-spojite", {form.PdavnfunkceSpojitsystmy1, nullptr}},
      {"app-menu-4-diskretni-signaly", {form.Diskrtnsignly1, form.Periodick2}},
      {"app-menu-4-diskretni-signaly-neperiodicke", {form.Diskrtnsignly1, form.Neperiodick2}},
      {"app-menu-5-diskretni-systemy", {form.Diskrtnsystmy1, nullptr}},
      {"app-menu-6-pridavne-diskretni", {form.Pdavnfunkcediskrtnsystmy1, nullptr}},
      {"app-menu-7-napoveda", {form.Npovda1, nullptr}},
  };
  for (const auto& m : menus)
    gallery.Save(WindowWithMenu(form, m.open), QString::fromLatin1(m.name));

  form.Npovdaprogramu1Click();
  if (HelpWindow* help = form.Help.Window()) {
    gallery.Save(help, QStringLiteral("app-help-index"));
    help->Browser->setSource(HelpPageUrl(QStringLiteral("ovladani.html")));
    gallery.Save(help, QStringLiteral("app-help-ovladani"));
    help->Browser->setSource(HelpPageUrl(QStringLiteral("neexistujici.html")));
    gallery.Save(help, QStringLiteral("app-help-missing-page"));
    help->close();
  }
  form.close();
}

void AddHelpPageGallery(Gallery& gallery) {
  // The help remembers where it was left: the pictures after these see it
  // as the others left it.
  QSettings settings;
  // A key that was never stored gives an invalid QVariant, and the loop at the end then removes it
  // instead of writing it.
  const QVariant place = settings.value(kHelpPlaceKey), page = settings.value(kHelpPageKey),
                 scroll = settings.value(kHelpScrollKey),
                 scale = settings.value(kHelpPlaceScaleKey);
  {
    // The block destroys the program, and with it the help window, before the settings are
    // restored, so no late save can overwrite them.
    std::unique_ptr<Program> program = CreateProgram();
    program->Form1->Help.ShowPage(QStringLiteral("ovladani.html"));
    if (HelpWindow* help = program->Form1->Help.Window()) {
      gallery.Save(help, QStringLiteral("app-help-ovladani"));
      help->close();
    }
  }
  for (const auto& [key, value] : {std::pair{kHelpPlaceKey, place},
                                   {kHelpPageKey, page},
                                   {kHelpScrollKey, scroll},
                                   {kHelpPlaceScaleKey, scale}})
    if (value.isValid())
      settings.setValue(key, value);
    else
      settings.remove(key);
}

}  // namespace orvel
