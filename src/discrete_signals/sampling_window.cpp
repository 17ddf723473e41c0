#include "sampling_window.h"

#include <cmath>

#include <limits>

#include "graf_geometry.h"
#include "number_format.h"
#include "surface_accessible.h"

namespace orvel {
namespace {

constexpr const char* kHeading =
    QT_TRANSLATE_NOOP("orvel::SamplingWindow", "Výběr signálu pro testování vzorkování");

QPushButton* MakeButton(ExerciseWindow* parent, const char* caption, int left) {
  auto* button = new QPushButton(parent);
  parent->SetText(button, caption, SamplingWindow::staticMetaObject.className());
  button->setGeometry(left, 512, 129, 49);
  TFont font;
  font.SetSize(10);
  button->setFont(ToQFont(font));
  button->setAutoDefault(false);
  return button;
}

// The overview chart of `signal`: index i stands for i * axis / 420.
void DeclareOverview(TGraf* g, int signal, const SamplingWindow::OverviewModel& model) {
  // With 1000 units per value a sample of 1000 reads as 1; with 100 units it reads as 10.
  g->Units.yPerSample[0] = 1.0 / model.unitsPerValue;
  g->Units.x0 = 0.0;
  g->Units.dx = model.axis / kSampledLastIndex;
  // Hands the chart the unrounded value at an index, where Data holds whole numbers; curves other
  // than 0 carry no signal and give NaN. The function and the signal number are captured by copy,
  // so the lambda does not depend on the `model` reference.
  g->Units.trueValue = [value = model.value, signal](int curve, int i) {
    return curve == 0 ? value(signal, i) : std::numeric_limits<double>::quiet_NaN();
  };
}

// The label at the top of the Y axis: the chart's full scale over what it
// holds now, in the Y units.
float YLabel(const TGraf* g) {
  // Reads the samples, the line flags and YMaxChange as they stand, so callers must set them
  // first. A full scale of 1000 at 1/100 per unit gives the label 10.
  const std::int64_t f =
      graf::FullScale(g->Data, g->ShowLine1, g->ShowLine2, g->ShowLine3, g->YMaxChange());
  return static_cast<float>(static_cast<double>(f) * g->Units.yPerSample[0]);
}

// A full scale left to the data: the round number over what the chart holds.
void RoundFullScaleOfData(TGraf* g) {
  g->NastavYMaxChange(static_cast<std::int32_t>(
      graf::RoundFullScale(g->Data, g->ShowLine1, g->ShowLine2, g->ShowLine3, g->Units.yPerSample[0])));
}

}  // namespace

SamplingWindow::SamplingWindow(const QString& caption, int backButtonLeft, const ChartLooks& looks,
                               const std::array<OverviewDesign, 4>& overview,
                               const OverviewModel& model, QWidget* parent)
    : ExerciseWindow(caption, {908, 634}, parent), model_(model) {
  SetPlacement(Placement::Centred);
  SetColor(clBlack);

  for (int k = 0; k < 4; ++k) {
    overview_[k] = MakeChart(overview[k].at, {275, 177}, looks);
    // Every index holds the signal, so no sample is a gap to be left out: a
    // zero is a real value (a zero crossing, the foot of a ramp) and the
    // curve goes through it.
    overview_[k]->NastavZeroPoints(false);
    overview_[k]->NastavNazevGrafu(overview[k].title);
    overviewSignal_[k] = overview[k].signal;
    overview_[k]->NastavMeritkoX(static_cast<float>(model.axis));
    DeclareOverview(overview_[k], overview[k].signal, model);
    overview_[k]->setCursor(Qt::PointingHandCursor);
    MakeChoice(overview_[k], [chart = overview_[k]] {
      if (chart->OnClick) chart->OnClick();
    });
    SetToolTip(overview_[k], QT_TR_NOOP("Klepnutím zvolíte tento signál ke vzorkování"),
               staticMetaObject.className());
  }
  sampling_ = MakeChart({208, 40}, {500, 345}, looks);
  sampling_->NastavCarovyGraf(true);
  sampling_->hide();

  Button1 = MakeButton(this, QT_TR_NOOP("Zpět"), backButtonLeft);
  Button2 = MakeButton(this, QT_TR_NOOP("Zavřít"), 624);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

TGraf* SamplingWindow::MakeChart(QPoint at, QSize size, const ChartLooks& looks) {
  auto* chart = new TGraf(this);
  chart->setGeometry(QRect(at, size));
  chart->NastavBarvuPozadi(cl3DLight);
  chart->NastavBarvuCary1(clRed);
  chart->NastavBarvuCary2(clBlue);
  chart->NastavBarvuCary3(clYellow);
  chart->NastavPopisX(looks.PopisX);
  chart->NastavPopisY(looks.PopisY);
  if (looks.MeritkoX != 0.0f) chart->NastavMeritkoX(looks.MeritkoX);
  chart->NastavMeritkoY(looks.MeritkoY);
  chart->NastavTypOs(1);
  return chart;
}

// Switches the charts only; the derived windows show and hide their own scroll bars.
void SamplingWindow::ShowChartSet(bool sampling) {
  for (TGraf* chart : overview_) chart->setVisible(!sampling);
  sampling_->setVisible(sampling);
}

void SamplingWindow::PaintOverviewCharts() {
  for (int k = 0; k < 4; ++k) {
    TGraf* g = overview_[k];
    model_.write(overviewSignal_[k], Samples(g));
    g->ShowLine1 = true;
    RoundFullScaleOfData(g);
    g->NastavMeritkoY(YLabel(g));
    g->Repaint();
  }
}

void SamplingWindow::ShowStems(const SampledStems& stems, double unitsPerValue) {
  TGraf* g = sampling_;
  if (stems.YMaxChange) g->NastavYMaxChange(*stems.YMaxChange);
  g->Units.yPerSample[0] = 1.0 / unitsPerValue;
  g->Units.x0 = 0.0;
  g->Units.dx = stems.SecondsPerIndex;
  g->Units.trueValue = [values = stems.Value](int curve, int i) {
    return curve == 0 && i >= 0 && i <= kSampledLastIndex ? values[i]
                                                          : std::numeric_limits<double>::quiet_NaN();
  };
  // The samples are the data: each at its sampling time k · Ts.
  g->Units.points.clear();
  for (int i = 0; i <= kSampledLastIndex; ++i)
    if (!std::isnan(stems.Value[i])) g->Units.points.push_back({i, stems.Time[i]});
  // Stems stand at x = 40 + i: the X axis spans W - 80 indices.
  g->NastavMeritkoX(static_cast<float>((graf::SnapWidth(g->width()) - 80) * stems.SecondsPerIndex));
  g->ShowLine1 = true;
  if (stems.YMaxChange && *stems.YMaxChange <= 0) RoundFullScaleOfData(g);
  g->NastavMeritkoY(YLabel(g));
  g->Repaint();
}

void SamplingWindow::PaintHeading(int x, int y) {
  Canvas& c = *GetCanvas();
  c.Font.Color = clYellow;
  c.Font.Bold = true;
  c.Font.SetSize(10);
  c.TextOut(x, y, tr(kHeading));
}

QString SamplingWindow::WithUnit(double value, const char* unit) {
  return QString::fromStdString(ShownNumber(value, 7, 1)) + QString::fromUtf8(unit);
}

}  // namespace orvel
