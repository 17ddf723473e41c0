// No chart keeps another exercise's state: whatever ran before, in whichever
// order the student picks the menu commands, every chart an opened exercise
// shows carries a title of that exercise (or none), never one that only
// another exercise shows.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "app_fixture.h"
#include "exercise_windows.h"
#include "systems_window.h"
#include "tgraf.h"

namespace orvel {
namespace {

// Every command of the exercise menus: not the view and help menus, not
// "Konec" on the bar itself.
void Commands(const QList<QAction*>& actions, std::vector<QAction*>& out, bool top = true) {
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    if (a->menu()) {
      const QString menu = a->menu()->objectName();
      if (top && (menu == QLatin1String("Zobrazeni1") || menu == QLatin1String("Npovda1"))) continue;
      Commands(a->menu()->actions(), out, false);
      continue;
    }
    if (!top) out.push_back(a);
  }
}

using Titles = std::set<QString>;

// What a student does in an opened exercise before closing it: a run of the
// simulation (the only window whose chart titles follow its variant), and
// with the second-order system the sample responses.
void Work(ExerciseWindow* w, int round) {
  if (auto* f = qobject_cast<TForm2*>(w)) {
    f->ComboBox1->setCurrentIndex(round % 2);
    f->Button1Click();
    for (int i = 0; i < 30; ++i) f->Timer1Timer();
    if (f->Mode == 4 && round % 3 == 0) {
      for (int i = 0; i < kRunSamples && f->Timer1->isActive(); ++i) f->Timer1Timer();
      f->Button3Click();
    }
    if (round % 2 == 1) f->Button2Click();
  }
}

Titles ChartTitles(ExerciseWindow* w) {
  Titles out;
  for (TGraf* g : w->findChildren<TGraf*>())
    if (g->isVisibleTo(w) && !g->NazevGrafu().isEmpty()) out.insert(g->NazevGrafu());
  return out;
}

class ChartTitlesTest : public AppTest {
 protected:
  std::vector<QAction*> ExerciseCommands() {
    std::vector<QAction*> all, out;
    Commands(form->menuBar()->actions(), all);
    for (QAction* a : all) {
      shown.clear();
      onShow = [](ExerciseWindow* w) { w->Close(); };
      a->trigger();
      if (!shown.empty()) out.push_back(a);
    }
    onShow = nullptr;
    return out;
  }
};

TEST_F(ChartTitlesTest, NoChartShowsAnotherExercisesTitleInAnyOrderOfCommands) {
  std::vector<QString> names;
  for (QAction* a : ExerciseCommands()) names.push_back(a->objectName());
  ASSERT_GE(names.size(), 12u);
  const auto commandOf = [this](const QString& name) -> QAction* {
    std::vector<QAction*> all;
    Commands(form->menuBar()->actions(), all);
    for (QAction* a : all)
      if (a->objectName() == name) return a;
    return nullptr;
  };
  // Each command's own titles: on a fresh program, at opening and during the
  // work of a few rounds.
  std::map<QString, Titles> own;
  for (const QString& name : names) {
    for (int round = 0; round < 6; ++round) {
      program.reset();
      program = CreateProgram();
      form = program->Form1.get();
      QAction* same = commandOf(name);
      ASSERT_NE(same, nullptr) << name.toStdString();
      Titles& titles = own[name];
      onShow = [&](ExerciseWindow* w) {
        const Titles opening = ChartTitles(w);
        titles.insert(opening.begin(), opening.end());
        Work(w, round);
        const Titles after = ChartTitles(w);
        titles.insert(after.begin(), after.end());
        w->Close();
      };
      same->trigger();
    }
  }
  // Then one program through the commands in many orders.
  program.reset();
  program = CreateProgram();
  form = program->Form1.get();
  std::vector<QAction*> order;
  for (const QString& name : names) order.push_back(commandOf(name));
  std::mt19937 random(20270102);
  int openings = 0;
  for (int pass = 0; pass < 8; ++pass) {
    std::shuffle(order.begin(), order.end(), random);
    for (QAction* a : order) {
      const QString name = a->objectName();
      onShow = [&](ExerciseWindow* w) {
        ++openings;
        for (const QString& title : ChartTitles(w)) {
          if (own[name].count(title)) continue;
          ADD_FAILURE() << name.toStdString() << " opened with the chart title \""
                        << title.toStdString() << "\", which is not its own";
        }
        Work(w, openings);
        w->Close();
      };
      a->trigger();
    }
  }
  EXPECT_GE(openings, 8 * 12);
  // The four continuous systems share one window: each has titles of its own.
  EXPECT_TRUE(own[QStringLiteral("Tepelnsystm1")].count(
      QStringLiteral("Přechodová charakteristika tepelného systému")));
  EXPECT_FALSE(own[QStringLiteral("Mechsystm1")].count(
      QStringLiteral("Přechodová charakteristika tepelného systému")));
}

}  // namespace
}  // namespace orvel
