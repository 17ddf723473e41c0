#include "exercise_windows.h"

namespace orvel {
namespace {

template <class T>
T* Create(QWidget* owner, const char* name, ExerciseWindows& windows) {
  T* window = new T(owner);
  window->setObjectName(QString::fromLatin1(name));
  window->hide();
  windows.Created.push_back(window);
  return window;
}

}  // namespace

ExerciseWindows CreateExerciseWindows(QWidget* mainWindow) {
  ExerciseWindows w;
  w.Form5 = Create<Form5Class>(mainWindow, "Form5", w);
  w.Form6 = Create<Form6Class>(mainWindow, "Form6", w);
  w.Form8 = Create<Form8Class>(mainWindow, "Form8", w);
  w.Form10 = Create<Form10Class>(mainWindow, "Form10", w);
  w.Form14 = Create<Form14Class>(mainWindow, "Form14", w);
  w.Form3 = Create<Form3Class>(mainWindow, "Form3", w);
  w.Form2 = Create<Form2Class>(mainWindow, "Form2", w);
  w.Form4 = Create<Form4Class>(mainWindow, "Form4", w);
  w.Form7 = Create<Form7Class>(mainWindow, "Form7", w);
  w.Form9 = Create<Form9Class>(mainWindow, "Form9", w);
  w.Form11 = Create<Form11Class>(mainWindow, "Form11", w);
  w.Form13 = Create<Form13Class>(mainWindow, "Form13", w);
  return w;
}

}  // namespace orvel
