#pragma once
// The stability-test window: the Routh-Schur criterion (Mode 1, polynomial in
// p) and the Jury test (Mode 2, polynomial in z). Stage 0 chooses the degree,
// stage 1 takes the coefficients, stage 2 shows the verdict and the listing.
#include <QPushButton>
#include <array>

#include "entry_field.h"
#include "exercise_window.h"
#include "scroll_bar.h"
#include "stability_model.h"

namespace orvel {

class TForm11 : public ExerciseWindow {
  Q_OBJECT
 public:
  explicit TForm11(QWidget* parent = nullptr);

  // Set-up by the main window before the modal show: 1 Routh-Schur, 2 Jury.
  void SetUpForMode(int mode);

  int Mode = 0;

  QString HelpTopic() const override {

    return HelpSection(HelpPage, Mode, {"routh", "jury"});

  }
  int Stage = 0;
  int FDegree = 0;
  bool FUnstable = false;
  bool FStable = false;
  StabilityCoefficients FCoefficients{};
  StabilityRows FRows{};

  ScrollBar* ScrollBar1;
  // Edit1 holds the power 10, Edit11 the power 0.
  EntryField* Edit1;
  EntryField* Edit2;
  EntryField* Edit3;
  EntryField* Edit4;
  EntryField* Edit5;
  EntryField* Edit6;
  EntryField* Edit7;
  EntryField* Edit8;
  EntryField* Edit9;
  EntryField* Edit10;
  EntryField* Edit11;
  QPushButton* Button1;
  QPushButton* Button2;

  // The field of the coefficient of the power k: Edit(11 - k).
  EntryField* FieldOfPower(int k) const { return edits_[10 - k]; }

  void ScrollBar1Scroll(TScrollCode code, int scrollPos);
  void Button1Click();
  void Button2Click();

 // Set-ups: the stage, the degree n and the coefficients a0..an as typed.
  QString SetupExercise() const override;
  void WriteSetup(SetupWriter& out) const override;
  std::function<void()> ReadSetup(const QString& exercise, SetupReader& in) override;

 protected:
  void FormPaint() override;
  void FormClose() override;

 private:
  // The variable of the polynomial: "p^" or "z^".
  QString PowerPrefix() const;
  void SetFieldsEnabled(bool enabled);
  // Texts of the powers 0 ... n back to "0", all eleven fields hidden.
  void ResetFields();
  // Reads the visible fields into FCoefficients; false (after a message) when
  // one of them holds no usable number.
  bool ReadCoefficients();
  void PaintPolynomial();
  void PaintResult();
  // The row of the listed polynomial of this degree.
  int ListingRow(int degree) const;

  std::array<EntryField*, 11> edits_{};
};

}  // namespace orvel
