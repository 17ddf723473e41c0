#pragma once
// The polynomial-division window: the impulse response g(k) of a discrete
// transfer function F(z) = N(z)/D(z) by long division. Stage 0 chooses the
// degrees n <= m, stage 1 takes the coefficients, stage 2 prints the series
// g(0)..g(10) and plots g(0)..g(t).
#include <QPushButton>
#include <QTimer>
#include <array>

#include "division_model.h"
#include "entry_field.h"
#include "exercise_window.h"
#include "message_box.h"
#include "scroll_bar.h"
#include "tgraf.h"

namespace orvel {

// The rule of the coefficient fields: "0", -1000 < v < 1000, the focus stays
// where it went after a text that is no number. A zero is a coefficient like
// any other; only the leading ones must not be zero, which "Potvrdit" checks.
ExitRule DivisionCoefficientRule();

class TForm3 : public ExerciseWindow {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* parent = nullptr);

  int Stage = 0;
  int NumeratorDegree = 0;    // n
  int DenominatorDegree = 0;  // m
  int TermCount = 0;          // t, the last plotted index
  bool ResultPending = false;
  // A series is shown (stage 2 after a finished division): every paint prints it.
  bool ResultShown = false;
  // The red message of a refused pair of degrees stands until a degree moves.
  bool DegreeErrorShown = false;
  PolynomialDivision Division;

  ScrollBar* ScrollBar1;  // n
  ScrollBar* ScrollBar2;  // m
  QPushButton* Button1;   // "Potvrdit"
  QPushButton* Button2;   // "Zpět"
  // Numerator row: Edit6 holds z^5, Edit11 z^0.
  EntryField* Edit6;
  EntryField* Edit7;
  EntryField* Edit8;
  EntryField* Edit9;
  EntryField* Edit10;
  EntryField* Edit11;
  // Denominator row: Edit17 holds z^5, Edit22 z^0.
  EntryField* Edit17;
  EntryField* Edit18;
  EntryField* Edit19;
  EntryField* Edit20;
  EntryField* Edit21;
  EntryField* Edit22;
  TGraf* Graf1;
  ScrollBar* ScrollBar3;  // t

  // The field of the coefficient of z^i (i = 0..5).
  EntryField* NumeratorField(int i) const { return numerator_[5 - i]; }
  EntryField* DenominatorField(int i) const { return denominator_[5 - i]; }

  void ScrollBar1Scroll(TScrollCode code, int scrollPos);
  void ScrollBar2Scroll(TScrollCode code, int scrollPos);
  void ScrollBar3Scroll(TScrollCode code, int scrollPos);
  void Button1Click();
  void Button2Click();

  // True while the division waits between its steps.
  bool Dividing() const { return StepTimer->isActive(); }
  // Runs the remaining steps of a division at once (tests, gallery).
  void FinishDivision();

  QTimer* StepTimer;  // the 1 ms pause before each division step

 // Set-ups: the stage, the degrees n and m (or a refused pair), the
  // coefficients a0..an and b0..bm as typed, and the plotted terms t.
  QString SetupExercise() const override { return QStringLiteral("polynomial-division"); }
  void WriteSetup(SetupWriter& out) const override;
  std::function<void()> ReadSetup(const QString& exercise, SetupReader& in) override;

 protected:
  void FormPaint() override;
  void FormClose() override;

 private:
  // The common step back of "Zpět" and closing; true when it left stage 0.
  bool StepBack();
  void ResetDegrees();
  void ClearChart();
  // Reads the fields into the model, disabling each one read; false (after
  // a message, back in stage 1) at the first text that is no number.
  bool ReadCoefficients();
  void StartDivision();
  void DivisionStep();
  // Ends a division that cannot go on, with a message saying why.
  void FailDivision(DivisionStatus status);
  // After a refused computation: stage 1 again, "Potvrdit" shown, the
  // fields enabled, the message, and the focus in the field to correct.
  void BackToCoefficients(const QString& caption, BoxIcon icon, const QString& text,
                          EntryField* field);
  // Plots g(0)..g(t) for the term bar's position.
  void PlotTerms();
  void PaintDegreeError();
  void PaintDegreeTexts();
  void PaintPolynomialTexts();
  void PaintResult();
  void DrawNumber(int x, int y, int value, int clearRight, int clearBottom);

  std::array<EntryField*, 6> numerator_{};
  std::array<EntryField*, 6> denominator_{};
  int nextStep_ = 0;
};

}  // namespace orvel
