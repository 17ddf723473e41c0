#pragma once
// The twelve exercise windows: which class stands behind each and their
// creation in start-up order.
#include <QWidget>
#include <vector>

#include "exercise_window.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "form6.h"
#include "form7.h"
#include "form8.h"
#include "form9.h"
#include "form10.h"
#include "form11.h"
#include "form13.h"
#include "form14.h"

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
