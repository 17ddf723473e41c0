// The menu bar: every caption, separator and submenu in order, and each
// command's set-up and modal show.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include "app_fixture.h"

namespace orvel {
namespace {

// One line per item, indented by depth: "caption [objectName]" or "---".
void Dump(const QList<QAction*>& actions, int depth, QStringList& out) {
  const QString indent(depth * 2, QLatin1Char(' '));
  for (QAction* a : actions) {
    if (a->isSeparator()) {
      out << indent + "---";
      continue;
    }
    // A submenu is listed under the QMenu's own object name, not its action's: the two are
    // separate objects, and the form's fields such as Spojitsystmy1 are the menus.
    const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
    out << indent + a->text() + " [" + name + "]";
    // Recursing right after the parent's line keeps a submenu's items directly below it, two
    // spaces deeper: "Periodické" at depth 1 gets two spaces, its items at depth 2 get four.
    if (a->menu()) Dump(a->menu()->actions(), depth + 1, out);
  }
}

// Flattens the whole bar through Dump and compares it as one list, so an item that is moved,
// renamed, added or missing fails the test.
TEST_F(AppTest, MenuBarHasEveryCaptionSeparatorAndSubmenuInOrder) {
  QStringList tree;
  Dump(form->menuBar()->actions(), 0, tree);
  // Captions repeat, as "Periodické" does, so the name in brackets tells which item stands where.
  // The two adjacent "---" lines are two real separators. The entry for the exponential form is
  // one string split over two literals; a comma between them would make it two lines and shift the
  // rest.
  const QStringList expected = {
      "Spojité signály [Spojitsignly1]",
      "  Periodické [Periodick1]",
      "    Procházení vzorových signálů [Prochzenvzorovchsignl1]",
      "    Vytvoření vlastního signálu – trigonometrický tvar [Vytvoenvlastnhosignlu2]",
      "    Vytvoření vlastního signálu – exponenciální tvar "
      "[Vytvoenvlastnhosignluexponencilntvar1]",
      "  ---",
      "  Neperiodické [Neperiodick1]",
      "    Procházení vzorových signálů [Prochzenvzorovchsignl2]",
      "Spojité systémy [Spojitsystmy1]",
      "  Hydraulický systém 1. řádu [Hydraulicksystm1]",
      "  ---",
      "  Tepelný systém 1. řádu [Tepelnsystm1]",
      "  ---",
      "  Mechanický systém 1. řádu [Mechsystm1]",
      "  ---",
      "  ---",
      "  Mechanický systém 2. řádu [Mechanicksystm2d1]",
      "Přídavné funkce – spojité systémy [PdavnfunkceSpojitsystmy1]",
      "  Routh-Schurovo krit. stability [RouthShurovokritstability1]",
      "Diskrétní signály [Diskrtnsignly1]",
      "  Periodické [Periodick2]",
      "    Procházení vzorových signálů [Prochzenvzorovchsignl3]",
      "    Diskrétní Fourierova řada – DFŘ [DiskrtnFourierovaadaDF1]",
      "  ---",
      "  Neperiodické [Neperiodick2]",
      "    Procházení vzorových signálů [Prochzenvzorovchsignl4]",
      "    Diskrétní Fourierova transformace – DFT [DiskrtnFourierovatransformaceDFT1]",
      "Diskrétní systémy [Diskrtnsystmy1]",
      "  Spoření s úrokem [Spoensrokem1]",
      "  ---",
      "  Vývoj populace [Skladvrobk1]",
      "  ---",
      "  Sklad výrobků [Skladvrobk2]",
      "Přídavné funkce – diskrétní systémy [Pdavnfunkcediskrtnsystmy1]",
      "  Výpočet diskrétní impulsní charakteristiky [Dlenpolynom1]",
      "  ---",
      "  Juryho test stability [Juryhoteststability2]",
      "&Nápověda [Npovda1]",
      "  Nápověda programu [Npovdaprogramu1]",
      "  Jazyk / Language [Jazyk1]",
      "  ---",
      "  Otevřít nastavení… [Otevtnastaven1]",
      "  ---",
      "  &Zobrazení [Zobrazeni1]",
      "    100 % [Zoom100]",
      "    125 % [Zoom125]",
      "    150 % [Zoom150]",
      "    200 % [Zoom200]",
      "    250 % [Zoom250]",
      "    300 % [Zoom300]",
      "    Přizpůsobit obrazovce [ZoomFit1]",
      "    ---",
      "    Zvětšit [ZoomIn1]",
      "    Zmenšit [ZoomOut1]",
      "    Původní velikost [ZoomReset1]",
      "    ---",
      "    Projektor (světlé pozadí) [Projektor1]",
      "Konec [Konec1]",
  };
  EXPECT_EQ(tree, expected);
}

// A QMenu that collapses separators draws neighbouring ones as one but still returns both from
// actions(), so the tree comparison above can't notice the difference. The property has to be
// checked by itself.
TEST_F(AppTest, TheDoubleSeparatorIsNotCollapsed) {
  EXPECT_FALSE(form->Spojitsystmy1->separatorsCollapsible());
}

// Dump prints a command and an empty submenu in the same form, so the absence of a menu is
// asserted here. The bar's actions() holds top-level entries only, which proves Konec1 isn't
// nested.
TEST_F(AppTest, KonecIsACommandOnTheBarItself) {
  EXPECT_EQ(form->Konec1->menu(), nullptr);
  EXPECT_TRUE(form->menuBar()->actions().contains(form->Konec1));
}

// Only the program's help shows a shortcut, F1, as help commands do.
TEST_F(AppTest, NoCommandHasAShortcutCheckMarkOrDisabledState) {
  // The view menu is ours: its levels are checked and its steps have keys.
  const QList<QAction*> view = form->Zobrazeni1->actions();
  // findChildren searches the form's whole object tree, so the actions that stand for submenus are
  // checked too. `view` holds only the direct entries of Zobrazeni1; the action that opens that
  // menu is not exempt.
  for (QAction* a : form->findChildren<QAction*>()) {
    if (a->isSeparator() || a->text().isEmpty() || view.contains(a)) continue;
    SCOPED_TRACE(a->text().toStdString());
    if (a == form->Npovdaprogramu1)
      EXPECT_EQ(a->shortcut(), QKeySequence(Qt::Key_F1));
    else
      EXPECT_TRUE(a->shortcut().isEmpty());
    EXPECT_FALSE(a->isCheckable());
    EXPECT_TRUE(a->isEnabled());
  }
}

struct CommandCase {
  // A pointer to member, so a row names a field of the form and the loop binds it with form->*.
  QAction* TForm1::*action;
  const char* window;
  int mode;  // -1: the window has no Mode
  // UTF-8, because the captions carry Czech accents; the window names are plain ASCII and are read
  // as Latin-1.
  const char* caption;
};

// Covers the commands that show exactly one exercise window. Prochzenvzorovchsignl2 shows two in a
// row and has its own test below.
TEST_F(AppTest, EachCommandSetsUpItsWindowAndShowsItModally) {
  // Several commands share a window, so the mode tells them apart: Form2 serves modes 1 to 4. For
  // the two Form9 rows the caption is the same and only the mode differs.
  const CommandCase cases[] = {
      {&TForm1::Prochzenvzorovchsignl1, "Form10", -1, "Výběr signálu pro aproximaci"},
      {&TForm1::Vytvoenvlastnhosignlu2, "Form5", -1,
       "Teorie pro skládání signálů v trigonometrickém tvaru + zadání počtu zpracovávaných "
       "signálů"},
      {&TForm1::Vytvoenvlastnhosignluexponencilntvar1, "Form14", -1,
       "Vytvoření signálu zadáváním složek v exponenciálním tvaru"},
      {&TForm1::Hydraulicksystm1, "Form2", 1, "Spojité systémy 1. řádu – Hydraulický systém"},
      {&TForm1::Tepelnsystm1, "Form2", 2, "Spojité systémy 1. řádu – Tepelný systém"},
      {&TForm1::Mechsystm1, "Form2", 3, "Spojité systémy 1. řádu – Mechanický systém"},
      {&TForm1::Mechanicksystm2d1, "Form2", 4, "Spojité systémy 2. řádu – Mechanický systém"},
      {&TForm1::RouthShurovokritstability1, "Form11", 1,
       "Test stability spojitých systémů – Routh-Schurovo kritérium"},
      {&TForm1::Prochzenvzorovchsignl3, "Form7", -1, "Diskrétní signály – periodické"},
      {&TForm1::DiskrtnFourierovaadaDF1, "Form9", 1, "Diskrétní Fourierova řada – DFŘ"},
      {&TForm1::Prochzenvzorovchsignl4, "Form13", -1, "Diskrétní signály – neperiodické"},
      // The DFT keeps the window's own caption.
      {&TForm1::DiskrtnFourierovatransformaceDFT1, "Form9", 2, "Diskrétní Fourierova řada – DFŘ"},
      {&TForm1::Spoensrokem1, "Form4", 1, "Spoření s úrokem – diskrétní systém 1. řádu"},
      {&TForm1::Skladvrobk1, "Form4", 2, "Vývoj populace – diskrétní systém 1. řádu"},
      {&TForm1::Skladvrobk2, "Form4", 3, "Sklad výrobků – diskrétní systém 1. řádu"},
      {&TForm1::Dlenpolynom1, "Form3", -1, "Dělení polynomů"},
      {&TForm1::Juryhoteststability2, "Form11", 2,
       "Test stability diskrétních systémů – Juryho test"},
  };
  for (const CommandCase& c : cases) {
    QAction* action = form->*c.action;
    SCOPED_TRACE(action->objectName().toStdString());
    // Emptied for each row, so the count of one and shown[0] concern this command alone.
    shown.clear();
    action->trigger();
    // Must be an ASSERT: with nothing recorded, shown[0] below would read past the end. A failure
    // here also ends the test, leaving later rows unchecked.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].window, QString::fromLatin1(c.window));
    EXPECT_EQ(shown[0].mode, c.mode);
    EXPECT_EQ(shown[0].caption, QString::fromUtf8(c.caption));
    EXPECT_TRUE(shown[0].modal);
  }
  // Checked once after the loop, so a message box raised by any of the commands fails the test.
  EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(AppTest, ReopeningAppliesOnlyTheNewSetUp) {
  form->Spoensrokem1->trigger();
  // Leaves a foreign caption on the shared window; the next command that uses Form4 has to replace
  // it, along with mode 1 from the savings command.
  program->Windows.Form4->SetCaption(QStringLiteral("něco jiného"));
  form->Skladvrobk2->trigger();
  form->Hydraulicksystm1->trigger();
  form->Mechanicksystm2d1->trigger();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[1].mode, 3);
  EXPECT_EQ(shown[1].caption, QStringLiteral("Sklad výrobků – diskrétní systém 1. řádu"));
  EXPECT_EQ(shown[2].mode, 1);
  EXPECT_EQ(shown[3].mode, 4);
  EXPECT_EQ(shown[3].caption, QStringLiteral("Spojité systémy 2. řádu – Mechanický systém"));
  // The window itself is read as well as the record: the two Form2 commands that ran in between
  // must have left Form4 at mode 3.
  EXPECT_EQ(program->Windows.Form4->Mode, 3);
  EXPECT_EQ(program->Windows.Form4->Caption(),
            QStringLiteral("Sklad výrobků – diskrétní systém 1. řádu"));
}

TEST_F(AppTest, SamplePulsesOpenThePlotRightAfterACancelledChooser) {
  bool chooserHiddenWhenPlotShown = false;
  onShow = [&](ExerciseWindow* w) {
    if (w == program->Windows.Form6) {
      // The student closes the chooser without choosing a picture.
      w->Open();
      w->Close();
    } else if (w == program->Windows.Form8) {
      // Sampled at the moment the plot is shown, since the order can't be seen from the windows
      // once trigger() has returned. It stays false if Form8 never appears, so the last check
      // fails then too.
      chooserHiddenWhenPlotShown = !program->Windows.Form6->isVisible();
    }
  };
  form->Prochzenvzorovchsignl2->trigger();
  // Two records from one trigger: the chooser closed without a choice, and the plot followed all
  // the same.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].window, QStringLiteral("Form6"));
  EXPECT_EQ(shown[0].caption, QStringLiteral("Volba vzorového signálu"));
  EXPECT_EQ(shown[1].window, QStringLiteral("Form8"));
  EXPECT_EQ(shown[1].caption,
            QStringLiteral("Vykreslení vzorového signálu a jeho spektra podle zadaných parametrů"));
  EXPECT_TRUE(chooserHiddenWhenPlotShown);
}

}  // namespace
}  // namespace orvel
