#pragma once
// The window of the discrete Fourier series (Mode 1) and the DFT (Mode 2).
// Stage 0 chooses N, stage 1 takes the N sample values from scroll bars,
// stage 2 shows the samples, the amplitude spectrum and the phase spectrum.
#include <QPushButton>
#include <array>

#include "dft_model.h"
#include "exercise_window.h"
#include "scroll_bar.h"
#include "tgraf.h"

class QShowEvent;

namespace orvel {

class TForm9 : public ExerciseWindow {
  Q_OBJECT
 public:
  explicit TForm9(QWidget* parent = nullptr);

  // Stored by the main window before the modal show: 1 series, 2 DFT.
  int Mode = 0;
  QString HelpTopic() const override {
    return HelpSection(HelpPage, Mode, {"dfr", "dft"});
  }
  int Stage = 0;
  float SampleCount = 0;  // N, a whole number 0..10
  DftArray Samples{};     // f(0)..f(9); zero from N on
  DftSpectrum Spectrum;

  ScrollBar* ScrollBar1;  // N
  // The value bars: ScrollBar2 holds f(0), ScrollBar11 f(9).
  ScrollBar* ScrollBar2;
  ScrollBar* ScrollBar3;
  ScrollBar* ScrollBar4;
  ScrollBar* ScrollBar5;
  ScrollBar* ScrollBar6;
  ScrollBar* ScrollBar7;
  ScrollBar* ScrollBar8;
  ScrollBar* ScrollBar9;
  ScrollBar* ScrollBar10;
  ScrollBar* ScrollBar11;
  QPushButton* Button1;
  QPushButton* Button2;
  TGraf* Graf1;  // samples
  TGraf* Graf2;  // amplitude spectrum
  TGraf* Graf3;  // phase spectrum

  ScrollBar* ValueBar(int k) const { return valueBars_[k]; }

  void ScrollBar1Scroll(TScrollCode code, int scrollPos);
  // Shared by the ten value bars; the sender's name tells which sample it sets.
  void ScrollBar2Scroll(ScrollBar* sender, TScrollCode code, int scrollPos);
  void Button1Click();
  void Button2Click();

 // Set-ups: the stage, N and the values f(0)..f(N-1).
  QString SetupExercise() const override;
  void WriteSetup(SetupWriter& out) const override;
  std::function<void()> ReadSetup(const QString& exercise, SetupReader& in) override;

 protected:
  void RetranslateUi() override;
  void FormPaint() override;
  void FormClose() override;
  void showEvent(QShowEvent* e) override;

 private:
  int Count() const;  // N as a count of bars and rows
  void ShowValueBars(bool visible);
  // All ten value bars to 100 and the entered samples back to 0.
  void ResetSamples();
  void ShowCharts();
  void HideAndClearCharts();
  // The caption and the spectra's axis captions of the mode.
  void ApplyMode();
  // The phase chart's meaning, in the current language.
  QString PhaseName() const;
  // Declares the chart's ten lines (values in units of `unitsPerValue` Data
  // units) and labels its X axis with the span of the ten lines.
  void DeclareLines(TGraf* g, const DftArray& values, double unitsPerValue,
                    const QString& xName, const QString& name);

  std::array<ScrollBar*, kDftMaxSamples> valueBars_{};
  std::array<TGraf*, 3> charts_{};
};

}  // namespace orvel
