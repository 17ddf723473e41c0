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
  w.Form5 = Create<TForm5>(mainWindow, "Form5", w);
  w.Form6 = Create<TForm6>(mainWindow, "Form6", w);
  w.Form8 = Create<TForm8>(mainWindow, "Form8", w);
  w.Form10 = Create<TForm10>(mainWindow, "Form10", w);
  w.Form14 = Create<TForm14>(mainWindow, "Form14", w);
  w.Form3 = Create<TForm3>(mainWindow, "Form3", w);
  w.Form2 = Create<TForm2>(mainWindow, "Form2", w);
  w.Form4 = Create<TForm4>(mainWindow, "Form4", w);
  w.Form7 = Create<TForm7>(mainWindow, "Form7", w);
  w.Form9 = Create<TForm9>(mainWindow, "Form9", w);
  w.Form11 = Create<TForm11>(mainWindow, "Form11", w);
  w.Form13 = Create<TForm13>(mainWindow, "Form13", w);
  return w;
}

}  // namespace orvel
