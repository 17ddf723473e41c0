#pragma once
// The twelve exercise windows: which class stands behind each and their
// creation in start-up order.
#include <QWidget>
#include <vector>

#include "exercise_window.h"
#include "systems_window.h"
#include "division_window.h"
#include "difference_window.h"
#include "trig_form_window.h"
#include "pulse_chooser_window.h"
#include "periodic_sampling_window.h"
#include "pulse_plot_window.h"
#include "dft_window.h"
#include "fourier_window.h"
#include "stability_window.h"
#include "nonperiodic_sampling_window.h"
#include "phasor_window.h"

namespace orvel {

struct ExerciseWindows {
  TForm5* Form5 = nullptr;
  TForm6* Form6 = nullptr;
  TForm8* Form8 = nullptr;
  TForm10* Form10 = nullptr;
  TForm14* Form14 = nullptr;
  TForm3* Form3 = nullptr;
  TForm2* Form2 = nullptr;
  TForm4* Form4 = nullptr;
  TForm7* Form7 = nullptr;
  TForm9* Form9 = nullptr;
  TForm11* Form11 = nullptr;
  TForm13* Form13 = nullptr;
  // Every window, in the order it was created.
  std::vector<ExerciseWindow*> Created;
};

// Creates the exercise windows hidden, in start-up order, owned by the main
// window, so that they live until the program ends.
ExerciseWindows CreateExerciseWindows(QWidget* mainWindow);

}  // namespace orvel
