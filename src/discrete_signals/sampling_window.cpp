#include "sampling_window.h"

#include "number_format.h"

namespace orvel {
namespace {

const QString kHeading = QStringLiteral("Výběr signálu pro testování vzorkování");

QPushButton* MakeButton(QWidget* parent, const QString& caption, int left) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(left, 512, 129, 49);
  TFont font;
  font.SetSize(10);
  button->setFont(ToQFont(font));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

SamplingWindow::SamplingWindow(const QString& caption, int backButtonLeft, const ChartLooks& looks,
                               const std::array<OverviewDesign, 4>& overview, OverviewWriter writer,
                               QWidget* parent)
    : ExerciseWindow(caption, {908, 634}, parent), writer_(writer) {
  SetPlacement(Placement::Centred);
  SetColor(clBlack);

  for (int k = 0; k < 4; ++k) {
    overview_[k] = MakeChart(overview[k].at, {275, 177}, looks);
    overview_[k]->NastavZeroPoints(true);
    overview_[k]->NastavNazevGrafu(overview[k].title);
    overviewSignal_[k] = overview[k].signal;
    overview_[k]->setCursor(Qt::PointingHandCursor);
    overview_[k]->setToolTip(QStringLiteral("Klepnutím zvolíte tento signál ke vzorkování"));
  }
  sampling_ = MakeChart({208, 40}, {500, 345}, looks);
  sampling_->NastavCarovyGraf(true);
  sampling_->hide();

  Button1 = MakeButton(this, QStringLiteral("Zpět"), backButtonLeft);
  Button2 = MakeButton(this, QStringLiteral("Zavřít"), 624);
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

void SamplingWindow::ShowChartSet(bool sampling) {
  for (TGraf* chart : overview_) chart->setVisible(!sampling);
  sampling_->setVisible(sampling);
}

void SamplingWindow::PaintOverviewCharts() {
  for (int k = 0; k < 4; ++k) {
    writer_(overviewSignal_[k], Samples(overview_[k]));
    overview_[k]->ShowLine1 = true;
    overview_[k]->Repaint();
  }
}

void SamplingWindow::PaintHeading(int x, int y) {
  Canvas& c = *GetCanvas();
  c.Font.Color = clYellow;
  c.Font.Bold = true;
  c.Font.SetSize(10);
  c.TextOut(x, y, kHeading);
}

QString SamplingWindow::WithUnit(double value, const char* unit) {
  return QString::fromStdString(FloatToStrF(value, 7, 1)) + QString::fromUtf8(unit);
}

}  // namespace orvel
