#pragma once
// Own periodic signal in trigonometric form. Stage 0 is the theory page with
// the numbers of sine and cosine components and c0; in stage 1 the components
// are entered one by one (amplitude, omega, phase), each drawable with the
// running sum; stage 2 shows the sum with its amplitude and phase spectra.
#include <QPushButton>

#include "exercise_window.h"
#include "scroll_bar.h"
#include "tgraf.h"
#include "trig_model.h"

namespace orvel {

class TForm5 : public ExerciseWindow {
  Q_OBJECT
 public:
  explicit TForm5(QWidget* parent = nullptr);

  int Stage = 0;
  int ComponentNo = 0;
  TTrigComponent Current = kTrigDefaultComponent;
  TTrigSignal& Model() { return model_; }
  const TTrigSignal& Model() const { return model_; }

  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  ScrollBar* ScrollBar1;
  ScrollBar* ScrollBar2;
  ScrollBar* ScrollBar3;
  ScrollBar* ScrollBar4;
  ScrollBar* ScrollBar5;
  ScrollBar* ScrollBar6;
  TGraf* Graf1;
  TGraf* Graf2;
  TGraf* Graf3;
  TGraf* Graf4;

  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void ScrollBar1Scroll(TScrollCode code, int scrollPos);
  void ScrollBar2Scroll(TScrollCode code, int scrollPos);
  void ScrollBar3Scroll(TScrollCode code, int scrollPos);
  void ScrollBar4Scroll(TScrollCode code, int scrollPos);
  void ScrollBar5Scroll(TScrollCode code, int scrollPos);
  void ScrollBar6Scroll(TScrollCode code, int scrollPos);

 // Set-ups: the stage, the counts, the components entered (amplitude C,
  // omega, phase in degrees), the one being entered and whether it is drawn.
  QString SetupExercise() const override { return QStringLiteral("trigonometric-form"); }
  void WriteSetup(SetupWriter& out) const override;
  std::function<void()> ReadSetup(const QString& exercise, SetupReader& in) override;

 protected:
  // The theory page (stage 0) and the prompts of the component entry (stage 1).
  void FormPaint() override;
  void FormClose() override;
  void RetranslateUi() override;

 private:
  void PaintTheoryPage();
  void PaintEntryPrompts();
  // The "k=" value right of a count bar; row 0, 1 or 2.
  void ShowCount(int row, int value);
  // The three values of Current in their column.
  void ShowCurrent();
  void ShowCurrentValue(int row);
  // The values and charts of a component not yet entered, nothing drawn.
  void ClearEntry();
  void StartComponent();
  void ShowResult();
  // The sum of the components stored so far into Graf2, with its scales.
  void ShowSignal();
  void SetEntryBarsVisible(bool visible);
  void SetEntryDefaults();
  // Everything back to the theory page with no counts, no components and
  // empty, hidden charts.
  void ResetAll();

  TTrigSignal model_;
};

}  // namespace orvel
