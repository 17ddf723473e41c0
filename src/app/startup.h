#pragma once
// Start-up: the thirteen windows, created once in a fixed order and kept
// until the program ends, and the exception display around it all.
#include <QApplication>
#include <functional>
#include <memory>

#include "exercise_windows.h"
#include "main_window.h"

namespace orvel {

struct Program {
  std::unique_ptr<TForm1> Form1;
  ExerciseWindows Windows;
};

// Creates the main window, then the twelve exercise windows (hidden), and
// hands the exercise windows to the main window.
std::unique_ptr<Program> CreateProgram();

// The name of the installed desktop entry and icon (packaging/), without ".desktop".
inline constexpr char kDesktopId[] = "cz.orvel.Orvel";

// Names the program: where QSettings keeps what it remembers, the desktop entry
// the window system pairs its windows with (taskbar icon and name, also under
// Wayland) and the window icon from the installed icon theme.
void NameProgram();

// Runs `body` and returns its exit code; an exception that escapes it is shown
// through the application's exception display and gives exit code 1.
int RunGuarded(const std::function<int()>& body);

// The set-up file named on the command line (`orvel FILE.orvel`), or an
// empty string: the first argument after the program's name that is no option.
QString SetupFileArgument(const QStringList& arguments);

// The whole run: initialise, create the windows, show the main window
// maximised (opening a set-up file named on the command line) and run the
// loop until the main window closes.
int RunProgram(QApplication& app);

}  // namespace orvel
