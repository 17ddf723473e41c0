// "Jazyk / Language" with the main window and every exercise window open:
// from the switch until every window shows its new texts (each window
// sets its widget texts, repaints its surfaces from its state and the pending
// paints are flushed). Goal: under 50 ms.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <vector>

#include "exercise_window.h"
#include "gallery.h"
#include "goals.h"
#include "language.h"
#include "message_box.h"
#include "startup.h"

namespace orvel {
namespace {

void BM_SwitchLanguageWithEveryWindowOpen(benchmark::State& state) {
  ScopedRecordingMessages messages;
  std::unique_ptr<Program> program = CreateProgram();
  TForm1* form = program->Form1.get();
  form->show();
  // Each command sets its window up and shows it; nothing waits for it to close.
  ExerciseWindow::SetModalHook([](ExerciseWindow* w) { w->Open(); });
  for (QAction* top : form->menuBar()->actions()) {
    if (!top->menu() || top->menu() == form->Npovda1) continue;
    for (QAction* a : top->menu()->actions()) {
      if (a->menu()) {
        for (QAction* b : a->menu()->actions())
          if (!b->isSeparator()) b->trigger();
      } else if (!a->isSeparator()) {
        a->trigger();
      }
    }
  }
  ProcessEvents();
  int open = 0;
  for (ExerciseWindow* w : program->Windows.Created) open += w->isVisible() ? 1 : 0;
  // What the menu command does, less remembering the choice in the settings.
  for (auto _ : state) {
    SetLanguage(CurrentLanguage() == Language::English ? Language::Czech : Language::English);
    ProcessEvents();
  }
  state.counters["open windows"] = open;
  static const bool goal = [] {
    bench::GoalUnder("BM_SwitchLanguageWithEveryWindowOpen", 0.050);
    return true;
  }();
  (void)goal;
  ExerciseWindow::SetModalHook(nullptr);
  SetLanguage(Language::Czech);
  for (ExerciseWindow* w : program->Windows.Created) w->hide();
}
BENCHMARK(BM_SwitchLanguageWithEveryWindowOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvel
