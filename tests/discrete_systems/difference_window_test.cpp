/*
 * Drives the window TForm4 through its two stages in each of the three modes and reads back its
 * painting, bars, parameters and chart data. Form4Test opens the form and attaches a CanvasRecord,
 * so the tests look texts up by the pixel where they were drawn. Stage 0 explains the equation;
 * Button1Click leads to stage 1 with bars and chart, and Button2Click leads back or closes. Scroll
 * sends slider steps, after which Params, ResultLine and Graf1 are compared with hand-worked
 * values. Start has to come before Button1Click, because a form without a mode stays at stage 0.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas.h"
#include "chart_export.h"
#include "difference_window.h"
#include "gallery.h"
#include "graf_geometry.h"
#include "window_pictures.h"

namespace orvel {
namespace {

const char* const kCaptions[3] = {
    "Spoření s úrokem – diskrétní systém 1. řádu",
    "Vývoj populace – diskrétní systém 1. řádu",
    "Sklad výrobků – diskrétní systém 1. řádu",
};

// The window opened as the main window opens it: Mode, caption, modal show, first paint.
class Form4Test : public testing::Test {
 protected:
  void Start(int mode) {
    // Mode and caption are in place before Open, so the first paint already has them. The mode
    // must be 1 to 3, since it also indexes kCaptions.
    form.Mode = mode;
    form.SetCaption(QString::fromUtf8(kCaptions[mode - 1]));
    form.Open();
    form.Repaint();
    ProcessEvents();
    // Attached only after the opening paint, so that paint is not in the record; a test that wants
    // to read the first screen repaints it.
    form.GetCanvas()->SetRecorder(&record);
  }
  void TearDown() override {
    // The record is declared after the form and is therefore destroyed first. Detaching it here
    // keeps the canvas from holding a pointer to a dead recorder.
    form.GetCanvas()->SetRecorder(nullptr);
    if (form.isVisible()) form.Close();
  }
  void Scroll(int bar, int steps) {
    // Moves go through single slider steps as a user makes them, so ten steps run the scroll
    // handler again and again instead of setting one final position.
    const auto action =
        steps > 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub;
    for (int i = 0; i < std::abs(steps); ++i) form.Bar(bar)->UserAction(action);
  }
  void CloseBox() {
    QCloseEvent e;
    // The event is delivered before sendEvent returns, so it can live on the stack and the caller
    // can check the result at once.
    QApplication::sendEvent(&form, &e);
  }
  // The last text drawn with its top-left at (x, y).
  const CanvasCall* TextAt(int x, int y) const {
    return record.LastTextAt({x, y});
  }
  QString TextOrNone(int x, int y) const {
    const CanvasCall* c = TextAt(x, y);
    // A placeholder instead of a null pointer lets the tests compare for absence with a plain
    // EXPECT_EQ and shows readable text on failure.
    return c ? c->text : QStringLiteral("<none>");
  }
  bool CurveIsEmpty() const {
    // Covers indexes 0 to 420, the samples of the first curve.
    for (int i = 0; i < 421; ++i)
      if (form.Graf1->Data[i] != 0) return false;
    return true;
  }
  void ExpectStageZero() {
    EXPECT_EQ(form.Stage, 0);
    for (int bar = 1; bar <= 5; ++bar) {
      // After the window has closed its children are not visible, whatever their own state.
      // isHidden reads the explicit flag of the widget, so these checks work both on an open and
      // on a closed window.
      EXPECT_TRUE(form.Bar(bar)->isHidden()) << bar;
      EXPECT_EQ(form.Bar(bar)->Position(), 0) << bar;
    }
    EXPECT_TRUE(form.Graf1->isHidden());
    EXPECT_FALSE(form.Button1->isHidden());
    EXPECT_EQ(form.Params, DifferenceParameters{});
  }

  TForm4 form;
  CanvasRecord record;
};

TEST_F(Form4Test, DesignValues) {
  EXPECT_EQ(form.Caption(), QStringLiteral("Diskrétní systémy"));
  EXPECT_EQ(form.size(), QSize(900, 600));
  EXPECT_EQ(form.Color(), clBlack);
  EXPECT_EQ(form.Stage, 0);
  EXPECT_EQ(form.Button1->geometry(), QRect(752, 440, 129, 57));
  EXPECT_EQ(form.Button1->text(), QStringLiteral("Počítat"));
  EXPECT_EQ(form.Button2->geometry(), QRect(752, 520, 129, 57));
  EXPECT_EQ(form.Button2->text(), QStringLiteral("Zpět"));
  for (int bar = 1; bar <= 5; ++bar) {
    // The bars stand 32 pixels apart, so bar 3 is at 432 + 64 = 496. The texts beside them use the
    // same spacing but start 2 pixels higher.
    EXPECT_EQ(form.Bar(bar)->geometry(), QRect(384, 432 + 32 * (bar - 1), 81, 17)) << bar;
    EXPECT_TRUE(form.Bar(bar)->isHidden()) << bar;
    EXPECT_EQ(form.Bar(bar)->Min(), 0);
    EXPECT_EQ(form.Bar(bar)->Position(), 0);
  }
  TGraf& g = *form.Graf1;
  EXPECT_EQ(g.geometry(), QRect(440, 144, 455, 273));
  EXPECT_TRUE(g.isHidden());
  EXPECT_TRUE(g.DecimalX() && g.DecimalY() && g.CarovyGraf());
  EXPECT_EQ(g.BarvaPozadi(), cl3DLight);
  EXPECT_EQ(g.BarvaCary1(), clRed);
  EXPECT_EQ(g.BarvaCary2(), clBlue);
  EXPECT_EQ(g.BarvaCary3(), clYellow);
  EXPECT_EQ(g.PopisX(), QStringLiteral("roky"));
  EXPECT_EQ(g.PopisY(), QString());
  // This scale only holds until something is computed; after a scroll the axis tests expect one
  // derived from the chart's width.
  EXPECT_EQ(g.MeritkoX(), 55.0f);
  EXPECT_EQ(g.TypOs(), 1);
  EXPECT_EQ(g.YMaxChange(), 0);
  EXPECT_FALSE(g.ShowLine1);
}

// The rows field counts the legend lines; the last symbol and meaning are looked up on the line it
// leads to.
struct LegendCase {
  int mode;
  const char* equation;
  const char* firstSymbol;
  const char* lastSymbol;
  const char* lastMeaning;
  int rows;
};

// Form4Test already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class Form4Legend : public Form4Test, public testing::WithParamInterface<LegendCase> {};

TEST_P(Form4Legend, StageZeroExplainsTheEquation) {
  const LegendCase& c = GetParam();
  Start(c.mode);
  form.Repaint();
  const CanvasCall* intro = TextAt(30, 80);
  // Stops here when the text is missing, because the lines below dereference the pointer. The same
  // holds for the other ASSERT_NE checks in these tests.
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->text,
            QStringLiteral(
                "Tento diskrétní systém je reprezentován lineární diferenční rovnicí 1. řádu"));
  EXPECT_EQ(intro->font.Size(), 8);
  EXPECT_TRUE(intro->font.Bold);
  EXPECT_EQ(intro->font.Color, clYellow);
  EXPECT_EQ(intro->brush.Color, clBlack);
  EXPECT_EQ(intro->font.Name, QStringLiteral("MS Sans Serif"));
  const CanvasCall* heading = TextAt(30, 150);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->text, QStringLiteral("Význam jednotlivých proměnných v rovnici:"));
  EXPECT_TRUE(heading->font.Bold);
  // The heading of the settings column belongs at this spot in stage 1, so nothing may be drawn
  // there yet.
  EXPECT_EQ(TextOrNone(30, 400), QStringLiteral("<none>"));

  const CanvasCall* title = TextAt(290, 30);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, QString::fromUtf8(kCaptions[c.mode - 1]));
  EXPECT_EQ(title->font.Size(), 12);
  EXPECT_FALSE(title->font.Bold);
  const CanvasCall* equation = TextAt(100, 110);
  ASSERT_NE(equation, nullptr);
  EXPECT_EQ(equation->text, QString::fromUtf8(c.equation));
  EXPECT_EQ(equation->font.Size(), 10);
  EXPECT_EQ(TextOrNone(550, 110), QStringLiteral("pro k = 0, 1, 2, ..."));

  EXPECT_EQ(TextOrNone(50, 180), QString::fromUtf8(c.firstSymbol));
  // Legend lines are 25 pixels apart from 180 on: five rows end at 280, six at 305.
  const int last = 180 + 25 * (c.rows - 1);
  EXPECT_EQ(TextOrNone(50, last), QString::fromUtf8(c.lastSymbol));
  EXPECT_EQ(TextOrNone(125, last), QString::fromUtf8(c.lastMeaning));
  // The slot below the last row has to be empty, which fixes the number of rows and not just their
  // content.
  EXPECT_EQ(TextOrNone(50, last + 25), QStringLiteral("<none>"));
  const CanvasCall* meaning = TextAt(125, 205);
  ASSERT_NE(meaning, nullptr);
  EXPECT_TRUE(meaning->text.startsWith(QStringLiteral(". . .    "))) << meaning->text.toStdString();
  EXPECT_EQ(meaning->font.Size(), 10);
  EXPECT_FALSE(meaning->font.Bold);

  // What the scroll handlers will write with.
  const TFont& left = form.GetCanvas()->Font;
  EXPECT_EQ(left.Size(), 10);
  EXPECT_FALSE(left.Bold);
  EXPECT_EQ(left.Color, clYellow);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Form4Legend,
    testing::Values(LegendCase{1, "y(k+1) = y(k) + (P/(100))*y(k) + u(k) = [1 + P/100]*y(k) + u(k)",
                               "y(k)[Kč]", "y(k + 1)[Kč]", ". . .    stav našeho účtu v roce k+1",
                               5},
                    LegendCase{2,
                               "y(k+1) = y(k) + b*y(k) - d*y(k) + u(k) = (1 + b - d)*y(k) + u(k)",
                               "y(k)", "y(k + 1)", ". . .    stav populace v ČR v roce k+1", 6},
                    LegendCase{3, "y(k+1) = y(k) - v(k) + u(k-2)", "y(k)[ks]", "y(k + 1)[ks]",
                               ". . .    počet výrobků daného druhu ve skladu v týdnu k+1", 5}));

// A null label or value means that row must stay undrawn; the 0 among the maxima belongs to such a
// row and is never compared.
struct SettingsCase {
  int mode;
  int maxima[5];
  const char* labels[5];
  const char* values[5];
};

class Form4Settings : public Form4Test, public testing::WithParamInterface<SettingsCase> {};

TEST_P(Form4Settings, ComputeShowsTheBarsOfTheMode) {
  const SettingsCase& c = GetParam();
  Start(c.mode);
  // From here the record holds only what the button click draws, so the missing legend texts below
  // show that stage 1 does not paint them.
  record.Clear();
  form.Button1Click();
  EXPECT_EQ(form.Stage, 1);
  EXPECT_TRUE(form.Button1->isHidden());
  EXPECT_TRUE(form.Graf1->isVisible());
  // Only the population mode has a fifth bar.
  const int count = c.mode == 2 ? 5 : 4;
  for (int bar = 1; bar <= 5; ++bar) {
    EXPECT_EQ(form.Bar(bar)->isVisible(), bar <= count) << bar;
    if (bar <= count) {
      EXPECT_EQ(form.Bar(bar)->Max(), c.maxima[bar - 1]) << bar;
    }
    const int row = 430 + 32 * (bar - 1);
    EXPECT_EQ(TextOrNone(50, row),
              c.labels[bar - 1] ? QString::fromUtf8(c.labels[bar - 1]) : QStringLiteral("<none>"))
        << bar;
    EXPECT_EQ(TextOrNone(500, row),
              c.values[bar - 1] ? QString::fromUtf8(c.values[bar - 1]) : QStringLiteral("<none>"))
        << bar;
  }
  EXPECT_EQ(TextOrNone(30, 400), QStringLiteral("Nastavení hodnot jednotlivých proměnných:"));
  EXPECT_EQ(TextOrNone(30, 150), QStringLiteral("<none>"));
  EXPECT_EQ(TextOrNone(50, 180), QStringLiteral("<none>"));
  // Nothing is computed before the first scroll.
  EXPECT_EQ(TextOrNone(50, 300), QStringLiteral("<none>"));
  EXPECT_TRUE(CurveIsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Form4Settings,
    testing::Values(SettingsCase{1,
                                 {100, 100, 70, 49, 0},
                                 {"Nastavení počátečního stavu účtu y(0)",
                                  "Nastavení ročního vkladu u",
                                  "Nastavení ročního úroku peněžního ústavu P",
                                  "Nastavení počtu let K, po kterých chceme výpočet", nullptr},
                                 {"0 [Kč]", "0 [Kč]", "1.0 [%]", "1", nullptr}},
                    SettingsCase{2,
                                 {100, 10, 10, 100, 49},
                                 {"Nastavení počátečního stavu populace y(0)",
                                  "Nastavení koeficientu roční porodnosti b",
                                  "Nastavení koeficientu roční úmrtnosti d",
                                  "Nastavení počtu imigrantů za rok u",
                                  "Nastavení počtu let K, po kterých chceme výpočet"},
                                 {"0", "0.00", "0.00", "0", "1"}},
                    SettingsCase{3,
                                 {1000, 100, 100, 49, 0},
                                 {"Nastavení počátečního stavu výrobků ve skladu y(0)",
                                  "Nastavení počtu vyrobených výrobků u v týdnu k",
                                  "Nastavení počtu expedovaných výrobků v",
                                  "Nastavení počtu týdnů K, po kterých chceme výpočet", nullptr},
                                 {"0 [ks]", "0 [ks]", "0 [ks]", "1", nullptr}}));

TEST_F(Form4Test, ScrollRedrawsValueResultAndChart) {
  Start(1);
  form.Button1Click();
  record.Clear();
  Scroll(1, 10);
  EXPECT_EQ(form.Params.InitialState, 1000);
  // The handler runs before the bar moves, then once more at the end of the scroll.
  const auto texts = record.Texts();
  // The value texts are expected at entries 0 and 2, so one other text is drawn between them. The
  // first still reads 0 because the handler ran before the bar had moved.
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, QStringLiteral("0 [Kč]"));
  EXPECT_EQ(texts[2].text, QStringLiteral("100 [Kč]"));
  const CanvasCall* value = TextAt(500, 430);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->text, QStringLiteral("1000 [Kč]"));
  EXPECT_EQ(value->font.Size(), 10);
  EXPECT_EQ(value->font.Color, clYellow);
  EXPECT_EQ(value->brush.Color, clBlack);
  // The value cell is cleared up to the buttons, not only to x = 560.
  const auto rects = record.Of(CanvasCall::Op::Rectangle);
  // The rectangle of the value cell is second from the end, so one more is drawn after it. Its
  // right edge at 745 stays clear of the button column, which starts at 752.
  ASSERT_GE(rects.size(), 2u);
  EXPECT_EQ(rects[rects.size() - 2].p1, QPoint(500, 430));
  EXPECT_EQ(rects[rects.size() - 2].p2, QPoint(745, 452));
  EXPECT_LT(rects[rects.size() - 2].p2.x(), form.Button1->x());
  EXPECT_EQ(rects[rects.size() - 2].pen.Color, clBlack);
  EXPECT_EQ(rects[rects.size() - 2].brush.Color, clBlack);

  EXPECT_EQ(TextOrNone(50, 300),
            QStringLiteral("V 1. roce je výsledný stav našeho účtu: 1010 [Kč]"));
  // The chart starts at y(0) = 1000; y(1) = 1010 at index 7, y(2) = 1020.1 at 14.
  const TGraf& g = *form.Graf1;
  // Samples are integers, so they are turned back into Kč through the unit, and one unit of
  // difference is allowed for rounding.
  const double unit = g.Units.yPerSample[0];
  EXPECT_NEAR(g.Data[0] * unit, 1000.0, unit);
  EXPECT_NEAR(g.Data[7] * unit, 1010.0, unit);
  EXPECT_NEAR(g.Data[14] * unit, 1020.1, unit);
  // Index 1 lies between the stems of steps 0 and 1 and must stay zero, or the chart would show a
  // state that does not exist.
  EXPECT_EQ(g.Data[1], 0);
  EXPECT_TRUE(g.ShowLine1);
  // The top label is the value of the full scale the stems are drawn with.
  const double fullScale = static_cast<double>(graf::FullScale(g.Data, true, false, false, g.YMaxChange()));
  EXPECT_FLOAT_EQ(g.MeritkoY(), static_cast<float>(fullScale * unit));
  // 1000 · 1.01⁵⁰ = 1644.6 under the round top 2000.
  EXPECT_FLOAT_EQ(g.MeritkoY(), 2000.0f);

  // The result line belongs to the state: a repaint draws it again.
  record.Clear();
  form.Repaint();
  EXPECT_EQ(TextOrNone(50, 300),
            QStringLiteral("V 1. roce je výsledný stav našeho účtu: 1010 [Kč]"));
  EXPECT_EQ(TextOrNone(500, 430), QStringLiteral("1000 [Kč]"));
}

TEST_F(Form4Test, PopulationCountsYearsOnTheFifthBar) {
  Start(2);
  form.Button1Click();
  // Bar 4 at 2 means 200 immigrants a year and bar 5 at 3 means four years. Births and deaths are
  // 0, so the result is 4 x 200 = 800.
  Scroll(4, 2);
  Scroll(5, 3);
  EXPECT_EQ(form.Params.InputPerStep, 200.0f);
  EXPECT_EQ(form.Params.StepCount, 4);
  EXPECT_EQ(TextOrNone(500, 558), QStringLiteral("4"));
  EXPECT_EQ(TextOrNone(50, 300), QStringLiteral("V 4. roce je výsledný stav populace: 800"));
}

TEST_F(Form4Test, ResultRowKeepsNoDigitsOfAnEarlierResult) {
  Start(2);
  form.Button1Click();
  // Going up to 1000 and back to 0 makes the second line three digits shorter, so leftover digits
  // would show right of its end.
  Scroll(4, 10);
  ASSERT_EQ(TextOrNone(50, 300), QStringLiteral("V 1. roce je výsledný stav populace: 1000"));
  Scroll(4, -10);
  const QString line = QStringLiteral("V 1. roce je výsledný stav populace: 0");
  ASSERT_EQ(TextOrNone(50, 300), line);
  Canvas& c = *form.GetCanvas();
  // TextWidth measures with the canvas's current font, so this relies on the result line having
  // been written in that font.
  const int end = 50 + c.TextWidth(line);
  // The scan starts one pixel past the text and stops at 430, short of the chart's left edge at
  // 440.
  for (int y = 300; y < 320; ++y)
    for (int x = end + 1; x < 430; ++x) ASSERT_EQ(c.Pixel(x, y), clBlack) << x << "," << y;
}

TEST_F(Form4Test, FallingStockIsLabelledWithItsLargestStem) {
  Start(3);
  form.Button1Click();
  Scroll(1, 10);  // y(0) = 100
  Scroll(3, 3);   // v = 30
  Scroll(4, 4);   // K = 5
  EXPECT_EQ(TextOrNone(50, 300),
            QStringLiteral("V 5. týdnu je výsledný stav výrobků na skladě: 0 [ks]"));
  const TGraf& g = *form.Graf1;
  // The last entry is 10 - 30 cut to 0, and the stock stays there because nothing is produced.
  const double stock[] = {100, 70, 40, 10, 0};
  for (int n = 0; n < 5; ++n)
    EXPECT_NEAR(g.Data[7 * n] * g.Units.yPerSample[0], stock[n], 1e-9) << n;
  EXPECT_FLOAT_EQ(g.MeritkoY(), 100.0f);

  // The chart paints on its own canvas and needs its own recorder, which is detached again before
  // this local goes away.
  CanvasRecord chart;
  form.Graf1->GetCanvas()->SetRecorder(&chart);
  form.Graf1->Repaint();
  form.Graf1->GetCanvas()->SetRecorder(nullptr);
  // The axis is labelled symmetrically, so the scale 100 has to appear with both signs although
  // the stock is never negative.
  EXPECT_NE(chart.FindText(QStringLiteral("100")), nullptr);
  EXPECT_NE(chart.FindText(QStringLiteral("-100")), nullptr);
  // Four stems, at x = 40 + 7 n, the first (y(0)) up to the top of the plot
  // and each at its share of it.
  int stems = 0;
  for (const auto& [from, to] : chart.Segments()) {
    // A stem is a vertical line that starts on the zero line at y = 136; any other segment of the
    // chart is skipped.
    if (from.x() != to.x() || from.y() != 136) continue;
    ++stems;
    ASSERT_EQ((from.x() - 40) % 7, 0) << from.x();
    const int n = (from.x() - 40) / 7;
    ASSERT_LT(n, 4);
    // A full stem is 116 pixels high, so the 70 pieces of week 1 take about 81. One pixel is
    // allowed for rounding.
    EXPECT_NEAR(136 - to.y(), 116 * stock[n] / 100.0, 1.0) << n;
  }
  // Weeks with an empty store draw no stem, so only the four positive states count.
  EXPECT_EQ(stems, 4);
}

struct AxisCase {
  int mode;
  const char* caption;
};

class Form4Axis : public Form4Test, public testing::WithParamInterface<AxisCase> {};

TEST_P(Form4Axis, TimeAxisCountsTheStepsOfTheModel) {
  Start(GetParam().mode);
  form.Button1Click();
  const TGraf& g = *form.Graf1;
  EXPECT_EQ(g.PopisX(), QString::fromUtf8(GetParam().caption));
  // One bar has to move before the scale is checked, because the chart gets its computed scale
  // from a scroll.
  Scroll(1, 3);
  // The stems stand at x = 40 + 7 n, so the right end of the axis (x = W - 40)
  // is step (W - 80) / 7.
  const int width = graf::SnapWidth(g.width());
  EXPECT_NEAR(g.MeritkoX(), (width - 80) / 7.0, 1e-4);
  EXPECT_NEAR(g.Units.Abscissa(7 * 30), 30.0, 1e-9);
  EXPECT_FLOAT_EQ(g.MeritkoX(), static_cast<float>(g.Units.Abscissa(width - 80)));
}

INSTANTIATE_TEST_SUITE_P(Modes, Form4Axis,
                         testing::Values(AxisCase{1, "roky"}, AxisCase{2, "roky"},
                                         AxisCase{3, "týdny"}));

TEST_F(Form4Test, WarehouseChartShowsTheDelay) {
  Start(3);
  form.Button1Click();
  Scroll(1, 10);  // y(0) = 100
  Scroll(2, 5);   // u = 50
  Scroll(3, 3);   // v = 30
  Scroll(4, 2);   // K = 3
  // Week 3 receives the first delivery: 40 - 30 + 50 = 60.
  EXPECT_EQ(TextOrNone(50, 300),
            QStringLiteral("V 3. týdnu je výsledný stav výrobků na skladě: 60 [ks]"));
  const TGraf& g = *form.Graf1;
  const double stock[] = {100, 70, 40, 60, 80};
  for (int n = 0; n < 5; ++n) {
    // This reads the stored integer sample; the next check asks for the state behind it, which
    // does not pass through rounding and can be compared as a double.
    EXPECT_NEAR(g.Data[7 * n] * g.Units.yPerSample[0], stock[n], 1e-6) << n;
    EXPECT_DOUBLE_EQ(g.Units.trueValue(0, 7 * n), stock[n]) << n;
  }
}

// "Uložit data jako CSV…" on the warehouse chart: a row per week 0..50, the
// week itself and the stock then, exactly as a plain recurrence gives it;
// the columns named by what they hold.
TEST_F(Form4Test, TheChartsCsvHoldsTheStockOfEveryWeek) {
  Start(3);
  form.Button1Click();
  Scroll(1, 10);  // y(0) = 100
  Scroll(2, 9);   // u = 90
  Scroll(3, 7);   // v = 70
  Scroll(4, 49);  // K = 50
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("sklad.csv"));
  // The callback stands in for the save dialog and returns the path at once, so the test does not
  // wait for a user.
  SetSaveFileAsker([&](QWidget*, const QString&, const QString&, const QString&) { return file; });
  const bool saved = SaveChartCsv(*form.Graf1);
  // Reset before the assertion below, which may leave the test early. The callback refers to a
  // local path and must not outlive it.
  SetSaveFileAsker({});
  ASSERT_TRUE(saved);
  QFile csv(file);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  // Skipping empty parts drops the piece after a final line break, which leaves one header and 51
  // weeks.
  const QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1 + 51);
  EXPECT_EQ(lines[0], QStringLiteral("týden,stav skladu [ks]"));
  // y(k+1) = y(k) - v + u(k-2), nothing produced before week 0, never below empty.
  std::vector<double> stock{100};
  // The weeks run 100, 30, 0 (cut from -40), then 20, 40 and so on, so week 50 holds 48 x 20 =
  // 960.
  for (int k = 0; k < 50; ++k)
    stock.push_back(std::max(0.0, stock.back() - 70 + (k >= 2 ? 90 : 0)));
  // The store runs empty before the first delivery, then fills by 20 a week.
  EXPECT_EQ(stock[2], 0.0);
  EXPECT_EQ(stock[50], 20.0 * 48);
  for (int k = 0; k <= 50; ++k) {
    const QStringList f = lines[1 + k].split(QLatin1Char(','));
    ASSERT_EQ(f.size(), 2) << k;
    EXPECT_EQ(f[0], QString::number(k));
    // The states are whole numbers, which a double holds exactly, so no tolerance is needed.
    EXPECT_EQ(f[1].toDouble(), stock[k]) << k;
  }
}

TEST_F(Form4Test, ShorterValueLeavesNoDigitsOfTheLongerOne) {
  Start(1);
  form.Button1Click();
  // One step back from 10000 to 9900 loses a digit, which makes the new text narrower than the one
  // it replaces.
  Scroll(1, 100);  // 10000 [Kč]
  Scroll(1, -1);   // 9900 [Kč]
  const QString value = QStringLiteral("9900 [Kč]");
  ASSERT_EQ(TextOrNone(500, 430), value);
  Canvas& c = *form.GetCanvas();
  const int end = 500 + c.TextWidth(value);
  for (int y = 430; y < 452; ++y)
    for (int x = end + 1; x < form.Button1->x(); ++x)
      ASSERT_EQ(c.Pixel(x, y), clBlack) << x << "," << y;
}

TEST_F(Form4Test, LongestResultLineEndsBeforeTheChart) {
  // Every bar at its maximum gives the most digits each mode can print.
  for (int mode = 1; mode <= 3; ++mode) {
    SCOPED_TRACE(mode);
    Start(mode);
    form.Button1Click();
    // Each bar set just below its end, then one step as a click gives it.
    for (int bar = 1; bar <= DifferenceBarCount(mode); ++bar) {
      // Shipments only lower the stock, so this bar stays at 0. The other bars then give 10000 +
      // 48 x 1000 = 58000.
      if (mode == 3 && bar == 3) continue;
      // Stopping one short leaves room for a real slider step, so the scroll handler runs with the
      // bar ending at its maximum.
      form.Bar(bar)->SetPosition(DifferenceBarMaximum(mode, bar) - 1);
      Scroll(bar, 1);
    }
    ASSERT_EQ(form.Params.StepCount, 50);
    const int end = 50 + form.GetCanvas()->TextWidth(form.ResultLine);
    EXPECT_LT(end, 430) << form.ResultLine.toStdString();
    // The same form serves all three modes, so it is closed before Start opens it with the next
    // one.
    form.Close();
  }
}

TEST_F(Form4Test, RepaintsKeepEverythingTheStageShows) {
  for (int mode = 1; mode <= 3; ++mode) {
    SCOPED_TRACE(mode);
    Start(mode);
    form.Button1Click();
    Scroll(1, 37);
    Scroll(2, 4);
    Scroll(4, 11);
    ASSERT_FALSE(form.ResultLine.isEmpty());
    // Guards the comparison that follows: a blank picture would also survive repainting unchanged,
    // so the result line has to be there first.
    ASSERT_GT(Ink(Picture(form), QRect(50, 300, 380, 20)), 100) << "the picture holds the result line";
    ExpectRepaintsKeep(form, *form.Graf1, "computed");
    form.Close();
  }
}

TEST_F(Form4Test, BackFromSettingsResetsAndKeepsTheChartScale) {
  Start(1);
  form.Button1Click();
  Scroll(1, 10);
  Scroll(3, 5);
  // Remembered before going back, because returning to stage 0 empties the samples and parameters
  // but leaves the vertical scale and ShowLine1 alone.
  const float scale = form.Graf1->MeritkoY();
  form.Button2Click();
  EXPECT_TRUE(form.isVisible());
  ExpectStageZero();
  EXPECT_TRUE(CurveIsEmpty());
  EXPECT_EQ(form.Graf1->MeritkoY(), scale);
  EXPECT_TRUE(form.Graf1->ShowLine1);
  EXPECT_EQ(TextOrNone(30, 150), QStringLiteral("Význam jednotlivých proměnných v rovnici:"));
}

TEST_F(Form4Test, BackFromTheLegendClosesTheWindow) {
  Start(1);
  form.Button1Click();
  Scroll(2, 4);
  // The first click only returns to stage 0; the second, from there, closes the window. Closing is
  // what sets the scale to 0, unlike the step back alone.
  form.Button2Click();
  form.Button2Click();
  EXPECT_FALSE(form.isVisible());
  ExpectStageZero();
  EXPECT_EQ(form.Graf1->MeritkoY(), 0.0f);
}

TEST_F(Form4Test, ClosingFromSettingsThenAnotherModeShowsAnEmptyChart) {
  Start(1);
  form.Button1Click();
  Scroll(1, 50);
  Scroll(4, 9);
  ASSERT_FALSE(CurveIsEmpty());
  // Closes straight from stage 1 without the back button, so the close itself must do the whole
  // reset.
  CloseBox();
  EXPECT_FALSE(form.isVisible());
  ExpectStageZero();
  EXPECT_TRUE(CurveIsEmpty());
  EXPECT_EQ(form.Graf1->MeritkoY(), 0.0f);

  // The same form object is reused, so anything kept from the savings run would show up here.
  Start(3);
  EXPECT_EQ(TextOrNone(290, 30), QString::fromUtf8(kCaptions[2]));
  record.Clear();
  form.Button1Click();
  EXPECT_TRUE(form.Graf1->isVisible());
  EXPECT_TRUE(CurveIsEmpty());
  // The first bar allows 1000 here against 100 in mode 1, which proves the limits were set anew.
  EXPECT_EQ(form.ScrollBar1->Max(), 1000);
  EXPECT_EQ(form.ScrollBar4->Max(), 49);
  // Row 526 is 430 + 3 x 32, the fourth bar; its position 0 stands for one week.
  EXPECT_EQ(TextOrNone(500, 526), QStringLiteral("1"));
  EXPECT_EQ(TextOrNone(50, 300), QStringLiteral("<none>"));
}

TEST_F(Form4Test, NotSetUpComputesNothing) {
  form.Open();
  ProcessEvents();
  // Open was called without a mode, so the click has no model to show and must leave the form at
  // stage 0 with the chart hidden.
  form.Button1Click();
  EXPECT_EQ(form.Stage, 0);
  EXPECT_TRUE(form.Graf1->isHidden());
}

}  // namespace
}  // namespace orvel
