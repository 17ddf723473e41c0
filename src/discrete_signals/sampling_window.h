#pragma once
// What the two sampling windows share: four small overview charts that pick a
// signal by a click, one large stem chart of the sampled signal in the same
// place of both windows, the "Zpět" and "Zavřít" buttons and the switch
// between the overview and the sampling view.
#include <QPushButton>
#include <QString>
#include <array>
#include <functional>

#include "exercise_window.h"
#include "sampled_model.h"
#include "tgraf.h"

namespace orvel {

class SamplingWindow : public ExerciseWindow {
  Q_OBJECT
 public:
  // The design values common to the five charts of a window.
  struct ChartLooks {
    QString PopisX;
    QString PopisY;
    float MeritkoX = 0.0f;  // 0: left at the chart's own value
    float MeritkoY = 0.0f;
  };
  // One overview chart: its place, title and the signal it shows.
  struct OverviewDesign {
    QPoint at;
    QString title;
    int signal = 0;
  };
  // How the overview charts get their samples and what the samples stand for.
  struct OverviewModel {
    void (*write)(int signal, SampleBuffer data);  // every index 0..420
    double (*value)(int signal, int index);        // in the Y axis units
    double unitsPerValue;                          // Data units per Y unit
    double axis;                                   // abscissa of index 420
  };

  QPushButton* Button1;  // "Zpět"
  QPushButton* Button2;  // "Zavřít"

  // Curve 1 of a chart as the model's buffer.
  static SampleBuffer Samples(TGraf* chart) { return SampleBuffer(chart->Data); }

 protected:
  SamplingWindow(const QString& caption, int backButtonLeft, const ChartLooks& looks,
                 const std::array<OverviewDesign, 4>& overview, const OverviewModel& model,
                 QWidget* parent);

  TGraf* OverviewChart(int k) const { return overview_[k]; }
  TGraf* SamplingChart() const { return sampling_; }

  // Overview charts shown and the sampling chart hidden, or the reverse.
  void ShowChartSet(bool sampling);
  // Writes each overview chart's signal, raises its curve 1, labels its Y
  // axis with the full scale of what it holds and repaints it.
  void PaintOverviewCharts();
  // Declares the sampling chart's stems (their values in units of
  // `unitsPerValue` Data units), sets its full scale and both axis labels
  // from them, raises curve 1 and repaints it.
  void ShowStems(const SampledStems& stems, double unitsPerValue);
  // The window heading above the overview charts (yellow, bold, 10 points);
  // the font stays bold afterwards.
  void PaintHeading(int x, int y);

  // A number with one decimal place followed directly by its unit.
  static QString WithUnit(double value, const char* unit);
  // Shows what a handler drew outside the paint.
  void ShowDrawing() { FormSurface()->update(); }

  virtual void Button1Click() = 0;
  virtual void Button2Click() = 0;

 private:
  TGraf* MakeChart(QPoint at, QSize size, const ChartLooks& looks);

  std::array<TGraf*, 4> overview_{};
  std::array<int, 4> overviewSignal_{};
  OverviewModel model_;
  TGraf* sampling_;
};

}  // namespace orvel
