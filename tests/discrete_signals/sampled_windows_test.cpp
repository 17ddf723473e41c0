#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QTest>
#include <array>
#include <vector>

#include "nonperiodic_sampling_window.h"
#include "periodic_sampling_window.h"
#include "gallery.h"

using namespace orvel;

namespace {

void CloseBox(QWidget* w) {
  QCloseEvent e;
  QApplication::sendEvent(w, &e);
}

void StepUp(ScrollBar* bar, int steps = 1) {
  for (int i = 0; i < steps; ++i) bar->UserAction(QAbstractSlider::SliderSingleStepAdd);
}

// Indices 1..420 of curve 1 that hold a non-zero sample.
std::vector<int> Stems(const TGraf* chart) {
  std::vector<int> out;
  for (int i = 1; i <= 420; ++i)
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

void ExpectText(const CanvasRecord& rec, const QString& text, QPoint at, const TFont& font) {
  const CanvasCall* call = rec.FindText(text);
  ASSERT_NE(call, nullptr) << text.toStdString();
  EXPECT_EQ(call->p1, at) << text.toStdString();
  EXPECT_EQ(call->font.Height, font.Height) << text.toStdString();
  EXPECT_EQ(call->font.Color, font.Color) << text.toStdString();
  EXPECT_EQ(call->font.Bold, font.Bold) << text.toStdString();
  EXPECT_EQ(call->brush.Color, clBlack) << text.toStdString();
}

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
  const QPoint places[4] = {{144, 64}, {480, 64}, {144, 280}, {480, 280}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(titles[k]);
    const TGraf* g = charts[k];
    EXPECT_EQ(g->geometry(), QRect(places[k], QSize(275, 177)));
    ExpectChartLooks(g, popisX, popisY, meritkoY);
    EXPECT_EQ(g->MeritkoX(), meritkoX);
    EXPECT_EQ(g->YMaxChange(), 0);
    EXPECT_TRUE(g->ZeroPoints());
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

template <typename Form>
class WindowTest : public ::testing::Test {
 protected:
  void Open() {
    w.Open();
    ProcessEvents();
  }
  void TearDown() override {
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
  EXPECT_EQ(w.Caption(), QStringLiteral("Diskrétní signály - periodické"));
  EXPECT_EQ(w.size(), QSize(900, 600));
  EXPECT_EQ(w.Color(), clBlack);
  ExpectOverviewCharts(
      {w.Graf1, w.Graf2, w.Graf5, w.Graf6},
      {"Sinusový signál", "Cosinusový signál", "Obdélníkový signál", "Pilový signál"}, "t [s]",
      "C [-]", 6.3f, 1.0f);
  EXPECT_EQ(w.Graf7->geometry(), QRect(208, 40, 500, 345));
  ExpectChartLooks(w.Graf7, "t [s]", "C [-]", 1.0f);
  EXPECT_TRUE(w.Graf7->CarovyGraf());
  EXPECT_TRUE(w.Graf7->NazevGrafu().isEmpty());
  ExpectButtons(w.Button1, 152, w.Button2);
  const std::tuple<ScrollBar*, int, int> bars[] = {{w.ScrollBar2, 424, 49}, {w.ScrollBar3, 448, 0}};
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
  EXPECT_EQ(w.Graf1->Data[97], 99);
  EXPECT_EQ(w.Graf2->Data[0], 100);
  EXPECT_EQ(w.Graf5->Data[97], -50);
  EXPECT_EQ(w.Graf6->Data[193], 96);
  EXPECT_EQ(w.Graf1->Data[388], 0);
}

TEST_F(Form7Test, ClickOnAChartOpensTheSamplingView) {
  Open();
  w.GetCanvas()->SetRecorder(&rec);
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
  ExpectText(rec, QStringLiteral("Zadej vzorkovaci periodu T"), {200, 448}, f);
  ExpectText(rec, QStringLiteral("0.1[s]"), {510, 448}, f);
  ExpectText(rec, QStringLiteral("Vzorkovací frekvence f"), {200, 472}, f);
  ExpectText(rec, QStringLiteral("= 10.0[Hz]"), {352, 472}, f);
  std::vector<QPoint> subscripts;
  for (const CanvasCall& c : rec.Texts())
    if (c.text == QStringLiteral("vz")) subscripts.push_back(c.p1);
  EXPECT_EQ(subscripts, (std::vector<QPoint>{{362, 451}, {337, 475}}));

  // c = 50, d = 8: 52 stems, the first of height 11, scaled to 100.
  const std::vector<int> stems = Stems(w.Graf7);
  ASSERT_EQ(stems.size(), 52u);
  EXPECT_EQ(stems.front(), 8);
  EXPECT_EQ(stems.back(), 416);
  EXPECT_EQ(w.Graf7->Data[8], 11);
  EXPECT_EQ(w.Graf7->YMaxChange(), 100);
  // The X axis spans the one signal period of 5 s.
  EXPECT_EQ(w.Graf7->MeritkoX(), 5.0f);
  EXPECT_TRUE(w.Graf7->ShowLine1);
}

TEST_F(Form7Test, EachChartChoosesItsSignal) {
  Open();
  const std::tuple<TGraf*, int, std::int32_t, size_t> cases[] = {
      {w.Graf1, 1, 100, 52}, {w.Graf2, 2, 100, 52}, {w.Graf5, 5, 50, 105}, {w.Graf6, 6, 105, 210}};
  for (const auto& [chart, selection, yMax, stems] : cases) {
    SCOPED_TRACE(selection);
    QTest::mouseClick(chart, Qt::LeftButton);
    EXPECT_EQ(w.Selection, selection);
    EXPECT_EQ(w.Graf7->YMaxChange(), yMax);
    EXPECT_EQ(Stems(w.Graf7).size(), stems);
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
  EXPECT_EQ(w.SignalPeriod, PeriodFromPosition(50));
  EXPECT_TRUE(HasRectangle(rec, {510, 424}, {570, 444}));
  ASSERT_FALSE(rec.Texts().empty());
  EXPECT_EQ(rec.Texts().back().text, QStringLiteral("5.1[s]"));
  EXPECT_EQ(rec.Texts().back().p1, QPoint(510, 424));
  // Four ramps of T = 5.1 s.
  EXPECT_FLOAT_EQ(w.Graf7->MeritkoX(), 20.4f);

  rec.Clear();
  StepUp(w.ScrollBar3);  // Ts 0.2: c = 25.5, d = 16 div 4 = 4
  EXPECT_EQ(w.SamplingPeriod, PeriodFromPosition(1));
  EXPECT_TRUE(HasRectangle(rec, {510, 448}, {570, 468}));
  EXPECT_TRUE(HasRectangle(rec, {360, 472}, {430, 492}));
  const auto texts = rec.Texts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[texts.size() - 2].text, QStringLiteral("0.2[s]"));
  EXPECT_EQ(texts[texts.size() - 2].p1, QPoint(510, 448));
  EXPECT_EQ(texts.back().text, QStringLiteral("5.0[Hz]"));
  EXPECT_EQ(texts.back().p1, QPoint(360, 472));
  EXPECT_EQ(texts.back().font.Color, clYellow);
  const std::vector<int> stems = Stems(w.Graf7);
  ASSERT_FALSE(stems.empty());
  EXPECT_EQ(stems.front(), 4);
  EXPECT_EQ(stems.size(), 105u);
}

TEST_F(Form7Test, StemsAreDrawnInTheSamplingChart) {
  Open();
  w.Graf5Click();
  w.Graf7->GetCanvas()->SetRecorder(&rec);
  w.Graf7->Repaint();
  // Rectangle: d = 4, stems of 50 at full scale 50 reach row 20 from the axis at 172.
  int upStems = 0, downStems = 0;
  for (const auto& [from, to] : rec.Segments()) {
    if (from.x() != to.x() || from.y() != 172) continue;
    if (to.y() == 20) ++upStems;
    if (to.y() == 324) ++downStems;
  }
  EXPECT_EQ(upStems + downStems, 105);
  EXPECT_EQ(upStems, 52);  // indices 4..104 and 212..312
  // Two periods of 5 s: the time axis ends at 10 s.
  for (const char* label : {"2.0", "4.0", "6.0", "8.0", "10.0"})
    EXPECT_NE(rec.FindText(QString::fromLatin1(label)), nullptr) << label;
  w.Graf7->GetCanvas()->SetRecorder(nullptr);
}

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
  // c = 10, d = 42.
  EXPECT_EQ(Stems(w.Graf7).front(), 42);
}

TEST_F(Form7Test, EveryWayOfClosingResets) {
  enum Way { BackInOverview, CloseButton, CloseBoxInSampling };
  for (Way way : {BackInOverview, CloseButton, CloseBoxInSampling}) {
    SCOPED_TRACE(way);
    Open();
    w.Graf6Click();
    StepUp(w.ScrollBar2, 3);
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
    EXPECT_EQ(w.SignalPeriod, 1.0f);
    EXPECT_EQ(w.SamplingPeriod, 1.0f);
    // Each bar stands where its value lies.
    EXPECT_EQ(PeriodFromPosition(w.ScrollBar2->Position()), 1.0f);
    EXPECT_EQ(PeriodFromPosition(w.ScrollBar3->Position()), 1.0f);
    EXPECT_FALSE(w.ScrollBar2->isVisibleTo(&w));
    EXPECT_FALSE(w.ScrollBar3->isVisibleTo(&w));
    EXPECT_FALSE(w.Graf7->isVisibleTo(&w));
    EXPECT_TRUE(w.Graf1->isVisibleTo(&w));
    EXPECT_TRUE(AllZero(w.Graf7));
  }
}

TEST_F(Form7Test, ReopenedWindowStartsWithEqualPeriods) {
  Open();
  w.Graf1Click();
  w.Button2Click();
  Open();
  EXPECT_EQ(w.Stage, 0);
  EXPECT_TRUE(w.Graf1->isVisible());
  w.GetCanvas()->SetRecorder(&rec);
  w.Graf1Click();
  ExpectText(rec, QStringLiteral("1.0[s]"), {510, 424}, Font10(false));
  ExpectText(rec, QStringLiteral("= 1.0[Hz]"), {352, 472}, Font10(false));
  // c = 1, d = 421: no stem until a bar moves.
  EXPECT_TRUE(Stems(w.Graf7).empty());
  StepUp(w.ScrollBar2);
  EXPECT_FLOAT_EQ(w.SignalPeriod, 1.1f);
  // c = 1.1, d = 382: one stem.
  EXPECT_EQ(Stems(w.Graf7), std::vector<int>{382});
}

// ---- TForm13: non-periodic signals ----

TEST_F(Form13Test, DesignValues) {
  EXPECT_EQ(w.Caption(), QStringLiteral("Diskrétní signály - neperiodické"));
  EXPECT_EQ(w.size(), QSize(900, 600));
  EXPECT_EQ(w.Color(), clBlack);
  ExpectOverviewCharts({w.Graf1, w.Graf2, w.Graf3, w.Graf4},
                       {"Lineárně roustoucí signál", "Lineárně klesající signál",
                        "Exponenciálně rostoucí signál", "Exponenciálně klesající signál"},
                       "t[s]", "C[-]", 20.0f, 10.0f);
  EXPECT_EQ(w.Graf5->geometry(), QRect(208, 40, 500, 345));
  ExpectChartLooks(w.Graf5, "t[s]", "C[-]", 10.0f);
  EXPECT_EQ(w.Graf5->MeritkoX(), 20.0f);
  EXPECT_TRUE(w.Graf5->CarovyGraf());
  EXPECT_EQ(w.Graf5->NazevGrafu(), QStringLiteral("Výsledný navzorkovaný signál"));
  ExpectButtons(w.Button1, 144, w.Button2);
  EXPECT_EQ(w.ScrollBar1->geometry(), QRect(408, 488, 81, 17));
  EXPECT_EQ(w.ScrollBar1->Max(), 99);
  EXPECT_EQ(w.ScrollBar1->singleStep(), 1);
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
  EXPECT_EQ(w.Graf1->Data[387], 387);
  EXPECT_EQ(w.Graf2->Data[0], 387);
  EXPECT_EQ(w.Graf3->Data[388], 47);
  EXPECT_EQ(w.Graf4->Data[0], 47);
  for (TGraf* g : {w.Graf1, w.Graf2, w.Graf3, w.Graf4}) EXPECT_TRUE(g->ShowLine1);

  rec.Clear();
  QTest::mouseClick(w.Graf3, Qt::LeftButton);
  EXPECT_TRUE(w.Stage);
  EXPECT_EQ(w.Selection, 3);
  EXPECT_TRUE(w.Graf5->isVisible());
  EXPECT_TRUE(w.ScrollBar1->isVisible());
  EXPECT_FALSE(w.Graf3->isVisible());
  ExpectText(rec, QStringLiteral("Tvz="), {370, 488}, Font10(true));
  ExpectText(rec, QStringLiteral("0.1"), {505, 488}, Font10(true));
  // No stem before the first scroll event.
  EXPECT_TRUE(AllZero(w.Graf5));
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
  // Ts 0.2: d = 4, stems 4, 8, ..., 420 of their own index in height.
  const std::vector<int> stems = Stems(w.Graf5);
  ASSERT_EQ(stems.size(), 105u);
  EXPECT_EQ(w.Graf5->Data[4], 4);
  EXPECT_EQ(w.Graf5->Data[420], 420);
  EXPECT_EQ(w.Graf5->YMaxChange(), 0);
  EXPECT_TRUE(w.Graf5->ShowLine1);
}

TEST_F(Form13Test, LinearAfterExponentialScalesAutomaticallyAgain) {
  Open();
  w.Graf4Click();
  StepUp(w.ScrollBar1, 9);  // Ts 1.0, d = 21
  EXPECT_EQ(w.Graf5->YMaxChange(), 66);
  EXPECT_EQ(w.Graf5->Data[21], 54);
  EXPECT_EQ(w.Graf5->Data[420], 1);
  w.Button1Click();
  w.Graf1Click();
  StepUp(w.ScrollBar1);
  EXPECT_EQ(w.Graf5->YMaxChange(), 0);
}

TEST_F(Form13Test, BackAndCloseButtonsResetTheSamplingView) {
  for (bool viaClose : {false, true}) {
    SCOPED_TRACE(viaClose);
    Open();
    w.Graf2Click();
    StepUp(w.ScrollBar1, 5);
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
  EXPECT_EQ(Stems(w.Graf5).size(), 20u);
}
