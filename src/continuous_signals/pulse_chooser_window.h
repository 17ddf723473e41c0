#pragma once
// The chooser of a sample pulse: four pictures, each a pulse beside its
// spectrum; a double-click on one picks it and closes the chooser. The plot
// window TForm8, which the main window opens next, reads the pick.
#include <QLabel>

#include "exercise_window.h"
#include "pulse_pictures.h"
#include "pulses_model.h"

namespace orvel {

class TForm6 : public ExerciseWindow {
  Q_OBJECT
 public:
  // On the program's own choice, which outlives the window.
  explicit TForm6(QWidget* parent = nullptr) : TForm6(PulseChoice(), parent) {}
  // On a choice of the caller's (tests).
  explicit TForm6(SamplePulseChoice& choice, QWidget* parent = nullptr);

  SamplePulseChoice& Choice() { return choice_; }
  int Selection() const { return choice_.Selection; }

  PulsePicture* Image1;
  PulsePicture* Image2;
  PulsePicture* Image3;
  PulsePicture* Image4;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;

  void Image1Click();
  void Image2Click();
  void Image3Click();
  void Image4Click();

 protected:
  void RetranslateUi() override;

 private:
  void Pick(int selection);

  SamplePulseChoice& choice_;
};

}  // namespace orvel
