// The set-up reader on any bytes, through every exercise window: a file is
// refused with a problem, or every value passed and the window is put into
// that state without a single message (nothing half set up), and the state
// saved again is a set-up the reader takes.
#include <QApplication>
#include <QByteArray>

#include "exercise_window.h"
#include "fuzz_input.h"
#include "message_box.h"
#include "setup_file.h"
#include "startup.h"

namespace {
// The offscreen platform says on every opening that it cannot raise a window.
void QuietHandler(QtMsgType, const QMessageLogContext&, const QString&) {}

QApplication* app = nullptr;
orvel::RecordingMessages* boxes = nullptr;
orvel::Program* program = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietHandler);
  app = new QApplication(*argc, *argv);
  boxes = new orvel::RecordingMessages;
  orvel::SetMessageService(boxes);
  orvel::ExerciseWindow::SetModalHook([](orvel::ExerciseWindow*) {});
  program = orvel::CreateProgram().release();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const orvel::SetupFile file = orvel::ParseSetup(bytes);
  if (!file.problem.isEmpty()) return 0;
  orvel::SetupReader in(file.root);
  orvel::ExerciseWindow* window = program->Form1->PrepareSetupExercise(in.Exercise());
  if (!window) return 0;
  boxes->boxes.clear();
  const std::function<void()> apply = window->ReadSetup(in.Exercise(), in);
  // Reading shows nothing; a refusal names its problem.
  orvel::fuzz::Require(boxes->boxes.empty());
  orvel::fuzz::Require(static_cast<bool>(apply) == in.Ok());
  if (!apply) return 0;
  window->Open();
  apply();
  orvel::fuzz::Require(boxes->boxes.empty());
  orvel::fuzz::Require(!window->AnimationRunning());
  orvel::SetupWriter out(window->SetupExercise());
  window->WriteSetup(out);
  const orvel::SetupFile again = orvel::ParseSetup(out.Json());
  orvel::fuzz::Require(again.problem.isEmpty());
  orvel::SetupReader reread(again.root);
  orvel::ExerciseWindow* same = program->Form1->PrepareSetupExercise(reread.Exercise());
  window->Close();
  orvel::fuzz::Require(same == window && static_cast<bool>(window->ReadSetup(reread.Exercise(), reread)));
  return 0;
}
