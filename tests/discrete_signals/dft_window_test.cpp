/*
 * Drives the window as a user would, through scroll bar steps and button handlers, and checks its
 * widgets, chart data and recorded drawing calls. The window moves through three stages: choosing
 * N, entering N values, and showing the three charts. Button1 confirms and goes forward; Button2
 * goes back one stage and closes the window from the first. A test calls Start first, then Compute
 * or the single steps, and reads the results from the form, from the fixture's record or from a
 * record of its own attached to a chart. A recorder has to be detached before the record it writes
 * to goes out of scope.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

#include "canvas.h"
#include "chart_export.h"
#include "dft_window.h"
#include "graf_geometry.h"
#include "message_box.h"

namespace orvel {
namespace {

// Holds one window per test, together with the record of what is drawn on the form's own canvas.
// The charts have canvases of their own, which this record does not cover.
class Form9Test : public testing::Test {
 protected:
  void Start(int mode) {
    // The mode is set before Open, so the window opens already knowing which computation it
    // serves.
    form.Mode = mode;
    form.Open();
    form.Repaint();  // the first paint, which the shown window gets before any input
    // Attached after the first paint, so the record starts with what later input draws. Start does
    // not clear the record; a test that opens the window again does that itself.
    form.GetCanvas()->SetRecorder(&record);
  }
  void TearDown() override {
    // The record is declared after the form and is therefore destroyed before it, so the canvas
    // must let go of it here.
    form.GetCanvas()->SetRecorder(nullptr);
    form.Close();
  }
  // Steps relative to the bar's present position, so it gives N = n only when the bar stands at 0,
  // as it does in a fresh stage 0. Steps beyond the bar's maximum have no effect.
  void ChooseN(int n) {
    for (int i = 0; i < n; ++i) form.ScrollBar1->UserAction(QAbstractSlider::SliderSingleStepAdd);
  }
  // Moves the bar one step at a time in whichever direction is needed, as clicks on its arrows
  // would. The position must lie within the bar's range, otherwise the bar stops at its limit and
  // the loop does not end.
  void SetBar(int k, int position) {
    ScrollBar* bar = form.ValueBar(k);
    while (bar->Position() < position) bar->UserAction(QAbstractSlider::SliderSingleStepAdd);
    while (bar->Position() > position) bar->UserAction(QAbstractSlider::SliderSingleStepSub);
  }
  // N, the bar positions, "Potvrdit" twice: the spectra.
  void Compute(const std::vector<int>& positions) {
    // N is the number of positions given, and a position p stands for the sample (p - 100) / 10.
    // The window must be in stage 0 with its count bar at 0.
    ChooseN(static_cast<int>(positions.size()));
    // The first confirmation shows the value bars for N, so the samples can be set only after it;
    // the second one computes.
    form.Button1Click();
    for (int k = 0; k < static_cast<int>(positions.size()); ++k) SetBar(k, positions[k]);
    form.Button1Click();
  }
  const CanvasCall* LastTextAt(int x, int y) const {
    return record.LastTextAt({x, y});
  }
  QString TextAt(int x, int y) const {
    const CanvasCall* c = LastTextAt(x, y);
    // The placeholder makes a comparison fail with a readable message when nothing was drawn at
    // that point, instead of following a null pointer.
    return c ? c->text : QStringLiteral("<none>");
  }
  // The state expected after going back to the start, after closing and after reopening: N,
  // samples, bars, charts and chart data are all reset, so nothing of an earlier run can show up
  // in the next one.
  void ExpectFreshStageZero() {
    EXPECT_EQ(form.Stage, 0);
    EXPECT_EQ(form.SampleCount, 0.0f);
    EXPECT_FALSE(form.ScrollBar1->isHidden());
    EXPECT_EQ(form.ScrollBar1->Position(), 0);
    EXPECT_FALSE(form.Button1->isHidden());
    for (int k = 0; k < kDftMaxSamples; ++k) {
      EXPECT_TRUE(form.ValueBar(k)->isHidden()) << k;
      EXPECT_EQ(form.ValueBar(k)->Position(), 100) << k;
      EXPECT_EQ(form.Samples[k], 0.0f) << k;
    }
    for (TGraf* g : {form.Graf1, form.Graf2, form.Graf3}) {
      EXPECT_TRUE(g->isHidden());
      EXPECT_FALSE(g->ShowLine1);
      // ASSERT leaves this helper at the first wrong element, which avoids hundreds of messages,
      // but the calling test goes on.
      for (int i = 0; i < 420; ++i) ASSERT_EQ(g->Data[i], 0) << i;
    }
  }

  // Declared before the form, so it is still there while the form is being destroyed.
  ScopedRecordingMessages boxes;
  TForm9 form;
  CanvasRecord record;
};

// Runs without Start, so it sees the form as constructed, before any opening has changed it.
TEST_F(Form9Test, DesignValues) {
  EXPECT_EQ(form.size(), QSize(900, 617));
  EXPECT_EQ(form.ScrollBar1->geometry(), QRect(304, 104, 73, 17));
  EXPECT_EQ(form.ScrollBar1->Max(), 10);
  EXPECT_FALSE(form.ScrollBar1->isHidden());
  for (int k = 0; k < kDftMaxSamples; ++k) {
    // Rows are 24 pixels apart and the bars 17 high, which leaves 7 pixels between them. The
    // object names run from ScrollBar2 to ScrollBar11, because ScrollBar1 is the bar for N.
    EXPECT_EQ(form.ValueBar(k)->geometry(), QRect(232, 176 + 24 * k, 81, 17)) << k;
    EXPECT_EQ(form.ValueBar(k)->objectName(), QStringLiteral("ScrollBar%1").arg(k + 2));
    EXPECT_EQ(form.ValueBar(k)->Max(), 200);
    EXPECT_EQ(form.ValueBar(k)->Position(), 100);
    EXPECT_TRUE(form.ValueBar(k)->isHidden());
  }
  EXPECT_EQ(form.ScrollBar11, form.ValueBar(9));
  EXPECT_EQ(form.Button1->geometry(), QRect(40, 520, 105, 49));
  EXPECT_EQ(form.Button1->text(), "Potvrdit");
  EXPECT_EQ(form.Button2->geometry(), QRect(768, 528, 105, 49));
  EXPECT_EQ(form.Button2->text(), "Zpět");

  struct Chart {
    TGraf* g;
    QRect geometry;
    const char* popisY;
    const char* nazev;
    const char* popisX;
    int yMax;
    float meritkoY;
    bool decimalY;
  };
  // A top label of 10 goes with a YMaxChange of 100000, that is 10 times ten thousand units, while
  // the phase chart uses 180 for both. The right-hand charts end exactly at the window's edge, 445
  // + 455 = 900, and the upper one ends at 241, above the lower one's start at 256.
  const Chart charts[] = {
      // Samples and amplitudes in ten-thousandths, phases in degrees. The
      // samples' chart is titled by what it shows, not as a spectrum.
      {form.Graf1, {17, 96, 410, 305}, "f(k)", "Zadaný diskrétní signál", "k", 100000, 10, false},
      {form.Graf2, {445, 8, 455, 233}, "|cₘ|", "Diskrétní amplitudové spektrum", "m", 100000, 10, false},
      {form.Graf3, {445, 256, 455, 233}, "arg cₘ [°]", "Diskrétní fázové spektrum", "m", 180, 180, true},
  };
  for (const Chart& c : charts) {
    EXPECT_EQ(c.g->geometry(), c.geometry) << c.nazev;
    EXPECT_EQ(c.g->PopisY(), QString::fromUtf8(c.popisY));
    EXPECT_EQ(c.g->NazevGrafu(), QString::fromUtf8(c.nazev));
    EXPECT_EQ(c.g->YMaxChange(), c.yMax);
    EXPECT_EQ(c.g->MeritkoY(), c.meritkoY);
    EXPECT_EQ(c.g->DecimalY(), c.decimalY);
    EXPECT_TRUE(c.g->DecimalX());
    EXPECT_TRUE(c.g->CarovyGraf());
    EXPECT_EQ(c.g->BarvaPozadi(), cl3DLight);
    EXPECT_EQ(c.g->BarvaCary1(), clRed);
    EXPECT_EQ(c.g->PopisX(), QString::fromUtf8(c.popisX));
    EXPECT_EQ(c.g->MeritkoX(), 10.0f);
    EXPECT_EQ(c.g->TypOs(), 1);
    EXPECT_TRUE(c.g->isHidden());
    // Inside the client area, and clear of the other charts.
    EXPECT_TRUE(QRect(QPoint(0, 0), form.size()).contains(c.geometry)) << c.nazev;
    for (const Chart& other : charts) {
      // A chart always intersects itself, so it is left out of the comparison.
      if (other.g != c.g) {
        EXPECT_FALSE(c.geometry.intersects(other.geometry)) << c.nazev;
      }
    }
  }
}

// Each menu command opens the window under the name of what it computes.
TEST_F(Form9Test, CaptionAndPromptFollowTheMode) {
  struct Case {
    int mode;
    const char* caption;
    const char* prompt;
  };
  // The series comes up a second time to show that the transform's texts do not stick to the same
  // form object.
  const Case cases[] = {
      {1, "Diskrétní Fourierova řada – DFŘ", "Zadej periodu diskrétního signálu N:"},
      {2, "Diskrétní Fourierova transformace – DFT", "Zadej počet vzorků diskrétního signálu N:"},
      {1, "Diskrétní Fourierova řada – DFŘ", "Zadej periodu diskrétního signálu N:"},
  };
  for (const Case& c : cases) {
    Start(c.mode);
    // Cleared before the repaint, so the prompt found below was drawn by this paint and not in an
    // earlier round.
    record.Clear();
    form.Repaint();
    EXPECT_EQ(form.Caption(), QString::fromUtf8(c.caption));
    const CanvasCall* prompt = LastTextAt(15, 105);
    // The pointer is used in the lines that follow, so the test has to stop here if the prompt was
    // not drawn.
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text, QString::fromUtf8(c.prompt));
    EXPECT_EQ(prompt->font.Color, clYellow);
    EXPECT_EQ(prompt->font.Size(), 10);
    EXPECT_TRUE(prompt->font.Bold);
    EXPECT_EQ(prompt->font.Name, "MS Sans Serif");
    EXPECT_EQ(prompt->brush.Color, clBlack);
    EXPECT_EQ(TextAt(400, 105), "0");
    // Detached before closing, so the next round's first paint goes unrecorded, as it does for a
    // newly built fixture.
    form.GetCanvas()->SetRecorder(nullptr);
    form.Close();
  }
}

// The spectra's axes name the coefficients of the mode, also after the other mode.
TEST_F(Form9Test, SpectrumAxesNameTheCoefficients) {
  struct Case {
    int mode;
    const char* amplitude;
    const char* phase;
  };
  // Mode 2 comes first because the constructed charts already carry the series names; a window
  // that never renamed its axes would fail at once.
  const Case cases[] = {{2, "|X(m)|", "arg X(m) [°]"}, {1, "|cₘ|", "arg cₘ [°]"}, {2, "|X(m)|", "arg X(m) [°]"}};
  for (const Case& c : cases) {
    Start(c.mode);
    CanvasRecord amplitude, phase;
    // The recorders go on before the computation, since the labels are looked for among what the
    // charts draw while it runs.
    form.Graf2->GetCanvas()->SetRecorder(&amplitude);
    form.Graf3->GetCanvas()->SetRecorder(&phase);
    Compute({110, 120});
    // Both records live only for one round of the loop, so the canvases must be released before
    // the round ends.
    form.Graf2->GetCanvas()->SetRecorder(nullptr);
    form.Graf3->GetCanvas()->SetRecorder(nullptr);
    EXPECT_EQ(form.Graf2->PopisY(), QString::fromUtf8(c.amplitude));
    EXPECT_EQ(form.Graf3->PopisY(), QString::fromUtf8(c.phase));
    EXPECT_NE(amplitude.FindText(QString::fromUtf8(c.amplitude)), nullptr) << c.amplitude;
    EXPECT_NE(phase.FindText(QString::fromUtf8(c.phase)), nullptr) << c.phase;
    form.GetCanvas()->SetRecorder(nullptr);
    form.Close();
  }
}

TEST_F(Form9Test, ScrollingTheCountDrawsNOverItsOldValue) {
  Start(1);
  ChooseN(3);
  EXPECT_EQ(form.SampleCount, 3.0f);
  EXPECT_EQ(TextAt(400, 105), "3");
  // The black rectangle from (400, 105) to (450, 125) covers the previous number; without it the
  // digits of successive counts would lie on top of each other.
  const auto rects = record.Of(CanvasCall::Op::Rectangle);
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects.back().p1, QPoint(400, 105));
  EXPECT_EQ(rects.back().p2, QPoint(450, 125));
  EXPECT_EQ(rects.back().brush.Color, clBlack);
  // At the upper limit the bar stays at 10.
  ChooseN(12);
  EXPECT_EQ(form.SampleCount, 10.0f);
  EXPECT_EQ(TextAt(400, 105), "10");
  EXPECT_EQ(LastTextAt(400, 105)->font.Size(), 10);
}

TEST_F(Form9Test, ConfirmingNZeroStaysInStageZero) {
  Start(2);
  form.Button1Click();
  EXPECT_EQ(form.Stage, 0);
  EXPECT_FALSE(form.ScrollBar1->isHidden());
  for (int k = 0; k < kDftMaxSamples; ++k) EXPECT_TRUE(form.ValueBar(k)->isHidden());
  // Confirming a count of zero is ignored silently: no stage change, no value bars and no message
  // box.
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Form9Test, ConfirmingNShowsItsValueBarsAndRows) {
  Start(1);
  ChooseN(3);
  record.Clear();
  form.Button1Click();
  EXPECT_EQ(form.Stage, 1);
  // The count bar goes back to 0 on confirmation, yet the count must stay 3, so resetting the bar
  // must not write its position back into SampleCount.
  EXPECT_EQ(form.SampleCount, 3.0f);
  EXPECT_TRUE(form.ScrollBar1->isHidden());
  EXPECT_EQ(form.ScrollBar1->Position(), 0);
  // The bars for k = 0 to 2 are visible and the other seven stay hidden.
  for (int k = 0; k < kDftMaxSamples; ++k) EXPECT_EQ(form.ValueBar(k)->isHidden(), k >= 3) << k;
  const CanvasCall* title = LastTextAt(40, 135);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, "Zadej hodnoty jednotlivých vzorků:");
  EXPECT_EQ(title->font.Size(), 10);
  for (int k = 0; k < 3; ++k) {
    const CanvasCall* label = LastTextAt(175, 177 + 24 * k);
    ASSERT_NE(label, nullptr) << k;
    EXPECT_EQ(label->text, QStringLiteral("f(%1)").arg(k));
    EXPECT_EQ(label->font.Size(), 8);
    EXPECT_TRUE(label->font.Bold);
    EXPECT_EQ(TextAt(330, 177 + 24 * k), "0.0");
  }
  // The row after the last sample must have no label either, so the painting is limited by N just
  // as the bars are.
  EXPECT_EQ(LastTextAt(175, 177 + 24 * 3), nullptr);
}

TEST_F(Form9Test, ValueBarsWriteTheirSampleInTheRowsFont) {
  Start(1);
  ChooseN(4);
  form.Button1Click();
  // Drops the "0.0" texts of the first painting, so the values found below come from the moved
  // bars.
  record.Clear();
  SetBar(2, 107);
  SetBar(3, 65);
  EXPECT_FLOAT_EQ(form.Samples[2], 0.7f);
  EXPECT_FLOAT_EQ(form.Samples[3], -3.5f);
  EXPECT_EQ(form.Samples[0], 0.0f);
  // Row k is drawn at y = 177 + 24 k, so sample 2 stands at 225 and sample 3 at 249.
  const CanvasCall* value = LastTextAt(330, 225);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->text, "0.7");
  // The value is redrawn in the rows' size 8; the prompts on the same canvas use size 10, so the
  // size must not carry over from them.
  EXPECT_EQ(value->font.Size(), 8);
  EXPECT_EQ(value->brush.Color, clBlack);
  EXPECT_EQ(TextAt(330, 249), "-3.5");
  const auto rects = record.Of(CanvasCall::Op::Rectangle);
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects.back().p1, QPoint(330, 249));
  // The erased area ends at 272, one pixel above the next row at 273, so rewriting one value does
  // not cut into the one below it.
  EXPECT_EQ(rects.back().p2, QPoint(380, 272));
  // A repaint draws the rows from the stored samples.
  record.Clear();
  form.Repaint();
  EXPECT_EQ(TextAt(330, 225), "0.7");
}

TEST_F(Form9Test, ConfirmingTheValuesShowsTheThreeCharts) {
  Start(2);
  Compute({110, 120, 130});  // 1.0, 2.0, 3.0
  EXPECT_EQ(form.Stage, 2);
  EXPECT_TRUE(form.Button1->isHidden());
  EXPECT_FALSE(form.Button2->isHidden());
  for (int k = 0; k < kDftMaxSamples; ++k) EXPECT_TRUE(form.ValueBar(k)->isHidden());
  for (TGraf* g : {form.Graf1, form.Graf2, form.Graf3}) {
    EXPECT_FALSE(g->isHidden());
    EXPECT_TRUE(g->ShowLine1);
    // These charts have one curve each, so the second one stays switched off.
    EXPECT_FALSE(g->ShowLine2);
  }
  // Lines at tenths of the plots (330 and 375 pixels), in ten-thousandths.
  EXPECT_EQ(form.Graf1->Data[0], 10000);
  // On the 330 pixel plot the samples stand 33 columns apart. Index 99 belongs to the unused
  // fourth sample and index 1 lies between lines, so both are 0.
  EXPECT_EQ(form.Graf1->Data[33], 20000);
  EXPECT_EQ(form.Graf1->Data[66], 30000);
  EXPECT_EQ(form.Graf1->Data[99], 0);
  EXPECT_EQ(form.Graf1->Data[1], 0);
  EXPECT_EQ(form.Graf2->Data[0], 60000);
  // On the 375 pixel plot the first two lines after zero stand at 38 and 75. The value sqrt(3) =
  // 1.7320508 is rounded to 17321 ten-thousandths.
  EXPECT_EQ(form.Graf2->Data[38], 17321);  // sqrt(3)
  EXPECT_EQ(form.Graf2->Data[75], 17321);
  // X(1) = 1 + 2 e^(-j 2pi/3) + 3 e^(-j 4pi/3) = -1.5 + j 0.866: 150 degrees.
  EXPECT_EQ(form.Graf3->Data[38], 150);
  // X(2) is the conjugate of X(1) because the samples are real, so the two have equal height and
  // opposite phase.
  EXPECT_EQ(form.Graf3->Data[75], -150);
  // The round scales above the highest lines: X(0) = 6 under 10, f = 3 under 5.
  EXPECT_EQ(form.Graf2->MeritkoY(), 10.0f);
  EXPECT_EQ(form.Graf2->YMaxChange(), 100000);
  EXPECT_EQ(form.Graf1->MeritkoY(), 5.0f);
  EXPECT_EQ(form.Graf1->YMaxChange(), 50000);
  // The X axes span the ten lines; every chart declares its lines.
  for (TGraf* g : {form.Graf1, form.Graf2, form.Graf3}) {
    EXPECT_EQ(g->MeritkoX(), 10.0f);
    ASSERT_TRUE(g->Units.Declared());
    // The plot is 80 pixels narrower than the chart, 330 of 410 and 375 of 455, and its right end
    // must read 10 on the X axis.
    EXPECT_NEAR(g->Units.Abscissa(graf::SnapWidth(g->width()) - 80), 10.0, 1e-9);
  }
  // The declared value is finer than the drawn one: the drawn 1.7321 is about 0.00005 off and
  // would miss this tolerance.
  EXPECT_NEAR(form.Graf2->Units.trueValue(0, 38), std::sqrt(3.0), 1e-5);
  EXPECT_NEAR(form.Graf3->Units.trueValue(0, 75), -150.0, 1e-3);
  // Column 34 is just beside a line and must report no value, not a zero that could be taken for a
  // sample.
  EXPECT_TRUE(std::isnan(form.Graf1->Units.trueValue(0, 34)));
  // Stage 2 paints no text of its own.
  record.Clear();
  form.Repaint();
  EXPECT_TRUE(record.Texts().empty());
}

// The spectra saved with "Uložit data jako CSV…": one row per m = 0..N-1 at
// the abscissa m itself, holding |X(m)| and arg X(m) of a plain complex sum
// over the entered samples to the precision the model keeps (not as drawn);
// the columns named by their meaning.
TEST_F(Form9Test, TheSpectraSavedAsCsvAreTheTransformOfTheSamples) {
  // The fixed seed repeats the same sequence of positions with a given standard library, and the
  // trace below adds the trial and N to any failure.
  std::mt19937 rng(20261222);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("spektrum.csv"));
  // Answers the question for a file name with the temporary path, so no dialog waits for input.
  // Both helpers below save to this one path and read the file back straight away.
  SetSaveFileAsker([&](QWidget*, const QString&, const QString&, const QString&) { return file; });
  // Saves the chart and returns the first line of the file, the column names. A failed save or
  // open gives an empty string, which then fails the comparison.
  const auto header = [&](TGraf& chart) {
    if (!SaveChartCsv(chart)) return QString();
    QFile csv(file);
    if (!csv.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(csv.readLine()).trimmed();
  };
  // Saves the chart and returns the data rows as pairs of abscissa and value. After a failure the
  // list is empty, which the size check catches because N is at least 1.
  const auto rows = [&](TGraf& chart) {
    std::vector<std::pair<double, double>> out;
    if (!SaveChartCsv(chart)) return out;
    QFile csv(file);
    if (!csv.open(QIODevice::ReadOnly)) return out;
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Starts at 1 to skip the line with the column names.
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const QStringList f = lines[i].split(QLatin1Char(','));
      out.emplace_back(f.value(0).toDouble(), f.value(1).toDouble());
    }
    return out;
  };
  for (int trial = 0; trial < 6; ++trial) {
    // The counts include both ends of the range, 1 and 10, and one entry belongs to each of the
    // six trials.
    const int n = std::array{1, 2, 3, 7, 9, 10}[trial];
    std::vector<int> positions(n);
    for (int& p : positions) p = std::uniform_int_distribution<int>(0, 200)(rng);
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", N " << n);
    Start(2);
    Compute(positions);
    ASSERT_EQ(form.Stage, 2);
    const auto amplitude = rows(*form.Graf2);
    const auto phase = rows(*form.Graf3);
    ASSERT_EQ(amplitude.size(), static_cast<size_t>(n));
    ASSERT_EQ(phase.size(), static_cast<size_t>(n));
    for (int m = 0; m < n; ++m) {
      std::complex<double> x = 0;
      for (int k = 0; k < n; ++k)
        x += (positions[k] - 100) / 10.0 * std::polar(1.0, -2 * std::numbers::pi * m * k / n);
      EXPECT_EQ(amplitude[m].first, m);
      EXPECT_EQ(phase[m].first, m);
      // The tolerance has a fixed part for small amplitudes and a part that grows with the
      // amplitude, as float rounding does.
      EXPECT_NEAR(amplitude[m].second, std::abs(x), 1e-4 * (1 + std::abs(x))) << "m " << m;
      // Near zero amplitude the angle is decided by rounding, so it is compared only above 0.01.
      if (std::abs(x) > 0.01) {
        const double deg = std::arg(x) * 180 / std::numbers::pi;
        // -180 and +180 are one angle.
        const double diff = std::remainder(phase[m].second - deg, 360.0);
        EXPECT_LT(std::fabs(diff), 0.01) << "m " << m << ": " << phase[m].second << " vs " << deg;
      }
    }
    EXPECT_EQ(header(*form.Graf2), QStringLiteral("m,|X(m)|"));
    EXPECT_EQ(header(*form.Graf3), QStringLiteral("m,arg X(m) [°]"));
    // Closing resets the window, so the next trial's Compute starts again from a count of 0.
    form.Close();
  }
  // The installed function refers to local variables of this test, so it is taken out before they
  // go.
  SetSaveFileAsker({});
}

TEST_F(Form9Test, AmplitudeChartDrawsStemsScaledToItsLabel) {
  Start(2);
  ChooseN(3);
  form.Button1Click();
  SetBar(0, 110);
  SetBar(1, 120);
  SetBar(2, 130);
  // The chart's canvas is recorded only around the second confirmation, so the segments come from
  // the drawing of the finished spectrum.
  CanvasRecord chart;
  form.Graf2->GetCanvas()->SetRecorder(&chart);
  form.Button1Click();
  form.Graf2->GetCanvas()->SetRecorder(nullptr);
  // Height 233: middle row 116, 96 pixels up to the frame at the top label
  // 10; X(0) = 6 reaches 6/10 of them, |X(1)| = |X(2)| = sqrt(3) 0.173.
  const auto segments = chart.Segments();
  // Finds the stem at column x as a vertical segment starting on the middle row, 116, and returns
  // the y where it ends. The result is -1 when there is none, which is far from the expected
  // heights.
  const auto topOfStem = [&](int x) {
    for (const auto& [a, b] : segments)
      if (a == QPoint(x, 116) && b.x() == x) return b.y();
    return -1;
  };
  EXPECT_NEAR(topOfStem(40), 116 - 0.6 * 96, 1.0);
  EXPECT_NEAR(topOfStem(78), 116 - std::sqrt(3.0) / 10 * 96, 1.0);
  EXPECT_NEAR(topOfStem(115), 116 - std::sqrt(3.0) / 10 * 96, 1.0);
  EXPECT_TRUE(chart.FindText("10") != nullptr || chart.FindText("10.0") != nullptr);
  // The label 5.0 is half of the top value 10, so the axis texts follow the same scale as the
  // stems.
  EXPECT_NE(chart.FindText("5.0"), nullptr);
}

TEST_F(Form9Test, SeriesAfterATransformUsesTheDesignScaleAgain) {
  Start(2);
  Compute({110, 120, 130});
  form.Close();
  form.GetCanvas()->SetRecorder(nullptr);
  Start(1);
  // Position 200 is the largest sample, 10.0, and with N = 1 the division changes nothing. The
  // line therefore reaches exactly the top, 100000 units.
  Compute({200});  // c(0) = 10.0 must stay inside the chart
  EXPECT_EQ(form.Graf2->Data[0], 100000);
  EXPECT_EQ(form.Graf2->YMaxChange(), 100000);
  EXPECT_EQ(form.Graf2->MeritkoY(), 10.0f);
}

TEST_F(Form9Test, BackFromTheChartsKeepsNAndClearsTheValues) {
  Start(1);
  Compute({110, 120, 130, 140, 150, 160, 170, 180});
  // One step back from the charts leads to entering values, not to choosing N, so the eight bars
  // appear again, now centred at 100.
  form.Button2Click();
  EXPECT_EQ(form.Stage, 1);
  EXPECT_EQ(form.SampleCount, 8.0f);
  EXPECT_FALSE(form.Button1->isHidden());
  for (int k = 0; k < kDftMaxSamples; ++k) {
    EXPECT_EQ(form.ValueBar(k)->isHidden(), k >= 8) << k;
    EXPECT_EQ(form.ValueBar(k)->Position(), 100) << k;
    EXPECT_EQ(form.Samples[k], 0.0f) << k;
  }
  for (TGraf* g : {form.Graf1, form.Graf2, form.Graf3}) {
    EXPECT_TRUE(g->isHidden());
    EXPECT_FALSE(g->ShowLine1);
    for (int i = 0; i < 420; ++i) ASSERT_EQ(g->Data[i], 0) << i;
  }
  // A new computation shows only the new values.
  SetBar(0, 110);
  form.Button1Click();
  // A single sample of 1.0 among eight gives c(m) = 1/8 = 0.125 in each line, which is 1250
  // ten-thousandths.
  for (int m = 0; m < 8; ++m) EXPECT_EQ(form.Graf2->Data[DftLineIndex(m, 375)], 1250) << m;  // 0.125
  // A few tenths fill their chart: the top is 0.2, not 10.
  EXPECT_FLOAT_EQ(form.Graf2->MeritkoY(), 0.2f);
  // The first run had f(1) = 2.0 in this column; a zero shows that the old sample did not survive.
  EXPECT_EQ(form.Graf1->Data[33], 0);
}

TEST_F(Form9Test, ShorterRunAfterALongerOneLeavesTheHigherLinesAtZero) {
  Start(2);
  Compute({110, 120, 130, 140, 150, 160, 170, 180});
  // It takes two steps back to reach the choice of N, from the charts to the values and from there
  // to stage 0, where Compute has to start.
  form.Button2Click();
  form.Button2Click();
  ASSERT_EQ(form.Stage, 0);
  Compute({110, 100, 100});
  for (int m = 0; m < 3; ++m) EXPECT_EQ(form.Graf2->Data[DftLineIndex(m, 375)], 10000) << m;
  for (int m = 3; m < kDftMaxSamples; ++m) {
    EXPECT_EQ(form.Graf1->Data[DftLineIndex(m, 330)], 0) << m;
    EXPECT_EQ(form.Graf2->Data[DftLineIndex(m, 375)], 0) << m;
    EXPECT_EQ(form.Graf3->Data[DftLineIndex(m, 375)], 0) << m;
  }
}

TEST_F(Form9Test, BackFromTheValuesReturnsToChoosingN) {
  Start(1);
  ChooseN(5);
  form.Button1Click();
  SetBar(4, 150);
  // With the record emptied, the "0" found below proves that going back drew the count again.
  record.Clear();
  form.Button2Click();
  ExpectFreshStageZero();
  EXPECT_EQ(TextAt(400, 105), "0");
  EXPECT_TRUE(form.isVisible());
}

TEST_F(Form9Test, BackFromStageZeroClosesTheWindow) {
  Start(1);
  ChooseN(4);
  form.Button2Click();
  EXPECT_FALSE(form.isVisible());
  // The chosen count of 4 was never confirmed, but closing has to discard it as well.
  ExpectFreshStageZero();
}

TEST_F(Form9Test, ClosingFromAnyStageReopensFresh) {
  for (int stage = 0; stage <= 2; ++stage) {
    // Opens stage 1 in the transform mode and the other two in the series mode; the reopening
    // below takes the opposite mode each time.
    Start(stage == 1 ? 2 : 1);
    ChooseN(3);
    if (stage >= 1) {
      form.Button1Click();
      SetBar(1, 180);
    }
    if (stage >= 2) form.Button1Click();
    // Confirms that the clicks reached the intended stage, since closing is to be tested from each
    // of the three.
    ASSERT_EQ(form.Stage, stage);
    form.Close();
    EXPECT_FALSE(form.isVisible());
    // Checked while the window is still hidden: the reset belongs to closing and does not wait for
    // the next opening.
    ExpectFreshStageZero();
    // The next opening, in the other mode, shows N = 0 at once.
    form.GetCanvas()->SetRecorder(nullptr);
    // Removes the texts of the first opening, where the count was 3, so the "0" can come only from
    // the reopened window.
    record.Clear();
    Start(stage == 1 ? 1 : 2);
    form.Repaint();
    EXPECT_EQ(TextAt(400, 105), "0") << stage;
    ExpectFreshStageZero();
    form.GetCanvas()->SetRecorder(nullptr);
    form.Close();
  }
}

}  // namespace
}  // namespace orvel
