#pragma once
// Discrete periodic signals and sampling: four periodic signals in small
// charts (stage 0); a click on one opens the sampling view (stage 1), where
// two scroll bars set the signal period T and the sampling period and the
// sampled signal is drawn as stems.
#include "sampling_window.h"
#include "scroll_bar.h"

namespace orvel {

class TForm7 : public SamplingWindow {
  Q_OBJECT
 public:
  explicit TForm7(QWidget* parent = nullptr);

  int Stage = 0;
  int Selection = kNoPeriodic;
  float SignalPeriod = 5.0f;
  float SamplingPeriod = 0.1f;

  TGraf* Graf1;           // sine
  TGraf* Graf2;           // cosine
  TGraf* Graf5;           // rectangle
  TGraf* Graf6;           // sawtooth
  TGraf* Graf7;           // the sampled signal as stems
  ScrollBar* ScrollBar2;  // T
  ScrollBar* ScrollBar3;  // sampling period

  void Graf1Click();
  void Graf2Click();
  void Graf5Click();
  void Graf6Click();
  void ScrollBar2Scroll(TScrollCode code, int scrollPos);
  void ScrollBar3Scroll(TScrollCode code, int scrollPos);
  void Button1Click() override;
  void Button2Click() override;

  void ShowSampling() { ShowChartSet(true); }
  void ShowOverview() { ShowChartSet(false); }
  // Samples the chosen signal into Graf7 and repaints it.
  void SampleSignal();
  // Where the sampling frequency's value stands.
  int FrequencyX();

 // Set-ups: the signal ("none" for the overview), T and the sampling period.
  QString SetupExercise() const override { return QStringLiteral("periodic-sampling"); }
  void WriteSetup(SetupWriter& out) const override;
  std::function<void()> ReadSetup(const QString& exercise, SetupReader& in) override;

 protected:
  void FormPaint() override;
  void FormClose() override;

 private:
  void ChooseSignal(int selection);
  // T 5.0 s and Ts 0.1 s, each bar at its value.
  void RestoreStartPeriods();
  void SetBarsVisible(bool visible);
  // Brush and pen black, font yellow: the state every value is drawn in.
  void PrepareValueDrawing();
};

}  // namespace orvel
