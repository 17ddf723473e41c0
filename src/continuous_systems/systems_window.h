#pragma once
// The continuous-systems window: a tank (Mode 1), a heated pot (2), a spring
// with a damper (3) and with a mass (4). The scroll bars set the parameters,
// "Spustit simulaci" computes the whole response and a 50 ms timer reveals it
// in Graf1 while the picture moves; Mode 4 adds three sample responses.
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "continuous_model.h"
#include "continuous_params.h"
#include "exercise_window.h"
#include "scroll_bar.h"
#include "tgraf.h"

namespace orvel {

class TForm2 : public ExerciseWindow {
  Q_OBJECT
 public:
  // On the program's own parameter set, which outlives the window.
  explicit TForm2(QWidget* parent = nullptr) : TForm2(SystemParameters(), parent) {}
  // On a set of the caller's (tests).
  explicit TForm2(ContinuousParameters& params, QWidget* parent = nullptr);

  // The main window's set-up before the modal show: maxima, caption,
  // positions, Mode, visibility.
  void SetUpForMode(int mode);

  int Mode = 0;

  QString HelpTopic() const override {

    return HelpSection(HelpPage, Mode, {"hydraulicky", "tepelny", "mechanicky1", "mechanicky2"});

  }
  ContinuousModel& Model() { return model_; }
  const ContinuousModel& Model() const { return model_; }

  TGraf* Graf1;
  ScrollBar* ScrollBar1;
  ScrollBar* ScrollBar2;
  ScrollBar* ScrollBar3;
  ScrollBar* ScrollBar4;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QComboBox* ComboBox1;
  QTimer* Timer1;

  void ScrollBar1Scroll(TScrollCode code, int scrollPos);
  void ScrollBar2Scroll(TScrollCode code, int scrollPos);
  void ScrollBar3Scroll(TScrollCode code, int scrollPos);
  void ScrollBar4Scroll(TScrollCode code, int scrollPos);
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Timer1Timer();

 // Set-ups: the mode, every bar's parameter, the excitation, a finished run
  // and the sample responses; a run under way is kept as not started.
  QString SetupExercise() const override;
  void WriteSetup(SetupWriter& out) const override;
  std::function<void()> ReadSetup(const QString& exercise, SetupReader& in) override;
  bool AnimationRunning() const override { return model_.FRunning && !model_.Finished(); }

 protected:
  void RetranslateUi() override;
  void NameSampleCurves();
  void FormPaint() override;
  void FormClose() override;

 private:
  ScrollBar* Bar(int bar) const;
  // Writes the value of one bar's parameter into its cell.
  void ShowBarValue(int bar);
  void ApplyRunSettings(const RunChartSettings& s);
  void ApplySampleSettings(const SampleChartSettings& s);
  void StopSequence();
  // Modes 3 and 4 re-apply these on every paint.
  void PaintVisibility();
  // No item selected, which is the step, and the box reads "Skokem".
  void ShowStep();
  // What the chart's samples stand for: metres or degrees per unit, seconds per index.
  void SetUnits(double valuePerSample, double timeStep);
  void SetSampleControlsEnabled(bool enabled);
  // The chart of a mode before its first run: its own title and captions,
  // no scale and no curve.
  void ShowEmptyChart(int mode);
  // The title and legend of the sample responses, in the current language.
  void ShowSampleTexts();
  // Removes the sample responses and gives the controls back.
  void RemoveSamples();

  // The title the chart had before the sample responses replaced it.
  QString titleBeforeSamples_;

  ContinuousModel model_;
};

}  // namespace orvel
