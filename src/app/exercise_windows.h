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

using Form5Class = TForm5;
using Form6Class = TForm6;
using Form8Class = TForm8;
using Form10Class = TForm10;
using Form14Class = TForm14;
using Form3Class = TForm3;
using Form2Class = TForm2;
using Form4Class = TForm4;
using Form7Class = TForm7;
using Form9Class = TForm9;
using Form11Class = TForm11;
using Form13Class = TForm13;

struct ExerciseWindows {
  Form5Class* Form5 = nullptr;
  Form6Class* Form6 = nullptr;
  Form8Class* Form8 = nullptr;
  Form10Class* Form10 = nullptr;
  Form14Class* Form14 = nullptr;
  Form3Class* Form3 = nullptr;
  Form2Class* Form2 = nullptr;
  Form4Class* Form4 = nullptr;
  Form7Class* Form7 = nullptr;
  Form9Class* Form9 = nullptr;
  Form11Class* Form11 = nullptr;
  Form13Class* Form13 = nullptr;
  // Every window, in the order it was created.
  std::vector<ExerciseWindow*> Created;
};

// Creates the exercise windows hidden, in start-up order, owned by the main
// window, so that they live until the program ends.
ExerciseWindows CreateExerciseWindows(QWidget* mainWindow);

}  // namespace orvel
