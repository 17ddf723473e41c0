#pragma once
// The Fourier-approximation window: six pictures to choose a periodic
// waveform from (Selection 0), then one chart with the waveform and its
// partial Fourier sum of n terms, n set by the scroll bar (Selection 1..6).
#include <QPushButton>
#include <QTimer>
#include <array>

#include "exercise_window.h"
#include "fourier_model.h"
#include "fourier_pictures.h"
#include "scroll_bar.h"
#include "tgraf.h"

namespace orvel {

class TForm10 : public ExerciseWindow {
  Q_OBJECT
 public:
  explicit TForm10(QWidget* parent = nullptr);

  // 0: the chooser; 1..6: the chosen waveform.
  int Selection = 0;
  // The number of harmonics as last written on the window.
  QString FHarmonics;

  FourierPicture* Image1;
  FourierPicture* Image2;
  FourierPicture* Image3;
  FourierPicture* Image4;
  FourierPicture* Image5;
  FourierPicture* Image6;
  TGraf* Graf1;
  QPushButton* Button1;
  ScrollBar* ScrollBar1;
  QPushButton* Button2;
  // Sums the chosen waveform's series a portion at a time after the choice,
  // so that no event handles the whole series at once; the chart shows the
  // bar's position when it is done (or when the bar moves first).
  QTimer* SumTimer;

  const fourier::FourierModel& Model() const { return model_; }

  // Image(k) is Imagek, k = 1..6.
  FourierPicture* Image(int k) const { return images_[k - 1]; }

  void Image1Click();
  void Image2Click();
  void Image3Click();
  void Image4Click();
  void Image5Click();
  void Image6Click();
  void ScrollBar1Scroll(TScrollCode code, int scrollPos);
  void Button1Click();
  void Button2Click();
  void SumTimerTimer();

 // Set-ups: the waveform (0 the chooser, 1..6 as the pictures go) and the
  // number of harmonics.
  QString SetupExercise() const override { return QStringLiteral("fourier-series"); }
  void WriteSetup(SetupWriter& out) const override;
  std::function<void()> ReadSetup(const QString& exercise, SetupReader& in) override;

 protected:
  void FormPaint() override;
  void FormClose() override;

 private:
  void ChooseWaveform(int selection);
  // The curves for the bar's position, from the kept sums (summing what is
  // left first), with the chart's scale and repaint.
  void ShowPosition();
  // The legend of the two curves once they are drawn.
  void ShowLegend();
  // Back to the six pictures with empty curves and the bar at 1.
  void ResetChooser();

  std::array<FourierPicture*, 6> images_{};
  fourier::FourierModel model_;
  // The number of terms the chart's curves hold; 0 while they are empty.
  int chartTerms_ = 0;
};

}  // namespace orvel
