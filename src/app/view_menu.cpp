// The main window's "Zobrazení" menu: zoom and palette for every window.
#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "main_window.h"
#include "view_palette.h"
#include "view_scale.h"

namespace orvel {

// An item hands its choice to the ViewScale or ViewPalette singleton, whose Changed signal then
// rescales or repaints the window and sets the check marks. The items are connected through
// triggered, which setChecked does not emit, so ShowViewChoices can tick them without making a new
// choice.
void TForm1::BuildViewMenu() {
  Zobrazeni1 = Submenu(Npovda1, QT_TR_NOOP("&Zobrazení"), "Zobrazeni1");
  // QMenu hides the tooltips of its items by default, and ShowViewChoices puts its warning about a
  // level too large for the screen there.
  Zobrazeni1->setToolTipsVisible(true);
  auto* levels = new QActionGroup(this);
  ViewScale& zoom = ViewScale::Instance();
  for (int level : ZoomLevels()) {
    // A number with its unit reads the same in every language.
    QAction* a = Zobrazeni1->addAction(QStringLiteral("%1 %").arg(level));
    a->setObjectName(QStringLiteral("Zoom%1").arg(level));
    a->setCheckable(true);
    levels->addAction(a);
    connect(a, &QAction::triggered, this, [level] { ViewScale::Instance().Choose(level); });
    ZoomLevels1.push_back(a);
  }
  ZoomFit1 = Command(Zobrazeni1, QT_TR_NOOP("Přizpůsobit obrazovce"), "ZoomFit1", nullptr);
  ZoomFit1->setCheckable(true);
  levels->addAction(ZoomFit1);
  connect(ZoomFit1, &QAction::triggered, this, [] { ViewScale::Instance().Choose(kZoomFit); });
  Zobrazeni1->addSeparator();
  ZoomIn1 = Command(Zobrazeni1, QT_TR_NOOP("Zvětšit"), "ZoomIn1", nullptr);
  // Where plus is typed with Shift on the equals key, Ctrl with the bare key zooms in too.
  ZoomIn1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  connect(ZoomIn1, &QAction::triggered, this, [] { ViewScale::Instance().Step(1); });
  ZoomOut1 = Command(Zobrazeni1, QT_TR_NOOP("Zmenšit"), "ZoomOut1", nullptr);
  ZoomOut1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  connect(ZoomOut1, &QAction::triggered, this, [] { ViewScale::Instance().Step(-1); });
  ZoomReset1 = Command(Zobrazeni1, QT_TR_NOOP("Původní velikost"), "ZoomReset1", nullptr);
  ZoomReset1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  connect(ZoomReset1, &QAction::triggered, this, [] { ViewScale::Instance().Step(0); });
  Zobrazeni1->addSeparator();
  Projektor1 = Command(Zobrazeni1, QT_TR_NOOP("Projektor (světlé pozadí)"), "Projektor1", nullptr);
  Projektor1->setCheckable(true);
  connect(Projektor1, &QAction::triggered, this, [](bool on) {
    ViewPalette::Instance().Choose(on ? ViewPalette::Kind::Projector : ViewPalette::Kind::Described);
  });

  connect(&zoom, &ViewScale::Changed, this, [this] {
    ApplyZoom();
    ShowViewChoices();
  });
  connect(&ViewPalette::Instance(), &ViewPalette::Changed, this, [this] {
    Image1->update();
    ShowViewChoices();
  });
  // Comes after all items exist, because it dereferences ZoomFit1 and Projektor1.
  ShowViewChoices();
}

void TForm1::ShowViewChoices() {
  const int chosen = ViewScale::Instance().Chosen();
  // ZoomLevels1 was filled in the order of ZoomLevels(), so one index serves both.
  for (size_t i = 0; i < ZoomLevels1.size(); ++i) ZoomLevels1[i]->setChecked(ZoomLevels()[i] == chosen);
  ZoomFit1->setChecked(chosen == kZoomFit);
  Projektor1->setChecked(ViewPalette::Instance().Chosen() == ViewPalette::Kind::Projector);
  // A level the screen cannot hold says so on its item.
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  for (size_t i = 0; i < ZoomLevels1.size(); ++i) {
    const double level = ZoomLevels()[i] / 100.0;
    // If FitScale gave 1.2 for a level of 150, 1.2 < 1.5 would put 120 % in the tooltip. Without a
    // screen the two are equal and an earlier warning is cleared.
    const double fits = s ? FitScale(kMainOuterSize - ExerciseWindow::kFrame, s->availableGeometry(), level) : level;
    ZoomLevels1[i]->setToolTip(
        fits < level ? tr("Hlavní okno se při tomto zvětšení na obrazovku nevejde: bude zobrazeno v %1 %.")
                           .arg(qRound(fits * 100))
                     : QString());
  }
}

void TForm1::ApplyZoom() {
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  const double chosen = ViewScale::Instance().Scale(s);
  // Only the scale of this window is limited; the choice held by ViewScale stays, and so does its
  // check mark.
  ApplyScale(this, s ? FitScale(kMainOuterSize - ExerciseWindow::kFrame, s->availableGeometry(), chosen) : chosen);
  // Follows the scaling, since a larger window may reach past the screen edge. A maximised or
  // full-screen window keeps the place the window system gave it.
  if (isVisible() && !isMaximized() && !isFullScreen()) KeepOnScreen(this);
}

}  // namespace orvel
