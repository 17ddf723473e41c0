/*
 * Drives the two sampling windows, TForm7 for periodic and TForm13 for non-periodic signals, as a
 * user would, and checks what they then hold and draw. A test opens the form through the shared
 * fixture, picks an overview chart by a mouse click or by calling its click handler, moves the
 * scroll bars in single steps, and reads back the public state, the samples of curve 1 and the
 * calls recorded on a canvas. A recorder is attached just before the action under test, or cleared
 * there, so that the record holds the drawing of that action. The expected samples follow from
 * index 420 being the end of the time axis, with values stored in thousandths for TForm7 and in
 * hundredths for TForm13. The two forms differ in what Back and the close box reset, and the later
 * tests of each form pin that down.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QTest>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "round_top.h"
#include "chart_export.h"
#include "nonperiodic_sampling_window.h"
#include "periodic_sampling_window.h"
#include "gallery.h"

using namespace orvel;

namespace {

// Delivers the close event straight to the widget, so its handling has finished when this returns.
// sendEvent does not take ownership, which is why the event can live on the stack.
void CloseBox(QWidget* w) {
  QCloseEvent e;
  QApplication::sendEvent(w, &e);
}

// Sends one user action per step instead of setting the position, so the window reacts as it does
// to a user. Bars count from 0: nine steps from there end at position 9, which stands for 1.0 s.
void StepUp(ScrollBar* bar, int steps = 1) {
  for (int i = 0; i < steps; ++i) bar->UserAction(QAbstractSlider::SliderSingleStepAdd);
}

// Indices 0..420 of curve 1 that hold a non-zero sample: the stems drawn.
std::vector<int> Stems(const TGraf* chart) {
  // A sample of 0 cannot be told from an index without a stem, so the counts expected from this
  // are the sampling instants less those where the signal is 0.
  std::vector<int> out;
  for (int i = 0; i <= 420; ++i)
    if (chart->Data[i] != 0) out.push_back(i);
  return out;
}

bool AllZero(const TGraf* chart) {
  for (int i = 0; i <= 420; ++i)
    if (chart->Data[i] != 0) return false;
  return true;
}

TFont Font10(bool bold) {
  TFont f;
  f.SetSize(10);
  f.Color = clYellow;
  f.Bold = bold;
  return f;
}

// The ASSERT leaves this helper, not the calling test, so a missing text is reported and the test
// goes on with its next check. The black brush is the background behind the letters and has to
// match the black window.
void ExpectText(const CanvasRecord& rec, const QString& text, QPoint at, const TFont& font) {
  const CanvasCall* call = rec.FindText(text);
  ASSERT_NE(call, nullptr) << text.toStdString();
  EXPECT_EQ(call->p1, at) << text.toStdString();
  EXPECT_EQ(call->font.Height, font.Height) << text.toStdString();
  EXPECT_EQ(call->font.Color, font.Color) << text.toStdString();
  EXPECT_EQ(call->font.Bold, font.Bold) << text.toStdString();
  EXPECT_EQ(call->brush.Color, clBlack) << text.toStdString();
}

// Looks for the erasing of an old value: pen and brush are both black, the colour of the window.
// It accepts a match anywhere in the record, so it does not prove that the erasing came before the
// new text.
bool HasRectangle(const CanvasRecord& rec, QPoint a, QPoint b) {
  for (const CanvasCall& c : rec.Of(CanvasCall::Op::Rectangle))
    if (c.p1 == a && c.p2 == b && c.brush.Color == clBlack && c.pen.Color == clBlack) return true;
  return false;
}

void ExpectChartLooks(const TGraf* g, const char* popisX, const char* popisY, float meritkoY) {
  EXPECT_EQ(g->BarvaPozadi(), cl3DLight);
  EXPECT_EQ(g->BarvaCary1(), clRed);
  EXPECT_EQ(g->BarvaCary2(), clBlue);
  EXPECT_EQ(g->BarvaCary3(), clYellow);
  EXPECT_EQ(g->PopisX(), QString::fromUtf8(popisX));
  EXPECT_EQ(g->PopisY(), QString::fromUtf8(popisY));
  EXPECT_EQ(g->MeritkoY(), meritkoY);
  EXPECT_EQ(g->TypOs(), 1);
}

// The four overview charts: their places, common looks and titles.
void ExpectOverviewCharts(const std::array<TGraf*, 4>& charts,
                          const std::array<const char*, 4>& titles, const char* popisX,
                          const char* popisY, float meritkoX, float meritkoY) {
  // Row by row, in the order of the charts and titles arrays; the three are matched by index.
  const QPoint places[4] = {{144, 64}, {480, 64}, {144, 280}, {480, 280}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(titles[k]);
    const TGraf* g = charts[k];
    EXPECT_EQ(g->geometry(), QRect(places[k], QSize(275, 177)));
    ExpectChartLooks(g, popisX, popisY, meritkoY);
    EXPECT_EQ(g->MeritkoX(), meritkoX);
    EXPECT_EQ(g->YMaxChange(), 0);
    // Zeros are values of the signal, drawn like any other.
    EXPECT_FALSE(g->ZeroPoints());
    EXPECT_FALSE(g->CarovyGraf());
    EXPECT_EQ(g->NazevGrafu(), QString::fromUtf8(titles[k]));
  }
}

void ExpectButtons(QPushButton* back, int backLeft, QPushButton* close) {
  EXPECT_EQ(back->text(), QStringLiteral("Zpět"));
  EXPECT_EQ(back->geometry(), QRect(backLeft, 512, 129, 49));
  EXPECT_EQ(close->text(), QStringLiteral("Zavřít"));
  EXPECT_EQ(close->geometry(), QRect(624, 512, 129, 49));
  TFont f;
  f.SetSize(10);
  EXPECT_EQ(back->font(), ToQFont(f));
  EXPECT_EQ(close->font(), ToQFont(f));
}

// GoogleTest builds a new fixture for each test, so each starts with a newly constructed form.
// Inside one test the same form is reopened, which is what lets the tests see state that survives
// closing.
template <typename Form>
class WindowTest : public ::testing::Test {
 protected:
  // Pending events are handled before the test goes on, so a recorder attached afterwards does not
  // pick up drawing left over from opening.
  void Open() {
    w.Open();
    ProcessEvents();
  }
  void TearDown() override {
    // rec is declared after w and therefore destroyed before it. Detaching here keeps the form's
    // canvas from holding a pointer to a dead record.
    w.GetCanvas()->SetRecorder(nullptr);
    if (w.isVisible()) w.Close();
  }
  Form w;
  CanvasRecord rec;
};

using Form7Test = WindowTest<TForm7>;
using Form13Test = WindowTest<TForm13>;

}  // namespace

// ---- TForm7: periodic signals ----

TEST_F(Form7Test, DesignValues) {
  EXPECT_EQ(w.Caption(), QStringLiteral("Diskrétní signály – periodické"));
  EXPECT_EQ(w.size(), QSize(900, 600));
  EXPECT_EQ(w.Color(), clBlack);
  ExpectOverviewCharts(
      {w.Graf1, w.Graf2, w.Graf5, w.Graf6},
      {"Sinusový signál", "Kosinusový signál", "Obdélníkový signál", "Pilový signál"}, "t [s]",
      "C [-]", static_cast<float>(kOverviewAxis), 1.0f);
  EXPECT_EQ(w.Graf7->geometry(), QRect(208, 40, 500, 345));
  ExpectChartLooks(w.Graf7, "t [s]", "C [-]", 1.0f);
  EXPECT_TRUE(w.Graf7->CarovyGraf());
  EXPECT_TRUE(w.Graf7->NazevGrafu().isEmpty());
  ExpectButtons(w.Button1, 152, w.Button2);
  // T 5.0 s and Ts 0.1 s.
  const std::tuple<ScrollBar*, int, int> bars[] = {{w.ScrollBar2, 424, 49}, {w.ScrollBar3, 448, 0}};
  // Position p stands for (p + 1) / 10 seconds: 49 gives 5.0 s, 0 gives 0.1 s and the maximum 99
  // gives 10.0 s.
  for (const auto& [bar, top, position] : bars) {
    EXPECT_EQ(bar->geometry(), QRect(400, top, 97, 17));
    EXPECT_EQ(bar->Min(), 0);
    EXPECT_EQ(bar->Max(), 99);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 10);
    EXPECT_EQ(bar->Position(), position);
  }
  EXPECT_EQ(w.Stage, 0);
  EXPECT_EQ(w.Selection, 0);
  EXPECT_EQ(w.SignalPeriod, 5.0f);
  EXPECT_EQ(w.SamplingPeriod, 0.1f);

  // Visibility is checked after opening because a child of a hidden window reports isVisible() as
  // false whatever its own setting.
  Open();
  for (TGraf* g : {w.Graf1, w.Graf2, w.Graf5, w.Graf6}) EXPECT_TRUE(g->isVisible());
  EXPECT_FALSE(w.Graf7->isVisible());
  EXPECT_FALSE(w.ScrollBar2->isVisible());
  EXPECT_FALSE(w.ScrollBar3->isVisible());
}

TEST_F(Form7Test, OverviewPaintWritesTheFourSignals) {
  Open();
  w.GetCanvas()->SetRecorder(&rec);
  w.Repaint();
  ExpectText(rec, QStringLiteral("Výběr signálu pro testování vzorkování"), {315, 10},
             Font10(true));
  // The heading's bold is set back.
  EXPECT_FALSE(w.GetCanvas()->Font.Bold);
  for (TGraf* g : {w.Graf1, w.Graf2, w.Graf5, w.Graf6}) EXPECT_TRUE(g->ShowLine1);
  // Every index up to 420 holds the signal in thousandths: one sine and
  // cosine period, two rectangle periods, four sawtooth ramps.
  EXPECT_EQ(w.Graf1->Data[105], 1000);
  // Index 315 is three quarters of 420, where the sine is -1; index 105 above is the first
  // quarter, where it is 1.
  EXPECT_EQ(w.Graf1->Data[315], -1000);
  EXPECT_EQ(w.Graf2->Data[0], 1000);
  EXPECT_EQ(w.Graf2->Data[420], 1000);
  // Two periods over 420 indices make 210 each, so the high half is 0..104 and the jump falls on
  // 105. Index 420 starts a third period and is high again.
  EXPECT_EQ(w.Graf5->Data[104], 1000);
  EXPECT_EQ(w.Graf5->Data[105], -1000);
  EXPECT_EQ(w.Graf5->Data[420], 1000);
  // A ramp takes 105 indices, so its last sample is 104/105, stored as 990, and index 105 starts
  // the next ramp at 0.
  EXPECT_EQ(w.Graf6->Data[104], std::lround(1000.0 * 104 / 105));
  EXPECT_EQ(w.Graf6->Data[105], 0);
  // The top label is the round number over the largest sample the chart holds (0.99).
  EXPECT_FLOAT_EQ(w.Graf1->MeritkoY(), 1.0f);
  EXPECT_FLOAT_EQ(w.Graf6->MeritkoY(), 1.0f);
  EXPECT_EQ(w.Graf6->YMaxChange(), 1000);
  for (TGraf* g : {w.Graf1, w.Graf2, w.Graf5, w.Graf6}) {
    ASSERT_TRUE(g->Units.Declared());
    EXPECT_NEAR(g->Units.Abscissa(420), g->MeritkoX(), 1e-6);
    // Samples are rounded to whole thousandths, so scaled back they may miss the exact value by at
    // most half of one, 0.0005.
    for (int i = 0; i <= 420; ++i)
      ASSERT_NEAR(g->Data[i] * g->Units.yPerSample[0], g->Units.trueValue(0, i), 0.0005) << i;
  }
}

TEST_F(Form7Test, ClickOnAChartOpensTheSamplingView) {
  Open();
  w.GetCanvas()->SetRecorder(&rec);
  // A real mouse event checks that the chart is connected to its handler, which the tests calling
  // Graf6Click() and the like directly do not.
  QTest::mouseClick(w.Graf1, Qt::LeftButton);
  EXPECT_EQ(w.Stage, 1);
  EXPECT_EQ(w.Selection, 1);
  for (TGraf* g : {w.Graf1, w.Graf2, w.Graf5, w.Graf6}) EXPECT_FALSE(g->isVisible());
  EXPECT_TRUE(w.Graf7->isVisible());
  EXPECT_TRUE(w.ScrollBar2->isVisible());
  EXPECT_TRUE(w.ScrollBar3->isVisible());

  const TFont f = Font10(false);
  ExpectText(rec, QStringLiteral("Zadej periodu signálu T"), {200, 424}, f);
  ExpectText(rec, QStringLiteral("5.0[s]"), {510, 424}, f);
  ExpectText(rec, QStringLiteral("Zadej vzorkovací periodu T"), {200, 448}, f);
  ExpectText(rec, QStringLiteral("0.1[s]"), {510, 448}, f);
  ExpectText(rec, QStringLiteral("Vzorkovací frekvence f"), {200, 472}, f);
  ExpectText(rec, QStringLiteral("= "), {352, 472}, f);
  ExpectText(rec, QStringLiteral("10.0[Hz]"), {360, 472}, f);
  std::vector<QPoint> subscripts;
  // Both subscripts have the same text, so their positions are collected from the whole record
  // instead of looking up a single call.
  for (const CanvasCall& c : rec.Texts())
    if (c.text == QStringLiteral("vz")) subscripts.push_back(c.p1);
  // Each subscript right after the letter its prompt ends with, 3 rows lower.
  Canvas* canvas = w.GetCanvas();
  // TextWidth measures with the canvas's current font, so the font of the prompts has to be set
  // before their ends are computed.
  canvas->Font = f;
  const int afterT = 200 + canvas->TextWidth(QStringLiteral("Zadej vzorkovací periodu T"));
  const int afterF = 200 + canvas->TextWidth(QStringLiteral("Vzorkovací frekvence f"));
  EXPECT_EQ(subscripts, (std::vector<QPoint>{{afterT + 1, 451}, {afterF + 1, 475}}));
  EXPECT_LT(afterF + 1 + canvas->TextWidth(QStringLiteral("vz")), 352) << "into the \"= \"";

  // A stem every 0.1 s from 0 to 5 s; the sine is 0 at 0, 2.5 and 5 s.
  const std::vector<int> stems = Stems(w.Graf7);
  // 5 s at 0.1 s gives 51 samples, 8.4 indices apart. The three zeros, k = 0, 25 and 50, drop out
  // and leave 48, from k = 1 at 8.4 (index 8) to k = 49 at 411.6 (index 412).
  ASSERT_EQ(stems.size(), 48u);
  EXPECT_EQ(stems.front(), 8);
  EXPECT_EQ(stems.back(), 412);
  EXPECT_EQ(w.Graf7->Data[8], std::lround(1000 * std::sin(2 * std::numbers::pi / 50)));
  EXPECT_EQ(w.Graf7->YMaxChange(), 1000);
  EXPECT_FLOAT_EQ(w.Graf7->MeritkoY(), 1.0f);
  // The X axis spans the one signal period of 5 s.
  EXPECT_EQ(w.Graf7->MeritkoX(), 5.0f);
  EXPECT_TRUE(w.Graf7->ShowLine1);
}

TEST_F(Form7Test, EachChartChoosesItsSignal) {
  Open();
  const std::tuple<TGraf*, int, std::int32_t, size_t> cases[] = {
      // Stems at 0, 0.1, ... s over one, one, two and four periods of 5 s;
      // the sine is 0 at three of them, the sawtooth at the start of each ramp.
      {w.Graf1, 1, 1000, 48}, {w.Graf2, 2, 1000, 51}, {w.Graf5, 5, 1000, 101},
      {w.Graf6, 6, 1000, 196}};
  // The cosine keeps all 51 samples because its zeros at 1.25 and 3.75 s fall between two of them.
  // The rectangle is never 0, so 10 s give 101. The sawtooth has 201 over 20 s, less the five at
  // 0, 5, 10, 15 and 20 s.
  for (const auto& [chart, selection, yMax, stems] : cases) {
    SCOPED_TRACE(selection);
    QTest::mouseClick(chart, Qt::LeftButton);
    EXPECT_EQ(w.Selection, selection);
    EXPECT_EQ(w.Graf7->YMaxChange(), yMax);
    EXPECT_EQ(Stems(w.Graf7).size(), stems);
    // Back returns to the overview, where the charts are visible again for the next click.
    w.Button1Click();
  }
}

TEST_F(Form7Test, PeriodBarsRedrawTheirValuesAndResample) {
  Open();
  w.Graf6Click();
  w.GetCanvas()->SetRecorder(&rec);
  StepUp(w.ScrollBar2);
  // The handler ran with the old position, then with the new one at the end of the scroll.
  EXPECT_EQ(w.ScrollBar2->Position(), 50);
  // Compared with the model's own conversion, so the floats can be required to be equal exactly.
  EXPECT_EQ(w.SignalPeriod, PeriodFromPosition(50));
  EXPECT_TRUE(HasRectangle(rec, {510, 424}, {570, 444}));
  ASSERT_FALSE(rec.Texts().empty());
  // The last text counts, since it is the one left on the screen; the earlier run of the handler
  // may have written the old value.
  EXPECT_EQ(rec.Texts().back().text, QStringLiteral("5.1[s]"));
  EXPECT_EQ(rec.Texts().back().p1, QPoint(510, 424));
  // Four ramps of T = 5.1 s.
  EXPECT_FLOAT_EQ(w.Graf7->MeritkoX(), 20.4f);

  rec.Clear();
  StepUp(w.ScrollBar3);  // Ts 0.2 s over 20.4 s
  EXPECT_EQ(w.SamplingPeriod, PeriodFromPosition(1));
  EXPECT_TRUE(HasRectangle(rec, {510, 448}, {570, 468}));
  // A new sampling period changes the frequency too, so both fields are erased. They are rewritten
  // in that order, period then frequency, which is why the checks below read the last two texts: 1
  // / 0.2 s is 5.0 Hz.
  EXPECT_TRUE(HasRectangle(rec, {360, 472}, {430, 492}));
  const auto texts = rec.Texts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[texts.size() - 2].text, QStringLiteral("0.2[s]"));
  EXPECT_EQ(texts[texts.size() - 2].p1, QPoint(510, 448));
  EXPECT_EQ(texts.back().text, QStringLiteral("5.0[Hz]"));
  EXPECT_EQ(texts.back().p1, QPoint(360, 472));
  EXPECT_EQ(texts.back().font.Color, clYellow);
  // 103 stems; the ramps start (at 0) at 0, 10.2 and 20.4 s.
  const std::vector<int> stems = Stems(w.Graf7);
  ASSERT_FALSE(stems.empty());
  EXPECT_EQ(stems.front(), 4);  // 0.2 s of 20.4 s over 420 indices: 4.1
  // The ramps that start at 5.1 and 15.3 s lie halfway between two samples (k = 25.5 and 76.5), so
  // they give no zero. Just three of the 103 samples are lost: k = 0, 51 and 102.
  EXPECT_EQ(stems.size(), 100u);
}

TEST_F(Form7Test, StemsAreDrawnInTheSamplingChart) {
  Open();
  w.Graf5Click();
  // This is the chart's own canvas, not the form's, because the stems are drawn there.
  w.Graf7->GetCanvas()->SetRecorder(&rec);
  w.Graf7->Repaint();
  // Rectangle: 101 stems of +-1 at full scale 1 reach row 20 or 324 from the axis at 172.
  int upStems = 0, downStems = 0;
  for (const auto& [from, to] : rec.Segments()) {
    // A stem is a vertical segment that begins on the axis row; grid lines, ticks and other
    // segments are skipped.
    if (from.x() != to.x() || from.y() != 172) continue;
    if (to.y() == 20) ++upStems;
    if (to.y() == 324) ++downStems;
  }
  EXPECT_EQ(upStems + downStems, 101);
  // 25 samples in each of the two high halves and one at 10 s make 51, which leaves 50 pointing
  // down. The samples at 2.5 and 7.5 s sit on the jump and already count as low.
  EXPECT_EQ(upStems, 51);  // 0 .. 2.4 s, 5.0 .. 7.4 s and 10 s
  // Two periods of 5 s: the time axis ends at 10 s.
  for (const char* label : {"2.0", "4.0", "6.0", "8.0", "10.0"})
    EXPECT_NE(rec.FindText(QString::fromLatin1(label)), nullptr) << label;
  // TearDown detaches the recorder from the form's canvas but not from this one, so it has to be
  // done here before rec is destroyed.
  w.Graf7->GetCanvas()->SetRecorder(nullptr);
}

// Back from the sampling view leads to the overview and leaves the bars and periods as they are.
// The cosine is chosen afterwards because it is 1 at t = 0, so its first stem can be seen at index
// 0.
TEST_F(Form7Test, BackFromTheSamplingViewKeepsThePeriods) {
  Open();
  w.Graf1Click();
  StepUp(w.ScrollBar3, 4);
  w.Button1Click();
  EXPECT_EQ(w.Stage, 0);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.Graf1->isVisible());
  EXPECT_FALSE(w.Graf7->isVisible());
  EXPECT_FALSE(w.ScrollBar2->isVisible());
  EXPECT_FALSE(w.ScrollBar3->isVisible());
  w.Graf2Click();
  EXPECT_EQ(w.SamplingPeriod, PeriodFromPosition(4));
  EXPECT_EQ(w.ScrollBar3->Position(), 4);
  // Ts 0.5 s: the second stem at 0.5 s of 5 s.
  ASSERT_GE(Stems(w.Graf7).size(), 2u);
  EXPECT_EQ(Stems(w.Graf7)[0], 0);
  // 0.5 s of 5 s over 420 indices is index 42.
  EXPECT_EQ(Stems(w.Graf7)[1], 42);
}

// The same form is reopened for each way of closing, so a reset that one pass leaves out would
// also show in the next.
TEST_F(Form7Test, EveryWayOfClosingResets) {
  enum Way { BackInOverview, CloseButton, CloseBoxInSampling };
  for (Way way : {BackInOverview, CloseButton, CloseBoxInSampling}) {
    SCOPED_TRACE(way);
    Open();
    w.Graf6Click();
    StepUp(w.ScrollBar2, 3);
    // Two presses are needed: the first goes back to the overview, the second closes the window.
    if (way == BackInOverview) {
      w.Button1Click();
      w.Button1Click();
    } else if (way == CloseButton) {
      w.Button2Click();
    } else {
      CloseBox(&w);
    }
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Stage, 0);
    EXPECT_EQ(w.Selection, 0);
    // Back to the start-up periods, each bar where its value lies.
    EXPECT_EQ(w.SignalPeriod, 5.0f);
    EXPECT_EQ(w.SamplingPeriod, 0.1f);
    EXPECT_EQ(w.ScrollBar2->Position(), 49);
    EXPECT_EQ(w.ScrollBar3->Position(), 0);
    // The window is closed here, so isVisible() would be false for each child. isVisibleTo() tells
    // whether the child would show if the window did.
    EXPECT_FALSE(w.ScrollBar2->isVisibleTo(&w));
    EXPECT_FALSE(w.ScrollBar3->isVisibleTo(&w));
    EXPECT_FALSE(w.Graf7->isVisibleTo(&w));
    EXPECT_TRUE(w.Graf1->isVisibleTo(&w));
    EXPECT_TRUE(AllZero(w.Graf7));
  }
}

TEST_F(Form7Test, ReopenedWindowShowsTheStartUpStems) {
  enum Way { CloseButton, CloseWithTheBox };
  for (Way way : {CloseButton, CloseWithTheBox}) {
    SCOPED_TRACE(way);
    Open();
    w.Graf6Click();
    // Moves T to position 56 (5.7 s), and the next line moves Ts to position 30 (3.1 s), so that
    // start-up values seen after reopening can come only from a reset.
    StepUp(w.ScrollBar2, 7);
    StepUp(w.ScrollBar3, 30);
    if (way == CloseButton)
      w.Button2Click();
    else
      CloseBox(&w);
    Open();
    EXPECT_EQ(w.Stage, 0);
    EXPECT_TRUE(w.Graf1->isVisible());
    w.GetCanvas()->SetRecorder(&rec);
    // Drops the calls recorded in the previous pass, whose texts would otherwise satisfy the
    // checks below.
    rec.Clear();
    w.Graf2Click();
    ExpectText(rec, QStringLiteral("5.0[s]"), {510, 424}, Font10(false));
    ExpectText(rec, QStringLiteral("0.1[s]"), {510, 448}, Font10(false));
    ExpectText(rec, QStringLiteral("10.0[Hz]"), {360, 472}, Font10(false));
    // The cosine every 0.1 s over its 5 s period: 51 stems, none of them 0.
    const std::vector<int> stems = Stems(w.Graf7);
    ASSERT_EQ(stems.size(), 51u);
    EXPECT_EQ(stems.front(), 0);
    EXPECT_EQ(stems.back(), 420);
    EXPECT_EQ(w.Graf7->Data[0], 1000);
    // The next step of the T bar goes on from the start-up value.
    StepUp(w.ScrollBar2);
    // Shows that the bar was reset together with the value: from the old position 56 the step
    // would have given 5.8 s.
    EXPECT_FLOAT_EQ(w.SignalPeriod, 5.1f);
    w.GetCanvas()->SetRecorder(nullptr);
    w.Close();
  }
}

// ---- TForm13: non-periodic signals ----

TEST_F(Form13Test, DesignValues) {
  EXPECT_EQ(w.Caption(), QStringLiteral("Diskrétní signály – neperiodické"));
  EXPECT_EQ(w.size(), QSize(900, 600));
  EXPECT_EQ(w.Color(), clBlack);
  ExpectOverviewCharts({w.Graf1, w.Graf2, w.Graf3, w.Graf4},
                       {"Lineárně rostoucí signál", "Lineárně klesající signál",
                        "Exponenciálně rostoucí signál", "Exponenciálně klesající signál"},
                       "t [s]", "C [-]", 20.0f, 10.0f);
  EXPECT_EQ(w.Graf5->geometry(), QRect(208, 40, 500, 345));
  ExpectChartLooks(w.Graf5, "t [s]", "C [-]", 10.0f);
  EXPECT_EQ(w.Graf5->MeritkoX(), 20.0f);
  EXPECT_TRUE(w.Graf5->CarovyGraf());
  EXPECT_EQ(w.Graf5->NazevGrafu(), QStringLiteral("Výsledný vzorkovaný signál"));
  ExpectButtons(w.Button1, 144, w.Button2);
  EXPECT_EQ(w.ScrollBar1->geometry(), QRect(408, 488, 81, 17));
  EXPECT_EQ(w.ScrollBar1->Max(), 99);
  EXPECT_EQ(w.ScrollBar1->singleStep(), 1);
  // A page step is as small as a single step here, unlike the 10 on the bars of TForm7.
  EXPECT_EQ(w.ScrollBar1->pageStep(), 1);
  EXPECT_EQ(w.ScrollBar1->Position(), 0);
  EXPECT_FALSE(w.Stage);
  EXPECT_EQ(w.Selection, 0);
  EXPECT_EQ(w.SamplingPeriod, 0.1f);

  Open();
  EXPECT_TRUE(w.Graf4->isVisible());
  EXPECT_FALSE(w.Graf5->isVisible());
  EXPECT_FALSE(w.ScrollBar1->isVisible());
}

TEST_F(Form13Test, OverviewPaintLeavesTheFontBold) {
  Open();
  w.GetCanvas()->SetRecorder(&rec);
  w.Repaint();
  ExpectText(rec, QStringLiteral("Výběr signálu pro testování vzorkování"), {310, 20},
             Font10(true));
  // 0 .. 20 s over every index, the signals in hundredths, all reaching 10.
  EXPECT_EQ(w.Graf1->Data[210], 500);
  // The line rises to 10 at 20 s, stored as 1000 hundredths; index 210 is 10 s and holds 5, stored
  // as 500.
  EXPECT_EQ(w.Graf1->Data[420], 1000);
  EXPECT_EQ(w.Graf2->Data[0], 1000);
  EXPECT_EQ(w.Graf2->Data[420], 0);
  EXPECT_EQ(w.Graf3->Data[420], 1000);
  // The exponentials change by a factor of 1.01 per index, so one index away from the peak the
  // sample is 1000 / 1.01, stored as 990.
  EXPECT_EQ(w.Graf3->Data[419], std::lround(1000 / 1.01));
  EXPECT_EQ(w.Graf4->Data[0], 1000);
  EXPECT_EQ(w.Graf4->Data[1], std::lround(1000 / 1.01));
  for (TGraf* g : {w.Graf1, w.Graf2, w.Graf3, w.Graf4}) {
    EXPECT_TRUE(g->ShowLine1);
    EXPECT_FLOAT_EQ(g->MeritkoY(), 10.0f);
    EXPECT_FLOAT_EQ(g->MeritkoX(), 20.0f);
    ASSERT_TRUE(g->Units.Declared());
    EXPECT_NEAR(g->Units.Abscissa(420), 20.0, 1e-9);
  }

  rec.Clear();
  QTest::mouseClick(w.Graf3, Qt::LeftButton);
  EXPECT_TRUE(w.Stage);
  EXPECT_EQ(w.Selection, 3);
  EXPECT_TRUE(w.Graf5->isVisible());
  EXPECT_TRUE(w.ScrollBar1->isVisible());
  EXPECT_FALSE(w.Graf3->isVisible());
  // The sampling view's texts are expected in bold as well: the font set for the overview's
  // heading stays in force here, whereas TForm7 sets it back.
  ExpectText(rec, QStringLiteral("Tvz="), {370, 488}, Font10(true));
  ExpectText(rec, QStringLiteral("0.1"), {505, 488}, Font10(true));
  // The view opens with the stems of the bar's position: every 0.1 s.
  const std::vector<int> stems = Stems(w.Graf5);
  // 20 s at 0.1 s gives 201 samples and none drops out: even the smallest, 10 / 1.01^420 or about
  // 0.15, is stored as 15.
  ASSERT_EQ(stems.size(), 201u);
  EXPECT_EQ(stems[1], 2);  // 0.1 s is index 2.1
  EXPECT_EQ(w.Graf5->Data[420], 1000);
  EXPECT_EQ(w.Graf5->YMaxChange(), 1000);
}

TEST_F(Form13Test, ScrollEventsSampleTheChosenSignal) {
  Open();
  w.Graf1Click();
  w.GetCanvas()->SetRecorder(&rec);
  StepUp(w.ScrollBar1);
  EXPECT_EQ(w.ScrollBar1->Position(), 1);
  EXPECT_EQ(w.SamplingPeriod, SamplingPeriodFromPosition(1));
  EXPECT_TRUE(HasRectangle(rec, {505, 488}, {550, 510}));
  ASSERT_FALSE(rec.Texts().empty());
  EXPECT_EQ(rec.Texts().back().text, QStringLiteral("0.2"));
  EXPECT_EQ(rec.Texts().back().p1, QPoint(505, 488));
  // Ts 0.2 s: stems at 0.2, 0.4, ... 20 s of half their time in height.
  const std::vector<int> stems = Stems(w.Graf5);
  // Of the 101 samples the one at t = 0 is 0 and is not counted. The next lies at 0.2 · 21 = 4.2,
  // index 4, and holds 0.1, stored as 10.
  ASSERT_EQ(stems.size(), 100u);
  EXPECT_EQ(stems.front(), 4);
  EXPECT_EQ(w.Graf5->Data[4], 10);
  EXPECT_EQ(w.Graf5->Data[420], 1000);
  // Left to the data: the round number over its largest stem, 10.
  EXPECT_EQ(w.Graf5->YMaxChange(), 1000);
  EXPECT_FLOAT_EQ(w.Graf5->MeritkoY(), 10.0f);
  EXPECT_TRUE(w.Graf5->ShowLine1);
}

// The sampling chart's CSV: one row per sample k · Ts (from t = 0) at that
// time itself, holding the signal's value there, here the rising line t / 2.
TEST_F(Form13Test, TheSamplesCsvHoldsEachSampleAtItsTime) {
  Open();
  w.Graf1Click();
  StepUp(w.ScrollBar1);
  // Takes the window's single-precision period as it is, slightly off 0.2, so that the times in
  // the file can be compared with the same products k * ts.
  const double ts = w.SamplingPeriod;
  ASSERT_NEAR(ts, 0.2, 1e-6);
  const QStringList lines = ChartCsv(*w.Graf5).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // One heading line and 101 samples; unlike Stems, the file also includes the sample at t = 0,
  // whose value is 0.
  ASSERT_EQ(lines.size(), 1 + 101);
  for (int k = 0; k <= 100; ++k) {
    const QStringList f = lines[1 + k].split(QLatin1Char(','));
    ASSERT_EQ(f.size(), 2) << k;
    // Times derived from the chart's indices would fail here: the first stem after 0 stands at
    // index 4, which is 4/21 or about 0.190 s, not 0.2 s.
    EXPECT_DOUBLE_EQ(f[0].toDouble(), k * ts) << k;
    EXPECT_NEAR(f[1].toDouble(), k * ts / 2.0, 1e-9) << k;
  }
}

TEST_F(Form13Test, LinearAfterExponentialScalesAutomaticallyAgain) {
  Open();
  w.Graf4Click();
  StepUp(w.ScrollBar1, 9);  // Ts 1.0 s
  EXPECT_EQ(w.Graf5->YMaxChange(), 1000);
  // Index 21 is 1 s, the first stem after t = 0, where the signal has fallen by 1.01^21.
  EXPECT_EQ(w.Graf5->Data[21], std::lround(1000 / std::pow(1.01, 21)));
  EXPECT_EQ(w.Graf5->Data[420], std::lround(1000 / std::pow(1.01, 420)));
  w.Button1Click();
  w.Graf1Click();
  // Back has returned the bar to 0, so 65 steps end at position 65. The stems stand at 0, 6.6,
  // 13.2 and 19.8 s, and the last is 19.8 / 2 = 9.9, stored as 990.
  StepUp(w.ScrollBar1, 65);  // Ts 6.6 s: the last stem at 19.8 s
  // Scaled from its own stems again: the largest 9.9 under the round 10.
  int largest = 0;
  for (int i = 0; i <= 420; ++i) largest = std::max(largest, std::abs(w.Graf5->Data[i]));
  EXPECT_EQ(largest, 990);
  EXPECT_FLOAT_EQ(w.Graf5->MeritkoY(), static_cast<float>(RoundTopOver(largest * w.Graf5->Units.yPerSample[0])));
  EXPECT_NEAR(w.Graf5->YMaxChange() * w.Graf5->Units.yPerSample[0], 10.0, 1e-9);
}

// In this form Back from the sampling view already resets the period, the bar and the samples,
// where TForm7 keeps its periods until the window closes.
TEST_F(Form13Test, BackAndCloseButtonsResetTheSamplingView) {
  for (bool viaClose : {false, true}) {
    SCOPED_TRACE(viaClose);
    Open();
    w.Graf2Click();
    StepUp(w.ScrollBar1, 5);
    // Makes sure there are stems to clear; without it the AllZero check below could pass with
    // nothing ever sampled.
    ASSERT_FALSE(AllZero(w.Graf5));
    if (viaClose)
      w.Button2Click();
    else
      w.Button1Click();
    EXPECT_EQ(w.isVisible(), !viaClose);
    EXPECT_FALSE(w.Stage);
    EXPECT_EQ(w.Selection, 0);
    EXPECT_EQ(w.SamplingPeriod, 0.1f);
    EXPECT_EQ(w.ScrollBar1->Position(), 0);
    EXPECT_FALSE(w.ScrollBar1->isVisibleTo(&w));
    EXPECT_FALSE(w.Graf5->isVisibleTo(&w));
    EXPECT_TRUE(w.Graf2->isVisibleTo(&w));
    EXPECT_TRUE(AllZero(w.Graf5));
  }
  // "Zpět" in the overview closes the window.
  Open();
  w.Button1Click();
  EXPECT_FALSE(w.isVisible());
}

// The close box only hides this window: the stage, the chosen signal and the bar are still there
// on reopening, in contrast to its Close button and to the close box of TForm7.
TEST_F(Form13Test, CloseBoxKeepsTheSamplingView) {
  Open();
  w.Graf3Click();
  StepUp(w.ScrollBar1, 9);
  CloseBox(&w);
  EXPECT_FALSE(w.isVisible());
  Open();
  EXPECT_TRUE(w.Stage);
  EXPECT_EQ(w.Selection, 3);
  EXPECT_TRUE(w.Graf5->isVisible());
  EXPECT_TRUE(w.ScrollBar1->isVisible());
  EXPECT_EQ(w.ScrollBar1->Position(), 9);
  // Ts is still 1.0 s: 20 s give 21 samples, and the rising exponential is never stored as 0.
  EXPECT_EQ(Stems(w.Graf5).size(), 21u);
}
