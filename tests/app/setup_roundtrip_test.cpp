// A set-up keeps what the student sees, in every gallery state: the state's
// window is saved to a set-up file, and the program's own window of that
// exercise, opened from the file through the main window, must show the
// same pixels (a running animation opens not started) and save the same file. The program's windows are used again and again, state after
// state, as a teacher's class uses them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "exercise_window.h"
#include "gallery.h"
#include "message_box.h"
#include "startup.h"
#include "state_checks.h"

namespace orvel::checks {
namespace {

Program*& ProgramOfTheChecks() {
  static Program* program = nullptr;
  return program;
}

void EndProgram() {
  delete ProgramOfTheChecks();
  ProgramOfTheChecks() = nullptr;
}

// Made once, ended with the application (its windows cannot outlive it).
Program* TheProgram() {
  if (!ProgramOfTheChecks()) {
    ProgramOfTheChecks() = CreateProgram().release();
    ProgramOfTheChecks()->Form1->show();
    qAddPostRoutine(&EndProgram);
  }
  return ProgramOfTheChecks();
}

QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}

void Prepare() {
  PaintChartsAsAfterTheirFirstPaint();
  QApplication::setCursorFlashTime(0);
  // The opened window stays open after the modal show returns.
  ExerciseWindow::SetModalHook([](ExerciseWindow*) {});
}

void CheckRoundTrip(QWidget* widget, const std::string& state, StateReport& report) {
  auto* window = qobject_cast<ExerciseWindow*>(widget);
  if (!window || window->SetupExercise().isEmpty()) {
    report.nothingToCheck = "no exercise to save in this state";
    return;
  }
  // A running animation is kept as not started: the opened window shows the
  // same exercise at rest, so only the file is compared.
  const bool running = window->AnimationRunning();
  // Both pictures of an active window: a selection shows in its colours.
  QApplication::setActiveWindow(widget);
  ProcessEvents();
  const QImage before = widget->grab().toImage();
  SetupWriter out(window->SetupExercise());
  window->WriteSetup(out);
  const QString path = QDir(Folder().path()).filePath(QString::fromStdString(state) + ".orvel");
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(out.Json()) != out.Json().size()) {
      report.failures.push_back(state + ": could not write the set-up");
      return;
    }
  }
  Program* program = TheProgram();
  ScopedRecordingMessages messages;
  ExerciseWindow* opened = nullptr;
  ExerciseWindow::SetModalHook([&](ExerciseWindow* w) { opened = w; });
  const bool ok = program->Form1->OpenSetupFile(path);
  ExerciseWindow::SetModalHook([](ExerciseWindow*) {});
  for (const auto& box : messages.boxes) report.failures.push_back(state + ": a box says: " + Str(box.text));
  if (!ok || !opened) {
    report.failures.push_back(state + ": the set-up did not open:\n" + out.Json().toStdString());
    return;
  }
  if (opened->metaObject() != window->metaObject())
    report.failures.push_back(state + ": opened " + opened->metaObject()->className());
  if (opened->Caption() != window->Caption())
    report.failures.push_back(state + ": the caption is \"" + Str(opened->Caption()) + "\", was \"" +
                              Str(window->Caption()) + "\"");
  opened->resize(window->size());
  QApplication::setActiveWindow(opened);
  ProcessEvents();
  const QImage after = opened->grab().toImage();
  if (running && opened->AnimationRunning())
    report.failures.push_back(state + ": the opened set-up runs its animation");
  if (const std::string d = running ? std::string() : PictureDifference(opened, before, after); !d.empty()) {
    report.failures.push_back(state + ": the opened set-up looks different: " + d + "\n" + out.Json().toStdString());
    if (const QString folder = qEnvironmentVariable("ORVEL_CHECK_PICTURES"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      before.save(QDir(folder).filePath(QString::fromStdString(state) + "-saved.png"));
      after.save(QDir(folder).filePath(QString::fromStdString(state) + "-opened.png"));
    }
  }
  // The file written again from the opened window is the same file.
  SetupWriter again(opened->SetupExercise());
  opened->WriteSetup(again);
  if (again.Json() != out.Json())
    report.failures.push_back(state + ": saved again it reads\n" + again.Json().toStdString() + "instead of\n" +
                              out.Json().toStdString());
  opened->Close();
  ProcessEvents();
}

}  // namespace
}  // namespace orvel::checks

int main(int argc, char** argv) {
  return orvel::checks::RunStateChecks(argc, argv, "SetupRoundTrip", &orvel::checks::CheckRoundTrip,
                                       &orvel::checks::Prepare);
}
