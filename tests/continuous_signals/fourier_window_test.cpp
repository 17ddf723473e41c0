#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "round_top.h"
#include "canvas.h"
#include "fourier_window.h"
#include "fourier_model.h"
#include "number_format.h"

namespace orvel {
namespace {

using fourier::kApproximationBase;
using fourier::kReferenceBase;

class Form10Test : public testing::Test {
 protected:
  void SetUp() override {
    form.Open();
    form.Repaint();
    QApplication::setActiveWindow(&form);
    form.GetCanvas()->SetRecorder(&record);
  }
  void TearDown() override {
    form.GetCanvas()->SetRecorder(nullptr);
    form.Graf1->GetCanvas()->SetRecorder(nullptr);
    form.Close();
  }
  void DoubleClick(int k) { QTest::mouseDClick(form.Image(k), Qt::LeftButton); }
  // One click on the bar's right arrow: the handler runs with the old
  // position, then once more at the end of the scroll with the new one.
  void StepRight() { form.ScrollBar1->UserAction(QAbstractSlider::SliderSingleStepAdd); }
  // The idle moments after a choice, as the event loop gives them; returns
  // how many there were.
  int Settle() {
    int turns = 0;
    for (; form.SumTimer->isActive() && turns < 1000; ++turns) form.SumTimerTimer();
    return turns;
  }
  void ExpectCurvesOf(int selection, int n) {
    std::array<std::int32_t, fourier::kChartData> expected{};
    fourier::ApproximateWaveform(selection, n, fourier::ChartData(expected));
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(form.Graf1->Data[i], expected[i]) << n << " " << i;
  }
  const CanvasCall* LastTextAt(int x, int y) const {
    return record.LastTextAt({x, y});
  }
  bool CurvesAreZero() const {
    for (int i = 0; i < 1000; ++i)
      if (form.Graf1->Data[i] != 0) return false;
    return true;
  }
  void ExpectChooser() {
    EXPECT_EQ(form.Selection, 0);
    EXPECT_EQ(form.Caption(), "Výběr signálu pro aproximaci");
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(form.Image(k)->isHidden()) << k;
    EXPECT_TRUE(form.Graf1->isHidden());
    EXPECT_TRUE(form.Button1->isHidden());
    EXPECT_TRUE(form.ScrollBar1->isHidden());
    EXPECT_FALSE(form.Button2->isHidden());
    EXPECT_EQ(form.ScrollBar1->Position(), 1);
    EXPECT_FALSE(form.Graf1->ShowLine1);
    EXPECT_FALSE(form.Graf1->ShowLine2);
    EXPECT_TRUE(CurvesAreZero());
  }

  TForm10 form;
  CanvasRecord record;
};

TEST_F(Form10Test, ControlsStandAtTheirDesignPlaces) {
  EXPECT_EQ(form.size(), QSize(900, 600));
  const QRect images[6] = {{32, 48, 217, 137},  {328, 48, 217, 137},  {624, 48, 217, 177},
                           {32, 256, 217, 177}, {328, 256, 217, 177}, {616, 256, 217, 177}};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(form.Image(k)->geometry(), images[k - 1]) << k;
    EXPECT_EQ(form.Image(k)->Picture().size(), QSize(215, k <= 2 ? 132 : 172)) << k;
  }
  EXPECT_EQ(form.Graf1->geometry(), QRect(184, 72, 500, 409));
  // Captions with their units, as on every other chart.
  EXPECT_EQ(form.Graf1->PopisX(), "x [rad]");
  EXPECT_EQ(form.Graf1->PopisY(), "f(x) [-]");
  EXPECT_EQ(form.Graf1->TypOs(), 1);
  EXPECT_EQ(form.Graf1->BarvaPozadi(), cl3DLight);
  EXPECT_EQ(form.Graf1->BarvaCary1(), clRed);
  EXPECT_EQ(form.Graf1->BarvaCary2(), clBlue);
  EXPECT_EQ(form.Graf1->BarvaCary3(), clYellow);
  EXPECT_EQ(form.Button1->geometry(), QRect(160, 528, 185, 57));
  EXPECT_EQ(form.Button1->text(), "Zpět");
  EXPECT_EQ(form.Button2->geometry(), QRect(536, 528, 185, 57));
  EXPECT_EQ(form.Button2->text(), "Zavřít");
  EXPECT_TRUE(form.Button2->font().bold());
  EXPECT_EQ(form.Button2->font().pixelSize(), 16);
  EXPECT_EQ(form.ScrollBar1->geometry(), QRect(680, 496, 121, 17));
  EXPECT_EQ(form.ScrollBar1->Min(), 1);
  EXPECT_EQ(form.ScrollBar1->Max(), 1000);
  EXPECT_EQ(form.ScrollBar1->pageStep(), 10);
  ExpectChooser();
}

// Every picture is our own drawing: a grey field, black axes, a red curve,
// and no two alike.
TEST_F(Form10Test, PicturesShowSixDifferentRedWaveformsOnGrey) {
  for (int k = 1; k <= 6; ++k) {
    const QImage& p = form.Image(k)->Picture();
    int red = 0, axis = 0;
    for (int y = 0; y < p.height(); ++y) {
      for (int x = 0; x < p.width(); ++x) {
        const QRgb c = p.pixel(x, y);
        if (qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60) ++red;
      }
      // The y axis: a dark column near the left edge.
      if (qGray(p.pixel(16, y)) < 100) ++axis;
    }
    EXPECT_EQ(p.pixel(p.width() - 3, 3), qRgb(192, 192, 192)) << k;
    EXPECT_GT(red, 300) << k;
    EXPECT_GT(axis, p.height() - 30) << k;
    for (int j = 1; j < k; ++j) EXPECT_NE(p, form.Image(j)->Picture()) << k << " " << j;
  }
}

// Each control shows its waveform's picture unscaled from its top-left
// corner, the window's black beyond it, from its very first paint on.
TEST_F(Form10Test, EachPictureControlShowsItsWaveformOnBlack) {
  for (int k = 1; k <= 6; ++k) {
    const QImage shot = form.Image(k)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = DrawFourierPicture(k).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), form.Image(k)->size()) << k;
    EXPECT_EQ(shot.copy(QRect(QPoint(0, 0), drawn.size())), drawn) << k;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = drawn.width(); x < shot.width(); ++x)
        ASSERT_EQ(shot.pixel(x, y), qRgb(0, 0, 0)) << k << " " << x << " " << y;
    for (int y = drawn.height(); y < shot.height(); ++y)
      ASSERT_EQ(shot.pixel(0, y), qRgb(0, 0, 0)) << k << " " << y;
    EXPECT_EQ(form.Image(k)->Picture(), DrawFourierPicture(k)) << k;
  }
}

TEST_F(Form10Test, ChooserPaintsItsLabelsInYellowBold) {
  record.Clear();
  form.Repaint();
  // The client area filled black, leaving out the right column and the
  // bottom row as the original's rectangle did.
  const auto fills = record.Of(CanvasCall::Op::FillRect);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.front().p1, QPoint(0, 0));
  EXPECT_EQ(fills.front().p2, QPoint(899, 599));
  EXPECT_EQ(fills.front().brush.Color, clBlack);
  EXPECT_EQ(form.GetCanvas()->Pen.Color, clBlack);
  struct Label {
    const char* text;
    int x, y;
  };
  const Label labels[] = {
      {"Pilový průběh", 35, 30},
      {"Trojúhelníkový průběh", 35, 238},
      {"Abs(sin)", 331, 30},
      {"Obdélníkový průběh", 331, 238},
      {"Lichoběžníkový průběh", 627, 30},
      {"Pulsový průběh", 627, 238},
      {"Zvolený průběh vyberete dvojklikem na příslušný obrázek", 220, 0},
  };
  EXPECT_EQ(record.Texts().size(), std::size(labels));
  for (const Label& l : labels) {
    const CanvasCall* t = record.FindText(QString::fromUtf8(l.text));
    ASSERT_NE(t, nullptr) << l.text;
    EXPECT_EQ(t->p1, QPoint(l.x, l.y)) << l.text;
    EXPECT_EQ(t->font.Color, clYellow);
    EXPECT_TRUE(t->font.Bold);
    EXPECT_EQ(t->font.Height, 18);
    EXPECT_EQ(t->brush.Color, clBlack);
  }
  // The paint leaves the font at height 15.
  EXPECT_EQ(form.GetCanvas()->Font.Height, 15);
}

// A choice shows the chart without curves; once the idle moments have summed
// the series, the curves of the bar's position (n = 1) appear.
TEST_F(Form10Test, DoubleClickShowsTheChartOfTheChosenWaveform) {
  const char* const titles[6] = {"Výsledný pilový průběh",         "Výsledný průběh Abs(sin)",
                                 "Výsledný lichoběžníkový průběh", "Výsledný trojúhelníkový průběh",
                                 "Výsledný obdélníkový průběh",    "Výsledný pulsový průběh"};
  for (int k = 1; k <= 6; ++k) {
    form.Graf1->NastavMeritkoY(7.5f);
    record.Clear();
    DoubleClick(k);
    EXPECT_EQ(form.Selection, k);
    EXPECT_EQ(form.Graf1->NazevGrafu(), QString::fromUtf8(titles[k - 1]));
    EXPECT_FLOAT_EQ(form.Graf1->MeritkoY(), k <= 2 ? 7.5f : 2.0f) << k;
    // The right edge stands for index 420: x = 420 / 33.4 on the sawtooth's and
    // the arches' grid, the start of [420 / 33.5, 421 / 33.5) on the others'.
    EXPECT_FLOAT_EQ(form.Graf1->MeritkoX(), k <= 2 ? 420 / 33.4 : 420 / 33.5) << k;
    EXPECT_EQ(form.Caption(), "Vykreslení výsledného průběhu");
    for (int j = 1; j <= 6; ++j) EXPECT_TRUE(form.Image(j)->isHidden());
    EXPECT_FALSE(form.Graf1->isHidden());
    EXPECT_FALSE(form.Button1->isHidden());
    EXPECT_FALSE(form.ScrollBar1->isHidden());
    // No flat zero line stands for a series not yet summed.
    EXPECT_FALSE(form.Graf1->ShowLine1);
    EXPECT_FALSE(form.Graf1->ShowLine2);
    EXPECT_TRUE(CurvesAreZero());
    const CanvasCall* n = LastTextAt(810, 495);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->text, "1");
    EXPECT_EQ(record.FindText(QStringLiteral("Pilový průběh")), nullptr);
    EXPECT_GT(Settle(), 0);
    EXPECT_TRUE(form.Graf1->ShowLine1);
    EXPECT_TRUE(form.Graf1->ShowLine2);
    ExpectCurvesOf(k, 1);
    // The top grid line is labelled with the value the top of the chart
    // stands for: the round number over the curves.
    EXPECT_FLOAT_EQ(form.Graf1->MeritkoY(),
                    static_cast<float>(RoundTopOver(fourier::FullScale(fourier::ChartData(form.Graf1->Data)) *
                                                    0.001))) << k;
    EXPECT_FLOAT_EQ(form.Graf1->MeritkoY(), static_cast<float>(form.Graf1->YMaxChange() * 0.001)) << k;
    // A repaint of the window keeps the curves.
    form.Repaint();
    EXPECT_TRUE(form.Graf1->ShowLine1);
    form.Button1Click();
  }
}

// "Abs(sin)" is |sin x|: its n terms are the partial sum of the Fourier
// series up to the harmonic 2n, whose coefficients a student gets from the
// integrals (1/pi) of |sin x| cos(hx) and sin(hx) over one period 2 pi.
TEST_F(Form10Test, AbsSinDrawsThePartialFourierSumOfAbsSin) {
  auto coefficient = [](int h, bool cosine) {
    const int steps = 20000;  // Simpson's rule
    const double dx = 2 * std::numbers::pi / steps;
    double sum = 0;
    for (int j = 0; j <= steps; ++j) {
      const double x = j * dx;
      const double f = std::abs(std::sin(x)) * (cosine ? std::cos(h * x) : std::sin(h * x));
      sum += f * (j == 0 || j == steps ? 1 : j % 2 == 1 ? 4 : 2);
    }
    return sum * dx / 3 / std::numbers::pi;
  };
  DoubleClick(2);
  Settle();
  for (int step = 1; step < 4; ++step) StepRight();
  const int n = form.ScrollBar1->Position();
  ASSERT_EQ(n, 4);
  std::vector<double> a, b;
  for (int h = 0; h <= 2 * n; ++h) {
    a.push_back(coefficient(h, true));
    b.push_back(coefficient(h, false));
  }
  const graf::ChartUnits& u = form.Graf1->Units;
  double peak = 0;
  for (int i = 0; i <= 420; ++i) {
    const double x = u.Abscissa(i);
    double partial = a[0] / 2;
    for (int h = 1; h <= 2 * n; ++h) partial += a[h] * std::cos(h * x) + b[h] * std::sin(h * x);
    ASSERT_NEAR(form.Graf1->Data[kApproximationBase + i] * u.yPerSample[0], partial, 0.0015) << i;
    // The reference is |sin x| itself.
    ASSERT_NEAR(form.Graf1->Data[kReferenceBase + i] * u.yPerSample[1], std::abs(std::sin(x)),
                0.01) << i;
    peak = std::max(peak, form.Graf1->Data[kReferenceBase + i] * u.yPerSample[1]);
  }
  EXPECT_NEAR(peak, 1.0, 0.01);  // not the 2.47 of parabolic arches
}

// Right after opening the chart keeps its own vertical scale until the first
// computation; only the odd-harmonic waveforms set 2.0 when chosen.
TEST_F(Form10Test, FirstChoiceOfSawtoothOrArchesLeavesTheChartScale) {
  const TGraf fresh;
  for (int k : {1, 2}) {
    TForm10 opened;
    opened.Image(k)->OnDblClick();
    EXPECT_FLOAT_EQ(opened.Graf1->MeritkoY(), fresh.MeritkoY()) << k;
  }
}

TEST_F(Form10Test, PromptEndsBeforeTheScrollBar) {
  DoubleClick(1);
  const CanvasCall* prompt = LastTextAt(100, 495);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->text,
            "Zadej počet harmonických, ze kterých se bude výsledný průběh signálu skládat:");
  EXPECT_TRUE(prompt->font.Bold);
  EXPECT_EQ(prompt->font.Color, clYellow);
  EXPECT_LE(prompt->font.Height, 18);
  EXPECT_GE(prompt->font.Height, 16);
  Canvas& c = *form.GetCanvas();
  const TFont kept = c.Font;
  c.Font = prompt->font;
  EXPECT_LT(100 + c.TextWidth(prompt->text), form.ScrollBar1->x());
  c.Font = kept;
  // The number beside the bar keeps the full height.
  EXPECT_EQ(LastTextAt(810, 495)->font.Height, 18);
}

TEST_F(Form10Test, ScrollComputesBothCurvesForTheBarPosition) {
  DoubleClick(5);
  record.Clear();
  StepRight();
  EXPECT_EQ(form.ScrollBar1->Position(), 2);
  // The two events wrote 1, then 2, each on a freshly cleared cell.
  std::vector<QString> numbers;
  for (const CanvasCall& t : record.Texts()) {
    if (t.p1 != QPoint(810, 495)) continue;
    numbers.push_back(t.text);
    EXPECT_EQ(t.font.Color, clYellow);
    EXPECT_TRUE(t.font.Bold);
    EXPECT_EQ(t.font.Height, 18);
    EXPECT_EQ(t.brush.Color, clBlack);
  }
  EXPECT_EQ(numbers, (std::vector<QString>{"1", "2"}));
  const auto fills = record.Of(CanvasCall::Op::FillRect);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].p1, QPoint(805, 470));
  EXPECT_EQ(fills[0].p2, QPoint(880, 510));
  EXPECT_EQ(fills[0].brush.Color, clBlack);
  EXPECT_FALSE(form.GetCanvas()->Font.Bold);
  EXPECT_EQ(form.FHarmonics, "2");

  std::array<std::int32_t, fourier::kChartData> expected{};
  const auto scale = fourier::ApproximateWaveform(5, 2, fourier::ChartData(expected));
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(form.Graf1->Data[i], expected[i]) << i;
  ASSERT_TRUE(scale.has_value());
  EXPECT_FLOAT_EQ(form.Graf1->MeritkoY(), static_cast<float>(RoundTopOver(*scale)));
}

TEST_F(Form10Test, ChartDrawsBothCurvesWithTheirColoursAndTitle) {
  DoubleClick(4);
  StepRight();
  CanvasRecord chart;
  form.Graf1->GetCanvas()->SetRecorder(&chart);
  form.Graf1->Repaint();
  int red = 0, blue = 0;
  for (const CanvasCall& c : chart.Of(CanvasCall::Op::Polyline)) {
    if (c.pen.Color == clRed) red += c.points.size();
    if (c.pen.Color == clBlue) blue += c.points.size();
  }
  for (const CanvasCall& c : chart.Of(CanvasCall::Op::LineTo)) {
    if (c.pen.Color == clRed) ++red;
    if (c.pen.Color == clBlue) ++blue;
  }
  EXPECT_GE(red, 400);
  EXPECT_GE(blue, 400);
  ASSERT_NE(chart.FindText(QStringLiteral("Výsledný trojúhelníkový průběh")), nullptr);
  // The top grid line carries the triangle's peak, 2.0.
  EXPECT_NE(chart.FindText(QStringLiteral("2.0")), nullptr);
}

// A reader hears each curve by its colour and what it is: the blue waveform
// and the red sum of as many terms as the bar shows.
TEST_F(Form10Test, TheChartIsReadByEachCurvesColourAndMeaning) {
  DoubleClick(4);
  StepRight();
  StepRight();
  ASSERT_EQ(form.ScrollBar1->Position(), 3);
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(form.Graf1);
  ASSERT_NE(reader, nullptr);
  const QString said = reader->text(QAccessible::Description);
  EXPECT_TRUE(said.contains(QStringLiteral("Červená křivka – aproximace (n = 3):"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("Modrá křivka – průběh signálu:"))) << said.toStdString();
  StepRight();
  const QString next = reader->text(QAccessible::Description);
  EXPECT_TRUE(next.contains(QStringLiteral("aproximace (n = 4)"))) << next.toStdString();
  EXPECT_FALSE(next.contains(QStringLiteral("n = 3"))) << next.toStdString();
}

// The event during a click reads the count the chart already shows: only the
// end of the click repaints the chart, and only the number cell of the window
// is drawn again.
TEST_F(Form10Test, AClickRepaintsTheChartOnceWithTheNewCount) {
  DoubleClick(2);
  // Straight from the choice, before any idle moment: the first event fills
  // the chart for 1 (summing everything at once), the end of the click for 2.
  int before = form.Graf1->PaintCount();
  StepRight();
  EXPECT_EQ(form.Graf1->PaintCount(), before + 2);
  EXPECT_FALSE(form.SumTimer->isActive());
  ExpectCurvesOf(2, 2);
  const int windowPaints = form.FormSurface()->PaintCount();
  for (int n = 3; n <= 6; ++n) {
    const int paints = form.Graf1->PaintCount();
    StepRight();
    EXPECT_EQ(form.Graf1->PaintCount(), paints + 1) << n;
    // The window itself is not painted again: only the number cell changes.
    EXPECT_EQ(form.FormSurface()->PaintCount(), windowPaints) << n;
    EXPECT_EQ(form.FHarmonics, QString::number(n));
    std::array<std::int32_t, fourier::kChartData> expected{};
    fourier::ApproximateWaveform(2, n, fourier::ChartData(expected));
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(form.Graf1->Data[i], expected[i]) << n << " " << i;
  }
  // A page step and back: the chart follows each move.
  form.ScrollBar1->UserAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(form.ScrollBar1->Position(), 16);
  std::array<std::int32_t, fourier::kChartData> expected{};
  fourier::ApproximateWaveform(2, 16, fourier::ChartData(expected));
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(form.Graf1->Data[i], expected[i]) << i;
}

// What the chart's samples stand for: thousandths of y, x = index times the
// grid step, and the series' values behind each sample.
TEST_F(Form10Test, ChartDeclaresTheUnitsOfItsSamples) {
  for (int k : {1, 5}) {
    DoubleClick(k);
    const graf::ChartUnits& u = form.Graf1->Units;
    ASSERT_TRUE(u.Declared());
    // Nothing computed yet: the flat curves stand for no value.
    EXPECT_TRUE(std::isnan(u.trueValue(0, 10)));
    EXPECT_TRUE(std::isnan(u.trueValue(1, 10)));
    for (int i = 0; i < 7; ++i) StepRight();
    EXPECT_DOUBLE_EQ(u.yPerSample[0], 0.001);
    EXPECT_DOUBLE_EQ(u.yPerSample[1], 0.001);
    EXPECT_DOUBLE_EQ(u.x0, 0.0);
    EXPECT_NEAR(u.Abscissa(334), k == 1 ? 10.0 : 334 / 33.5, 1e-12);
    for (int curve : {0, 1}) {
      for (int i = 0; i <= 420; ++i) {
        const double v = u.trueValue(curve, i);
        const std::int32_t sample = form.Graf1->Data[curve * 500 + i];
        ASSERT_NEAR(v, sample * 0.001, 0.001) << k << " " << curve << " " << i;
      }
    }
    EXPECT_TRUE(std::isnan(u.trueValue(2, 0)));
    // The top grid line carries the round number over the largest magnitude of both curves.
    int peak = 0;
    for (int i = 0; i <= 420; ++i)
      peak = std::max({peak, std::abs(form.Graf1->Data[i]), std::abs(form.Graf1->Data[500 + i])});
    EXPECT_FLOAT_EQ(form.Graf1->MeritkoY(), static_cast<float>(RoundTopOver(peak * 0.001))) << k;
    form.Button1Click();
    EXPECT_TRUE(std::isnan(u.trueValue(0, 10)));
  }
}

// After a choice the series is summed a portion per idle moment; the chart
// is repainted once, when the curves are ready. Then a click only copies.
TEST_F(Form10Test, IdleMomentsSumTheSeriesThenShowTheBarsPosition) {
  DoubleClick(3);
  const int paints = form.Graf1->PaintCount();
  int turns = 0;
  while (form.SumTimer->isActive() && turns < 1000) {
    EXPECT_TRUE(CurvesAreZero());
    form.SumTimerTimer();
    ++turns;
  }
  EXPECT_TRUE(form.Model().Summed());
  EXPECT_GE(turns, 20);
  EXPECT_EQ(form.Graf1->PaintCount(), paints + 1);
  ExpectCurvesOf(3, 1);
  form.ScrollBar1->SetPosition(700);
  StepRight();
  ExpectCurvesOf(3, 701);
  // Back at the chooser nothing is summed any more.
  form.Button1Click();
  EXPECT_FALSE(form.SumTimer->isActive());
  EXPECT_EQ(form.Model().KeptSelection(), 0);
}

TEST_F(Form10Test, ScrollOnTheChooserComputesNothing) {
  form.ScrollBar1Scroll(TScrollCode::scEndScroll, 5);
  EXPECT_TRUE(CurvesAreZero());
}

TEST_F(Form10Test, BackReturnsToTheChooserAndTheNextChartStartsEmpty) {
  DoubleClick(1);
  for (int i = 0; i < 3; ++i) StepRight();
  ASSERT_FALSE(CurvesAreZero());
  const float scale = form.Graf1->MeritkoY();
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  ExpectChooser();
  // Title and scale stay until the next choice.
  EXPECT_EQ(form.Graf1->NazevGrafu(), "Výsledný pilový průběh");
  EXPECT_FLOAT_EQ(form.Graf1->MeritkoY(), scale);
  EXPECT_NE(record.FindText(QStringLiteral("Pilový průběh")), nullptr);

  record.Clear();
  DoubleClick(6);
  EXPECT_TRUE(CurvesAreZero());
  EXPECT_EQ(LastTextAt(810, 495)->text, "1");
  // The kept reference of another waveform does not leak into the new one.
  StepRight();
  std::array<std::int32_t, fourier::kChartData> expected{};
  fourier::ApproximateWaveform(6, 2, fourier::ChartData(expected));
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(form.Graf1->Data[i], expected[i]) << i;
}

TEST_F(Form10Test, CloseFromEitherWayResetsForTheNextOpening) {
  for (bool byButton : {true, false}) {
    DoubleClick(3);
    StepRight();
    if (byButton)
      QTest::mouseClick(form.Button2, Qt::LeftButton);
    else
      form.Close();
    EXPECT_FALSE(form.isVisible());
    ExpectChooser();
    form.Open();
    record.Clear();
    form.Repaint();
    EXPECT_NE(record.FindText(QStringLiteral("Lichoběžníkový průběh")), nullptr);
  }
}

}  // namespace
}  // namespace orvel
