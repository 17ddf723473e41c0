#pragma once
// A fresh program (main window and exercise windows) per test, with modal
// shows and message boxes recorded instead of blocking.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <vector>

#include "exercise_window.h"
#include "message_box.h"
#include "startup.h"

namespace orvel {

class AppTest : public ::testing::Test {
 protected:
  struct Shown {
    QString window;
    QString caption;
    int mode;
    bool modal;
  };

  void SetUp() override {
    program = CreateProgram();
    form = program->Form1.get();
    ExerciseWindow::SetModalHook([this](ExerciseWindow* w) {
      shown.push_back({w->objectName(), w->Caption(), ModeOf(w), w->isModal()});
      if (onShow) onShow(w);
    });
  }
  void TearDown() override { ExerciseWindow::SetModalHook(nullptr); }

  // The Mode of the windows that have one, -1 for the others.
  int ModeOf(ExerciseWindow* w) const {
    const ExerciseWindows& x = program->Windows;
    if (w == x.Form2) return x.Form2->Mode;
    if (w == x.Form4) return x.Form4->Mode;
    if (w == x.Form9) return x.Form9->Mode;
    if (w == x.Form11) return x.Form11->Mode;
    return -1;
  }

  ScopedRecordingMessages messages;
  std::unique_ptr<Program> program;
  TForm1* form = nullptr;
  std::vector<Shown> shown;
  std::function<void(ExerciseWindow*)> onShow;
};

}  // namespace orvel
