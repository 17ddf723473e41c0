#pragma once
// The plot of the chosen sample pulse: its time signal and its spectrum in
// two charts, with up to three scroll bars for the pulse's parameters. A pick
// shows the charts of the bars' start positions; every scroll event
// recomputes both charts.
#include <QPushButton>

#include "exercise_window.h"
#include "pulse_pictures.h"
#include "pulses_model.h"
#include "scroll_bar.h"
#include "tgraf.h"

class QShowEvent;

namespace orvel {

class TForm8 : public ExerciseWindow {
  Q_OBJECT
 public:
  // On the program's own choice, which the chooser fills.
  explicit TForm8(QWidget* parent = nullptr) : TForm8(PulseChoice(), parent) {}
  // On a choice of the caller's (tests).
  explicit TForm8(SamplePulseChoice& choice, QWidget* parent = nullptr);

  SamplePulseChoice& Choice() { return choice_; }

  // Copies of the chooser's pictures; the chosen one shows at (240, 0).
  PulsePicture* Image1;
  PulsePicture* Image2;
  PulsePicture* Image3;
  PulsePicture* Image4;
  TGraf* Graf1;
  TGraf* Graf2;
  QPushButton* Button1;
  ScrollBar* ScrollBar1;
  ScrollBar* ScrollBar2;
  ScrollBar* ScrollBar3;
  // The window's see-through colour as designed. Nothing it draws is
  // clSilver (the pictures use their own grey), so no hole is cut.
  TColor TransparentColorValue = clSilver;

  void ScrollBar1Scroll(TScrollCode code, int scrollPos);
  void ScrollBar2Scroll(TScrollCode code, int scrollPos);
  void ScrollBar3Scroll(TScrollCode code, int scrollPos);
  void Button1Click();

 // Set-ups: the pulse and the values of its bars (U, tau, omega_m, omega_0, a).
  QString SetupExercise() const override { return QStringLiteral("sample-pulses"); }
  void WriteSetup(SetupWriter& out) const override;
  std::function<void()> ReadSetup(const QString& exercise, SetupReader& in) override;

 protected:
  void FormPaint() override;
  void FormClose() override;
  void showEvent(QShowEvent* e) override;

 private:
  ScrollBar* Bar(int bar) const;
  PulsePicture* Picture(int pulse) const;
  // The chooser's pick, done when this window opens: the bars of the pulse
  // with their maxima, and its picture.
  void ApplyPick();
  void BarScrolled(int bar);
  // Chart 1 or 2: scales, captions and what its samples stand for.
  void ApplyChartSettings(TGraf* graf, int chart, const PulseChartSettings& s);
  // Recomputes both charts for the choice and repaints them.
  void ShowCharts();
  // What both ways of closing reset; "Zavřít" clears the labels too.
  void ResetForClosing(bool clearLabels);

  SamplePulseChoice& choice_;
};

}  // namespace orvel
