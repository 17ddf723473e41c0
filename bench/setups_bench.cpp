// Opening a set-up file, one per exercise (examples/), through the main
// window as a double click does: reading and checking the file, setting the
// window up by its handlers, showing it and painting it whole. Closing it
// again is not timed.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <memory>

#include "exercise_window.h"
#include "goals.h"
#include "message_box.h"
#include "startup.h"

namespace {

orvel::Program& TheProgram() {
  static std::unique_ptr<orvel::Program> program = [] {
    auto p = orvel::CreateProgram();
    p->Form1->show();
    QCoreApplication::processEvents();
    return p;
  }();
  return *program;
}

void OpenSetup(benchmark::State& state, const QString& path) {
  orvel::Program& program = TheProgram();
  orvel::RecordingMessages boxes;
  orvel::SetMessageService(&boxes);
  orvel::ExerciseWindow* opened = nullptr;
  // The modal show: the window paints whole, then the timing stops.
  orvel::ExerciseWindow::SetModalHook([&](orvel::ExerciseWindow* w) {
    opened = w;
    w->repaint();
  });
  for (auto _ : state) {
    opened = nullptr;
    if (!program.Form1->OpenSetupFile(path) || !opened || !boxes.boxes.empty()) {
      state.SkipWithError("the set-up did not open");
      break;
    }
    state.PauseTiming();
    opened->Close();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  orvel::ExerciseWindow::SetModalHook(nullptr);
  orvel::SetMessageService(nullptr);
}

const int registered = [] {
  const QDir examples(QStringLiteral(ORVEL_EXAMPLES_DIR));
  for (const QString& name : examples.entryList({QStringLiteral("*.orvel")}, QDir::Files)) {
    const std::string run = "OpenSetup/" + QFileInfo(name).completeBaseName().toStdString();
    benchmark::RegisterBenchmark(run.c_str(), OpenSetup, examples.filePath(name))
        ->Unit(benchmark::kMillisecond);
    orvel::bench::GoalUnder(run, 0.050);
  }
  return 0;
}();

}  // namespace
