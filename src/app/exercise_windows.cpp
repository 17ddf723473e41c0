/*
 * Builds the exercise windows up front and returns them twice over: as typed pointers for opening
 * a particular one, and as a list for work that concerns them all.
 */
#include "exercise_windows.h"

namespace orvel {
namespace {

// T must take its parent in the constructor and derive from ExerciseWindow, or it could not enter
// the list.
template <class T>
T* Create(QWidget* owner, const char* name, const char* helpPage, ExerciseWindows& windows) {
  T* window = new T(owner);
  window->setObjectName(QString::fromLatin1(name));
  window->HelpPage = QString::fromLatin1(helpPage);
  window->hide();
  // TForm1::SetExerciseWindows walks this list; a window missing from it would get no help
  // connection and no event filter.
  windows.Created.push_back(window);
  return window;
}

}  // namespace

// The order of these calls is the order of Created. Form6 and Form8 share one help page.
ExerciseWindows CreateExerciseWindows(QWidget* mainWindow) {
  ExerciseWindows w;
  w.Form5 = Create<TForm5>(mainWindow, "Form5", "trigonometricky_tvar.html", w);
  w.Form6 = Create<TForm6>(mainWindow, "Form6", "vzorove_impulsy.html", w);
  w.Form8 = Create<TForm8>(mainWindow, "Form8", "vzorove_impulsy.html", w);
  w.Form10 = Create<TForm10>(mainWindow, "Form10", "fourierova_rada.html", w);
  w.Form14 = Create<TForm14>(mainWindow, "Form14", "exponencialni_tvar.html", w);
  w.Form3 = Create<TForm3>(mainWindow, "Form3", "deleni_polynomu.html", w);
  w.Form2 = Create<TForm2>(mainWindow, "Form2", "spojite_systemy.html", w);
  w.Form4 = Create<TForm4>(mainWindow, "Form4", "diferencni_rovnice.html", w);
  w.Form7 = Create<TForm7>(mainWindow, "Form7", "diskretni_periodicke.html", w);
  w.Form9 = Create<TForm9>(mainWindow, "Form9", "dfr_dft.html", w);
  w.Form11 = Create<TForm11>(mainWindow, "Form11", "stabilita.html", w);
  w.Form13 = Create<TForm13>(mainWindow, "Form13", "diskretni_neperiodicke.html", w);
  return w;
}

}  // namespace orvel
