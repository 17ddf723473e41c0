#pragma once
// Discrete non-periodic signals: four non-periodic signals in small charts
// (stage 0); a click on one opens the sampling view (stage 1), where one
// scroll bar sets the sampling period and the signal is drawn as stems.
#include "sampling_window.h"
#include "scroll_bar.h"

namespace orvel {

class TForm13 : public SamplingWindow {
  Q_OBJECT
 public:
  explicit TForm13(QWidget* parent = nullptr);

  bool Stage = false;
  int Selection = kNoNonPeriodic;
  float SamplingPeriod = 0.1f;

  TGraf* Graf1;  // linear rising
  TGraf* Graf2;  // linear falling
  TGraf* Graf3;  // exponential rising
  TGraf* Graf4;  // exponential falling
  TGraf* Graf5;  // the sampled signal as stems
  ScrollBar* ScrollBar1;

  void Graf1Click();
  void Graf2Click();
  void Graf3Click();
  void Graf4Click();
  void ScrollBar1Scroll(TScrollCode code, int scrollPos);
  void Button1Click() override;
  void Button2Click() override;

  void ShowSampling();
  void ShowOverview();
  // The bar is captioned only "Tvz=": a reader gets what it sets.
  void RetranslateUi() override;
  // Samples the chosen signal into Graf5 and repaints it.
  void SampleSignal();

 // Set-ups: the signal ("none" for the overview) and the sampling period.
  QString SetupExercise() const override { return QStringLiteral("nonperiodic-sampling"); }
  void WriteSetup(SetupWriter& out) const override;
  std::function<void()> ReadSetup(const QString& exercise, SetupReader& in) override;

 protected:
  void FormPaint() override;

 private:
  void ChooseSignal(int selection);
  // Back to the overview with nothing sampled.
  void ResetSampling();
};

}  // namespace orvel
