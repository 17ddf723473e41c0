#include "tgraf.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <QWidget>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <limits>
#include <map>
#include <memory>

#include "canvas.h"
#include "graf_drawing.h"
#include "graf_geometry.h"
#include "line_stamps.h"
#include "number_format.h"
#include "view_scale.h"

using namespace orvel;
using Op = CanvasCall::Op;

namespace {

// A shown chart on a parent window, with a recorder on its canvas.
struct ChartFixture : ::testing::Test {
  QWidget parent;
  TGraf* chart = nullptr;
  CanvasRecord rec;

  void SetUp() override {
    SetDecimalSeparator(".");
    parent.resize(900, 600);
    chart = new TGraf(&parent);
    chart->setGeometry(10, 10, 500, 345);
    parent.show();
    chart->GetCanvas()->SetRecorder(&rec);
  }
  void Paint() {
    rec.Clear();
    chart->Repaint();
  }
  std::vector<CanvasCall> Lines() const { return rec.Of(Op::LineTo); }
};

// The width of the opaque box a recorded text was drawn on.
int TextBoxWidth(const CanvasCall& text) {
  return QFontMetrics(ToQFont(text.font)).horizontalAdvance(MapText(text.font, text.text));
}

}  // namespace

TEST_F(ChartFixture, ConstructionValues) {
  TGraf g;
  EXPECT_FALSE(g.DecimalX());
  EXPECT_FALSE(g.DecimalY());
  EXPECT_EQ(g.YMaxChange(), 0);
  EXPECT_FALSE(g.Neprekreslovat());
  EXPECT_FALSE(g.ZeroPoints());
  EXPECT_FALSE(g.SpecOsaX());
  EXPECT_FALSE(g.SpecOsaY());
  EXPECT_FALSE(g.CarovyGraf());
  EXPECT_EQ(g.BarvaPozadi(), RGB(0, 255, 255));
  EXPECT_EQ(g.BarvaCary1(), clRed);
  EXPECT_EQ(g.BarvaCary2(), clBlue);
  EXPECT_EQ(g.BarvaCary3(), clYellow);
  EXPECT_TRUE(g.PopisX().isEmpty());
  EXPECT_TRUE(g.PopisY().isEmpty());
  EXPECT_TRUE(g.NazevGrafu().isEmpty());
  EXPECT_EQ(g.MeritkoX(), 0.0f);
  EXPECT_EQ(g.MeritkoY(), 0.0f);
  EXPECT_EQ(g.TypOs(), 0);
  EXPECT_FALSE(g.ShowLine1 || g.ShowLine2 || g.ShowLine3);
  for (std::int32_t v : g.Data) ASSERT_EQ(v, 0);
  EXPECT_FALSE(g.Erase);
  // The canvas font is the platform default, not the widget's own font.
  const TFont& f = g.GetCanvas()->Font;
  EXPECT_EQ(f.Name, "MS Sans Serif");
  EXPECT_EQ(f.Size(), 8);
  EXPECT_EQ(f.Color, clBlack);
  EXPECT_FALSE(f.Bold);
}

TEST_F(ChartFixture, EverySetterStoresAndInvalidates) {
  struct Case {
    const char* name;
    std::function<void(TGraf&)> set;
    std::function<bool(const TGraf&)> stored;
  } cases[] = {
      {"DecimalX", [](TGraf& g) { g.NastavDecimalX(true); }, [](const TGraf& g) { return g.DecimalX(); }},
      {"DecimalY", [](TGraf& g) { g.NastavDecimalY(true); }, [](const TGraf& g) { return g.DecimalY(); }},
      {"YMaxChange", [](TGraf& g) { g.NastavYMaxChange(200); }, [](const TGraf& g) { return g.YMaxChange() == 200; }},
      {"Neprekreslovat", [](TGraf& g) { g.NastavNeprekreslovat(true); }, [](const TGraf& g) { return g.Neprekreslovat(); }},
      {"ZeroPoints", [](TGraf& g) { g.NastavZeroPoints(true); }, [](const TGraf& g) { return g.ZeroPoints(); }},
      {"SpecOsaX", [](TGraf& g) { g.NastavSpecOsaX(true); }, [](const TGraf& g) { return g.SpecOsaX(); }},
      {"SpecOsaY", [](TGraf& g) { g.NastavSpecOsaY(true); }, [](const TGraf& g) { return g.SpecOsaY(); }},
      {"CarovyGraf", [](TGraf& g) { g.NastavCarovyGraf(true); }, [](const TGraf& g) { return g.CarovyGraf(); }},
      {"BarvaPozadi", [](TGraf& g) { g.NastavBarvuPozadi(cl3DLight); }, [](const TGraf& g) { return g.BarvaPozadi() == cl3DLight; }},
      {"BarvaCary1", [](TGraf& g) { g.NastavBarvuCary1(clGreen); }, [](const TGraf& g) { return g.BarvaCary1() == clGreen; }},
      {"BarvaCary2", [](TGraf& g) { g.NastavBarvuCary2(clGreen); }, [](const TGraf& g) { return g.BarvaCary2() == clGreen; }},
      {"BarvaCary3", [](TGraf& g) { g.NastavBarvuCary3(clFuchsia); }, [](const TGraf& g) { return g.BarvaCary3() == clFuchsia; }},
      {"PopisX", [](TGraf& g) { g.NastavPopisX("t [s]"); }, [](const TGraf& g) { return g.PopisX() == "t [s]"; }},
      {"PopisY", [](TGraf& g) { g.NastavPopisY("g(k)"); }, [](const TGraf& g) { return g.PopisY() == "g(k)"; }},
      {"NazevGrafu", [](TGraf& g) { g.NastavNazevGrafu(QStringLiteral("Přechodová charakteristika")); },
       [](const TGraf& g) { return g.NazevGrafu() == QStringLiteral("Přechodová charakteristika"); }},
      {"MeritkoX", [](TGraf& g) { g.NastavMeritkoX(6.3f); }, [](const TGraf& g) { return g.MeritkoX() == 6.3f; }},
      {"MeritkoY", [](TGraf& g) { g.NastavMeritkoY(-2.5f); }, [](const TGraf& g) { return g.MeritkoY() == -2.5f; }},
      {"TypOs", [](TGraf& g) { g.NastavTypOs(2); }, [](const TGraf& g) { return g.TypOs() == 2; }},
  };
  chart->NastavTypOs(1);
  for (const Case& c : cases) {
    Paint();
    ASSERT_FALSE(chart->PaintPending()) << c.name;
    const int paints = chart->PaintCount();
    c.set(*chart);
    EXPECT_TRUE(c.stored(*chart)) << c.name;
    EXPECT_TRUE(chart->PaintPending()) << c.name;
    EXPECT_EQ(chart->PaintCount(), paints) << c.name << ": a setter only schedules the paint";
  }
  // Writing Data or a flag schedules nothing.
  Paint();
  chart->Data[3] = 77;
  chart->ShowLine2 = true;
  EXPECT_FALSE(chart->PaintPending());
}

TEST_F(ChartFixture, FullPaintOrderAndPens) {
  chart->NastavTypOs(1);
  chart->NastavBarvuPozadi(cl3DLight);
  chart->NastavPopisX("t [s]");
  chart->NastavPopisY("y");
  chart->NastavNazevGrafu("Titulek");
  chart->NastavMeritkoX(20);
  chart->NastavMeritkoY(10);
  for (int i = 0; i <= 420; ++i) chart->Data[500 + i] = i;
  chart->ShowLine2 = true;
  Paint();

  ASSERT_FALSE(rec.calls.empty());
  const CanvasCall& bg = rec.calls.front();
  EXPECT_EQ(bg.op, Op::Rectangle);
  EXPECT_EQ(bg.p1, QPoint(0, 0));
  EXPECT_EQ(bg.p2, QPoint(499, 344));
  EXPECT_EQ(bg.brush.Color, cl3DLight);
  EXPECT_EQ(bg.pen, (TPen{clBlack, 2, TPenStyle::psSolid}));

  const auto lines = Lines();
  // 9 ticks and the Y axis, 3 frame sides, 6 grid lines, the X axis.
  ASSERT_EQ(lines.size(), 20u);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(lines[k].pen, (TPen{clBlack, 3, TPenStyle::psSolid})) << k;
  EXPECT_EQ(lines[0].p2, QPoint(124, 169));
  EXPECT_EQ(lines[9].p2, QPoint(40, 20));  // Y axis
  EXPECT_EQ(lines[9].p1, QPoint(40, 325));
  for (int k = 10; k < 13; ++k) EXPECT_EQ(lines[k].pen, (TPen{clBlack, 1, TPenStyle::psDash})) << k;
  EXPECT_EQ(lines[12].p1, QPoint(40, 325));
  for (int k = 13; k < 19; ++k) EXPECT_EQ(lines[k].pen, (TPen{clBlack, 1, TPenStyle::psDot})) << k;
  EXPECT_EQ(lines[19].p2, QPoint(35, 172));
  EXPECT_EQ(lines[19].p1, QPoint(465, 172));
  EXPECT_EQ(lines[19].pen, (TPen{clBlack, 2, TPenStyle::psSolid}));

  const auto polys = rec.Of(Op::Polyline);
  ASSERT_FALSE(polys.empty());
  for (const auto& p : polys) EXPECT_EQ(p.pen, (TPen{clBlue, 2, TPenStyle::psSolid}));
  // Curve 2 reaches the top frame line at its largest sample.
  EXPECT_EQ(polys.back().points.back(), QPoint(460, 20));  // index 420 on the frame side

  // Texts after every line, in their order: X caption, Y caption, nine labels, title.
  const auto texts = rec.Texts();
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_EQ(texts[0].text, "t [s]");
  // By the right end of the X axis, its box inside the frame's right side (x 460).
  EXPECT_EQ(texts[0].p1.y(), 152);
  EXPECT_EQ(texts[0].p1.x() + TextBoxWidth(texts[0]) - 1, 458);
  EXPECT_EQ(texts[1].text, "y");
  EXPECT_EQ(texts[1].p1, QPoint(10, 35));
  EXPECT_EQ(texts[2].text, "5.0");
  EXPECT_EQ(texts[10].text, "20.0");
  // Just left of its tick at x = 460 (and of the frame line there).
  EXPECT_EQ(texts[10].p1.y(), 182);
  EXPECT_EQ(texts[10].p1.x() + TextBoxWidth(texts[10]) - 1, 456);
  EXPECT_EQ(texts[11].text, "Titulek");
  EXPECT_EQ(texts[11].p1, QPoint(50, 2));
  EXPECT_TRUE(texts[11].font.Bold);
  EXPECT_EQ(texts[11].font.Size(), 10);
  for (int k = 0; k < 11; ++k) EXPECT_FALSE(texts[k].font.Bold) << k;
  for (const auto& t : texts) EXPECT_EQ(t.brush.Color, cl3DLight);
  // The order of the kinds of call: background, lines, the curves, and the
  // texts last, so that no curve runs over a letter.
  int lastLine = -1, firstPoly = -1, lastPoly = -1, firstText = -1;
  for (int k = 0; k < static_cast<int>(rec.calls.size()); ++k) {
    const Op op = rec.calls[k].op;
    if (op == Op::LineTo) lastLine = k;
    if (op == Op::Polyline && firstPoly < 0) firstPoly = k;
    if (op == Op::Polyline) lastPoly = k;
    if (op == Op::TextOut && firstText < 0) firstText = k;
  }
  EXPECT_LT(lastLine, firstPoly);
  EXPECT_LT(lastPoly, firstText);
  EXPECT_FALSE(chart->GetCanvas()->Font.Bold);
}

TEST_F(ChartFixture, CurvesInTheirOrderAndColours) {
  chart->NastavTypOs(1);
  chart->NastavBarvuCary3(clFuchsia);
  chart->Data[10] = 100;
  chart->Data[500 + 10] = -50;
  chart->Data[1000 + 10] = 25;
  chart->ShowLine1 = chart->ShowLine3 = true;
  Paint();
  const auto polys = rec.Of(Op::Polyline);
  ASSERT_FALSE(polys.empty());
  EXPECT_EQ(polys.front().pen.Color, clRed);
  EXPECT_EQ(polys.back().pen.Color, clFuchsia);
  for (const auto& p : polys) EXPECT_NE(p.pen.Color, clBlue);
  // Curve 2 does not take part in the scale: 100 is the full scale.
  const int top = graf::SampleRow(345, 100, 100);
  EXPECT_EQ(top, 20);
  bool reachesTop = false;
  for (const auto& s : rec.Segments()) reachesTop |= s.second == QPoint(50, 20);  // index 10
  EXPECT_TRUE(reachesTop);
}

TEST_F(ChartFixture, SecondLayoutWithGreekCaptions) {
  chart->setGeometry(10, 10, 350, 225);
  chart->NastavTypOs(2);
  chart->NastavSpecOsaX(true);
  chart->NastavSpecOsaY(true);
  chart->NastavCarovyGraf(true);
  Paint();
  const auto lines = Lines();
  // 8 ticks and the Y axis at width 3, then a closed frame of 4 dashed sides.
  ASSERT_GE(lines.size(), 13u);
  EXPECT_EQ(lines[8].p2, QPoint(175, 15));
  EXPECT_EQ(lines[8].pen.Width, 3);
  EXPECT_EQ(lines[12].p1, QPoint(40, 20));
  EXPECT_EQ(lines[12].pen.Style, TPenStyle::psDash);

  const CanvasCall* w = rec.FindText("w");
  const CanvasCall* rad = rec.FindText("[rad/s]");
  const CanvasCall* j = rec.FindText("j");
  const CanvasCall* deg = rec.FindText(QStringLiteral("[°]"));
  ASSERT_TRUE(w && rad && j && deg);
  EXPECT_EQ(w->font.Name, "Symbol");
  EXPECT_EQ(w->p1.y(), 92);
  EXPECT_EQ(rad->font.Name, "MS Sans Serif");
  // A space after the ω.
  EXPECT_EQ(rad->p1.y(), w->p1.y());
  EXPECT_GE(rad->p1.x() - (w->p1.x() + TextBoxWidth(*w)), 2);
  EXPECT_LE(rad->p1.x() - (w->p1.x() + TextBoxWidth(*w)), 5);
  // Inside the frame's right side (x 310), where the widest stem would stand.
  EXPECT_EQ(rad->p1.x() + TextBoxWidth(*rad) - 1, 308);
  EXPECT_EQ(j->font.Name, "Symbol");
  EXPECT_EQ(j->p1, QPoint(180, 25));
  EXPECT_EQ(deg->font.Name, "MS Sans Serif");
  EXPECT_EQ(deg->p1, QPoint(190, 25));
  EXPECT_EQ(chart->GetCanvas()->Font.Name, "MS Sans Serif");
}

TEST_F(ChartFixture, SpecOsaYNeedsTheSecondLayout) {
  chart->NastavTypOs(1);
  chart->NastavSpecOsaY(true);
  chart->NastavPopisY("c[-]");
  Paint();
  EXPECT_EQ(rec.FindText("j"), nullptr);
  ASSERT_NE(rec.FindText("c[-]"), nullptr);
  EXPECT_EQ(rec.FindText("c[-]")->p1, QPoint(10, 35));
}

TEST_F(ChartFixture, CaptionsAreEightPointOnlyAtTheFirstPaint) {
  chart->NastavTypOs(1);
  chart->NastavPopisX("k");
  chart->NastavPopisY("g(k)");
  chart->NastavNazevGrafu("T");
  chart->ShowLine1 = true;  // labelled: it has a curve and scales
  chart->NastavMeritkoX(20);
  chart->NastavMeritkoY(10);
  Paint();
  EXPECT_EQ(rec.FindText("k")->font.Size(), 8);
  EXPECT_EQ(rec.FindText("g(k)")->font.Size(), 8);
  EXPECT_EQ(rec.FindText("5.0")->font.Size(), 10);
  EXPECT_EQ(rec.FindText("T")->font.Size(), 10);
  Paint();
  EXPECT_EQ(rec.FindText("k")->font.Size(), 10);
  EXPECT_EQ(rec.FindText("g(k)")->font.Size(), 10);
}

TEST_F(ChartFixture, StemsOfCurveOneWithoutAFlag) {
  chart->NastavTypOs(1);
  chart->NastavCarovyGraf(true);
  chart->Data[0] = 1;
  chart->Data[38] = -1;
  chart->Data[420] = 2;
  chart->Data[421] = 5;  // never drawn
  chart->Data[500 + 5] = 9;  // curve 2 is never drawn as stems
  Paint();
  EXPECT_TRUE(rec.Of(Op::Polyline).empty());
  std::vector<std::pair<QPoint, QPoint>> stems;
  for (const auto& l : Lines())
    if (l.pen.Color == clRed) stems.emplace_back(l.p2, l.p1);
  // F = 1 with no flag set: (m - 20) * value pixels, m = 172.
  ASSERT_EQ(stems.size(), 3u);
  EXPECT_EQ(stems[0], std::make_pair(QPoint(40, 172), QPoint(40, 20)));
  EXPECT_EQ(stems[1], std::make_pair(QPoint(78, 172), QPoint(78, 324)));
  EXPECT_EQ(stems[2].first, QPoint(460, 172));
  EXPECT_EQ(stems[2].second.y(), 20);  // 304 pixels high, clipped to the frame
  for (const auto& l : Lines()) {
    if (l.pen.Color == clRed) {
      EXPECT_EQ(l.pen.Width, 2);
    }
  }
  // Stems with the full scale of the flagged curves.
  chart->ShowLine1 = true;
  Paint();
  stems.clear();
  for (const auto& l : Lines())
    if (l.pen.Color == clRed) stems.emplace_back(l.p2, l.p1);
  ASSERT_EQ(stems.size(), 3u);
  EXPECT_EQ(stems[0].second, QPoint(40, 172 - 76));
  EXPECT_EQ(stems[2].second, QPoint(460, 20));
}

TEST_F(ChartFixture, NeprekreslovatKeepsTheOldPicture) {
  chart->NastavTypOs(1);
  chart->NastavNeprekreslovat(true);
  chart->ShowLine1 = true;
  chart->Data[100] = 100;  // a peak at x = 140 reaching row 20
  Paint();
  EXPECT_TRUE(rec.Of(Op::Rectangle).empty());
  const TColor peak = chart->GetCanvas()->Pixel(140, 40);
  EXPECT_EQ(peak, clRed);
  chart->Data[100] = 0;
  chart->Data[200] = -100;
  Paint();
  EXPECT_EQ(chart->GetCanvas()->Pixel(140, 40), clRed);  // still there
  EXPECT_EQ(chart->GetCanvas()->Pixel(240, 300), clRed);
  EXPECT_FALSE(rec.Texts().empty());  // labels drawn again on top

  chart->NastavNeprekreslovat(false);
  Paint();
  EXPECT_EQ(chart->GetCanvas()->Pixel(140, 40), chart->BarvaPozadi());
}

TEST_F(ChartFixture, OtherAxisTypesPaintAsTheFirstAndOnceMore) {
  ASSERT_EQ(chart->TypOs(), 0);
  Paint();
  EXPECT_EQ(chart->TypOs(), 1);
  EXPECT_TRUE(chart->PaintPending());
  ASSERT_FALSE(Lines().empty());
  EXPECT_EQ(Lines()[9].p1, QPoint(40, 325));  // the layout-1 Y axis
  chart->NastavTypOs(7);
  Paint();
  EXPECT_EQ(chart->TypOs(), 1);
  // The scheduled paint runs when events are processed.
  const int paints = chart->PaintCount();
  QCoreApplication::processEvents();
  EXPECT_EQ(chart->PaintCount(), paints + 1);
  EXPECT_FALSE(chart->PaintPending());
}

TEST_F(ChartFixture, WidthSnapsToItsClassAndThePictureFollows) {
  chart->setGeometry(10, 10, 600, 345);
  chart->NastavTypOs(1);
  chart->ShowLine1 = true;
  for (int i = 0; i <= 420; ++i) chart->Data[i] = 50;
  Paint();
  EXPECT_EQ(chart->width(), 500);
  EXPECT_EQ(chart->Image().width(), 500);
  // The resize painted the whole chart at the new width: its frame stands at 460.
  bool frameAt460 = false;
  for (const auto& l : Lines()) frameAt460 |= l.pen.Style == TPenStyle::psDash && l.p1.x() == 460;
  EXPECT_TRUE(frameAt460);
  EXPECT_EQ(chart->GetCanvas()->Pixel(460, 30), clBlack);
  EXPECT_EQ(chart->GetCanvas()->Pixel(100, 100), chart->BarvaPozadi());

  chart->setGeometry(10, 10, 276, 177);
  Paint();
  EXPECT_EQ(chart->width(), 350);
  chart->setGeometry(10, 10, 275, 177);
  Paint();
  EXPECT_EQ(chart->width(), 275);
}

TEST_F(ChartFixture, ResizeInvalidatesAndPaintsAtOnce) {
  chart->NastavTypOs(1);
  Paint();
  const int paints = chart->PaintCount();
  rec.Clear();
  chart->setGeometry(10, 10, 455, 369);
  EXPECT_EQ(chart->PaintCount(), paints + 1);
  EXPECT_FALSE(chart->PaintPending());
  ASSERT_FALSE(rec.Of(Op::Rectangle).empty());
  EXPECT_EQ(rec.Of(Op::Rectangle).front().p2, QPoint(454, 368));
}

TEST_F(ChartFixture, KresliDataDrawsCurveOneAloneOverThePicture) {
  chart->setGeometry(10, 10, 455, 369);
  chart->NastavTypOs(1);
  chart->NastavZeroPoints(true);
  chart->NastavYMaxChange(200);
  chart->NastavCarovyGraf(true);  // ignored by KresliData
  chart->NastavMeritkoX(20);
  chart->NastavMeritkoY(10);
  Paint();
  chart->NastavCarovyGraf(false);
  chart->Data[0] = 10;
  chart->Data[1] = 200;
  chart->Data[500 + 1] = 999;  // curve 2 plays no part
  rec.Clear();
  chart->KresliData();
  EXPECT_TRUE(rec.Of(Op::Rectangle).empty());
  // The tick labels that the paint without data left out come with the curve.
  EXPECT_EQ(rec.Texts().size(), 9u);
  {
    CanvasRecord again;
    chart->GetCanvas()->SetRecorder(&again);
    chart->KresliData();
    chart->GetCanvas()->SetRecorder(&rec);
    EXPECT_TRUE(again.Texts().empty()) << "drawn once";
  }
  EXPECT_TRUE(rec.Of(Op::LineTo).empty());
  const auto segs = rec.Segments();
  // Index 0 -> 1 on the Y axis and the next column (class 4), nothing more:
  // the zeros from index 2 on are left out. Rows at F = 200 in a 369-pixel
  // chart: 184 - 10 * 164 / 200 = 175.8 and the top line.
  ASSERT_EQ(segs.size(), 1u);
  EXPECT_EQ(segs[0].first, QPoint(40, 175));
  EXPECT_EQ(segs[0].second, QPoint(41, 20));
  for (const auto& p : rec.Of(Op::Polyline)) {
    EXPECT_EQ(p.pen.Color, clRed);
    EXPECT_EQ(p.pen.Width, 2);  // left by the last paint
  }

  // With no fixed scale KresliData scales from curve 1 even when its flag is off.
  chart->NastavYMaxChange(0);
  chart->ShowLine1 = false;
  rec.Clear();
  chart->KresliData();
  ASSERT_FALSE(rec.Segments().empty());
  EXPECT_EQ(rec.Segments()[0].second, QPoint(41, 20));
  EXPECT_EQ(chart->GetCanvas()->Pixel(41, 30), clRed);
}

// A line that stands on the vertical axis (a stem at m = 0, a spectrum line
// at ω = 0) is drawn after the axis in its own colour, two pixels wide, so
// that it shows over the axis.
TEST_F(ChartFixture, ALineOnTheVerticalAxisShowsOverIt) {
  struct Case {
    int layout;
    bool stems;
    int index;  // the sample standing on the axis
  } cases[] = {{1, true, 0}, {2, true, 250 - 40}, {2, false, 210}};
  for (const Case& k : cases) {
    chart->NastavTypOs(k.layout);
    chart->NastavCarovyGraf(k.stems);
    chart->NastavZeroPoints(false);
    chart->NastavYMaxChange(100);
    for (int i = 0; i < TGraf::kDataSize; ++i) chart->Data[i] = 0;
    chart->Data[k.index] = 100;
    chart->ShowLine1 = true;
    Paint();
    const int axis = k.layout == 1 ? 40 : 250;
    for (int y : {60, 100, 140}) {
      int red = 0;
      for (int x = axis - 3; x <= axis + 3; ++x) red += chart->GetCanvas()->Pixel(x, y) == clRed ? 1 : 0;
      EXPECT_GE(red, 2) << "layout " << k.layout << (k.stems ? " stem" : " line") << " row " << y;
      EXPECT_EQ(chart->GetCanvas()->Pixel(axis, y), clRed) << "layout " << k.layout << " row " << y;
    }
  }
}

// Before it has data a chart shows its frame, axes and captions, and no
// numbers at its ticks; with a curve or a stem its ticks are labelled.
TEST_F(ChartFixture, EmptyChartCarriesNoNumbers) {
  chart->NastavTypOs(1);
  chart->NastavPopisX("t [s]");
  chart->NastavPopisY("y");
  chart->NastavMeritkoX(20);
  chart->NastavMeritkoY(10);
  auto numbers = [&] {
    int n = 0;
    for (const auto& t : rec.Texts()) {
      bool ok = false;
      t.text.toDouble(&ok);
      n += ok ? 1 : 0;
    }
    return n;
  };
  for (bool stems : {false, true}) {
    chart->NastavCarovyGraf(stems);
    chart->ShowLine1 = false;
    for (int i = 0; i < TGraf::kDataSize; ++i) chart->Data[i] = 0;
    Paint();
    EXPECT_EQ(numbers(), 0) << stems;
    EXPECT_TRUE(rec.FindText("t [s]") != nullptr);
    EXPECT_TRUE(rec.FindText("y") != nullptr);
    if (stems) chart->Data[30] = 5;
    else chart->ShowLine1 = true;
    Paint();
    EXPECT_EQ(numbers(), 9) << stems;
  }
}

// A curve shown on an axis without a scale (0, or not a number) would read
// "0.0" at every tick of it: that axis carries no numbers, the other keeps its
// own, distinct and true (4, 8, ... 20 on a 20 s time axis).
TEST_F(ChartFixture, AnAxisWithoutScaleCarriesNoNumbers) {
  const struct {
    int layout;
    float mx, my;
    int xNumbers, yNumbers;
  } cases[] = {{1, 20.0f, 0.0f, 5, 0},     {1, 0.0f, 10.0f, 0, 4}, {2, 10.0f, 0.0f, 4, 0},
               {1, 20.0f, std::nanf(""), 5, 0}, {1, 20.0f, 10.0f, 5, 4}};
  for (const auto& c : cases) {
    chart->NastavTypOs(c.layout);
    chart->NastavCarovyGraf(false);
    chart->NastavMeritkoX(c.mx);
    chart->NastavMeritkoY(c.my);
    for (int i = 0; i < TGraf::kDataSize; ++i) chart->Data[i] = 0;  // a flat line at zero
    chart->ShowLine1 = true;
    Paint();
    std::vector<double> xs, ys;
    const int axisRow = chart->height() / 2;
    for (const auto& t : rec.Texts()) {
      bool ok = false;
      const double v = t.text.toDouble(&ok);
      if (!ok) continue;
      // The X labels stand just under the horizontal axis, the Y labels by their ticks.
      const int y = t.p1.y();
      (y >= axisRow + 6 && y <= axisRow + 16 ? xs : ys).push_back(v);
    }
    EXPECT_EQ(static_cast<int>(xs.size()), c.xNumbers) << c.layout << " " << c.mx << " " << c.my;
    EXPECT_EQ(static_cast<int>(ys.size()), c.yNumbers) << c.layout << " " << c.mx << " " << c.my;
    std::sort(xs.begin(), xs.end());
    EXPECT_TRUE(std::adjacent_find(xs.begin(), xs.end()) == xs.end());
    if (c.layout == 1 && c.xNumbers == 5)
      for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(xs[k], 4.0 * (k + 1));
  }
}

// No curve or stem runs over a letter: the texts come after the data, each
// where no data passes or on a box of the background a pixel wider.
TEST_F(ChartFixture, NoDataInkOnAnyText) {
  for (int layout : {1, 2}) {
    chart->NastavTypOs(layout);
    chart->NastavBarvuPozadi(cl3DLight);
    chart->NastavPopisX("roky");
    chart->NastavPopisY("y [m]");
    chart->NastavNazevGrafu("Titulek");
    chart->NastavMeritkoX(20);
    chart->NastavMeritkoY(10);
    chart->NastavCarovyGraf(false);
    // A saw that sweeps the whole height many times: it crosses every place.
    for (int i = 0; i <= 420; ++i) chart->Data[i] = (i * 37) % 200 - 100;
    chart->ShowLine1 = true;
    Paint();
    const QImage& image = chart->Image();
    int texts = 0;
    for (const auto& t : rec.Texts()) {
      if (t.text.trimmed().isEmpty()) continue;
      ++texts;
      // The box the canvas fills for the text.
      Canvas measure;
      measure.Font = t.font;
      const QRect box(t.p1, QSize(measure.TextWidth(t.text), measure.TextHeight(t.text)));
      for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
          ASSERT_NE(image.pixel(x, y) & 0xFFFFFF, clRed & 0xFFFFFFu)
              << layout << ": the curve on \"" << t.text.toStdString() << "\" at " << x << ", " << y;
    }
    EXPECT_EQ(texts, layout == 1 ? 12 : 11) << layout;
  }
}

// Samples standing alone between zeros, and two that share a column, show
// with ZeroPoints as they show without it, in every width class, also on
// the frame's top line; only the zeros are left out.
TEST_F(ChartFixture, LoneSamplesShowBetweenLeftOutZeros) {
  for (int w : {275, 350, 410, 455, 500}) {
    chart->setGeometry(10, 10, w, 369);
    chart->NastavTypOs(1);
    chart->NastavYMaxChange(1000);
    for (int i = 0; i < TGraf::kDataSize; ++i) chart->Data[i] = 0;
    chart->Data[100] = 500;
    chart->Data[211] = 1000;
    chart->Data[301] = -500;
    chart->Data[350] = chart->Data[351] = 800;
    chart->ShowLine1 = true;
    for (bool zeroPoints : {false, true}) {
      chart->NastavZeroPoints(zeroPoints);
      Paint();
      for (int i : {100, 211, 301, 350}) {
        const int x = graf::IndexColumn(w, i);
        const int y = graf::SampleRow(369, 1000, chart->Data[i]);
        bool shown = false;
        for (int dy = -1; dy <= 1; ++dy) shown = shown || chart->GetCanvas()->Pixel(x, y + dy) == clRed;
        EXPECT_TRUE(shown) << "width " << w << (zeroPoints ? " with" : " without") << " ZeroPoints, index " << i;
      }
    }
    // The zeros themselves draw nothing off the axis.
    EXPECT_NE(chart->GetCanvas()->Pixel(graf::IndexColumn(w, 150), 369 / 2 - 3), clRed) << w;
  }
}

TEST_F(ChartFixture, ExtremeSamplesStayInsideTheDrawingRange) {
  chart->NastavTypOs(1);
  chart->NastavYMaxChange(1);
  chart->ShowLine1 = chart->ShowLine2 = chart->ShowLine3 = true;
  for (int i = 0; i < TGraf::kDataSize; ++i)
    chart->Data[i] = (i % 2) ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
  Paint();
  chart->NastavCarovyGraf(true);
  chart->NastavYMaxChange(0);
  Paint();
  chart->KresliData();
  for (const auto& s : rec.Segments()) {
    for (const QPoint& p : {s.first, s.second}) {
      EXPECT_LE(std::abs(p.y()), graf::kFarPixel);
    }
  }
  EXPECT_FALSE(rec.Segments().empty());
}

TEST_F(ChartFixture, ClickReachesOnClick) {
  int clicks = 0;
  chart->OnClick = [&] { ++clicks; };
  QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(clicks, 1);
}

// The chart draws each run in one Polyline call; the pixels must be those of
// one MoveTo/LineTo per segment.
TEST(ChartDrawing, BatchedTraceGivesThePixelsOfSingleSegments) {
  std::int32_t data[graf::kDataSize] = {};
  for (int i = 0; i <= 420; ++i) data[i] = ((i * 37) % 23 - 11) * 17 + (i % 50 == 0 ? 900 : 0);
  for (int i = 60; i < 70; ++i) data[i] = 0;  // a gap with ZeroPoints
  data[200] = 100000;                          // far above the chart
  for (qreal dpr : {1.0, 2.0}) {
    for (int cls = 1; cls <= 5; ++cls) {
      graf::TraceSettings s{cls, true, 369, 400};
      graf::CurveTrace trace;
      graf::TraceCurve(data, 0, s, trace);
      QImage a(QSize(500, 369) * dpr, QImage::Format_RGB32), b = a;
      a.setDevicePixelRatio(dpr);
      b.setDevicePixelRatio(dpr);
      a.fill(Qt::white);
      b.fill(Qt::white);
      for (QImage* img : {&a, &b}) {
        Canvas c;
        c.SetTarget(img);
        c.Pen.Width = 2;
        c.Pen.Color = clRed;
        c.Brush.Color = cl3DLight;
        if (img == &a) DrawTrace(c, trace); else DrawTraceSegments(c, trace);
        c.Flush();
      }
      EXPECT_TRUE(a == b) << "class " << cls << " dpr " << dpr;
      int red = 0;
      for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) red += (a.pixel(x, y) & 0xFFFFFF) == clRed;
      EXPECT_GT(red, 400) << "class " << cls;
    }
  }
}

namespace {

// Pixels of `a` that differ from `b` and have no pixel of their colour in `b`
// within one device pixel (the eight around and the pixel itself).
int FarPixels(const QImage& a, const QImage& b) {
  int far = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb v = a.pixel(x, y);
      if (b.pixel(x, y) == v) continue;
      bool near = false;
      for (int yy = std::max(0, y - 1); yy <= std::min(b.height() - 1, y + 1) && !near; ++yy)
        for (int xx = std::max(0, x - 1); xx <= std::min(b.width() - 1, x + 1) && !near; ++xx)
          near = b.pixel(xx, yy) == v;
      far += !near;
    }
  }
  return far;
}

// At a whole zoom stamped lines are Qt's pixels; at a zoom that is no whole
// number every pixel of either picture is within a pixel of one of its
// colour in the other.
void ExpectSameOrNear(const QImage& stamped, const QImage& direct, double scale, const std::string& what) {
  ASSERT_EQ(stamped.size(), direct.size()) << what;
  if (scale == std::floor(scale)) {
    EXPECT_TRUE(stamped == direct) << what << " at " << scale;
    return;
  }
  EXPECT_EQ(FarPixels(stamped, direct), 0) << what << " at " << scale;
  EXPECT_EQ(FarPixels(direct, stamped), 0) << what << " at " << scale;
}

// A chart at `scale`, painted by `paint` once with stamped lines (picture 0)
// and once straight through the canvas (picture 1).
std::array<QImage, 2> PaintedBothWays(double scale, const std::function<void(TGraf&)>& setUp,
                                      const std::function<void(TGraf&, bool stamped)>& paint) {
  std::array<QImage, 2> pictures;
  for (int k = 0; k < 2; ++k) {
    LineStamps::Shared().SetEnabled(k == 0);
    QWidget parent;
    parent.resize(600, 450);
    auto* g = new TGraf(&parent);
    g->setGeometry(5, 5, 500, 369);
    setUp(*g);
    ApplyScale(&parent, scale);
    parent.show();
    paint(*g, k == 0);
    pictures[k] = g->Image().copy();
  }
  LineStamps::Shared().SetEnabled(true);
  return pictures;
}

// Paints a configured chart once with stamped lines and once straight through
// the canvas, and compares the pictures, at every zoom the view offers.
void ExpectSamePicture(const std::function<void(TGraf&)>& setUp, const char* what) {
  for (double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
    const auto pictures = PaintedBothWays(scale, setUp, [](TGraf& g, bool) {
      g.Repaint();
      g.Repaint();
    });
    EXPECT_EQ(pictures[0].devicePixelRatio(), scale) << what;
    ExpectSameOrNear(pictures[0], pictures[1], scale, what);
  }
}

}  // namespace

TEST(ChartDrawing, StampedLinesGiveThePixelsOfTheCanvas) {
  ExpectSamePicture(
      [](TGraf& g) {
        g.NastavTypOs(1);
        g.NastavBarvuPozadi(cl3DLight);
        for (int i = 0; i <= 420; ++i) {
          g.Data[i] = (i * 53) % 400 - 200;
          g.Data[500 + i] = i % 40 == 0 ? 0 : 150 - i;
          g.Data[1000 + i] = i == 300 ? std::numeric_limits<std::int32_t>::max() : i / 3;
        }
        g.ShowLine1 = g.ShowLine2 = g.ShowLine3 = true;
        g.NastavZeroPoints(true);
      },
      "three polylines");
  ExpectSamePicture(
      [](TGraf& g) {
        g.NastavTypOs(2);
        g.NastavCarovyGraf(true);
        g.NastavSpecOsaX(true);
        for (int i = 0; i <= 420; i += 3) g.Data[i] = (i % 7) - 3;
      },
      "stems in the second layout");
}

// The axes, frame and grid kept from one paint are drawn in the colours of
// the next: a chart painted on one background and then on another shows
// what a chart painted on the second alone shows.
TEST(ChartDrawing, KeptAxesTakeTheColoursOfEachPaint) {
  for (double scale : {1.0, 1.5, 2.0}) {
    const auto pictures = PaintedBothWays(
        scale,
        [](TGraf& g) {
          g.NastavTypOs(2);
          for (int i = 0; i <= 420; ++i) g.Data[i] = (i % 50) - 25;
          g.ShowLine1 = true;
        },
        [](TGraf& g, bool stamped) {
          g.NastavBarvuPozadi(stamped ? cl3DLight : clWhite);
          g.Repaint();
          g.NastavBarvuPozadi(clWhite);
          g.Repaint();
        });
    EXPECT_TRUE(pictures[0] == pictures[1]) << scale;
  }
}

TEST(ChartDrawing, StampedLinesMatchEveryPenStyleAndWidth) {
  for (qreal dpr : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
    QImage a(QSize(300, 300) * dpr, QImage::Format_RGB32);
    a.setDevicePixelRatio(dpr);
    a.fill(Qt::white);
    QImage b = a.copy();
    const TPenStyle styles[] = {TPenStyle::psSolid, TPenStyle::psDash, TPenStyle::psDot};
    for (int pass = 0; pass < 2; ++pass) {
      Canvas c;
      c.SetTarget(pass == 0 ? &a : &b);
      c.Brush.Color = cl3DLight;
      int n = 0;
      for (TPenStyle style : styles) {
        for (int width = 1; width <= 3; ++width) {
          c.Pen = TPen{clNavy, width, style};
          for (QPoint d :
               {QPoint(250, 0), QPoint(0, -200), QPoint(1, 37), QPoint(-60, 140), QPoint(0, 0),
                QPoint(1, -1), QPoint(-1, 2), QPoint(0, 3), QPoint(3, 1)}) {
            const QPoint from(20 + 9 * n % 260, 150 + (n % 5) * 7);
            if (pass == 0) LineStamps::Shared().Line(c, from, from + d);
            else {
              c.MoveTo(from.x(), from.y());
              c.LineTo(from.x() + d.x(), from.y() + d.y());
            }
            ++n;
          }
        }
      }
      // A segment running off the image is clipped alike.
      c.Pen = TPen{clRed, 2, TPenStyle::psSolid};
      if (pass == 0) LineStamps::Shared().Line(c, {290, 10}, {330, -20});
      else {
        c.MoveTo(290, 10);
        c.LineTo(330, -20);
      }
      c.Flush();
    }
    ExpectSameOrNear(a, b, dpr, "lines");
  }
}

// A curve's wide lines at a zoom that is no whole number: each line drawn
// alone covers what Qt's covers, within a pixel, as wide as Qt's across it.
TEST(ChartDrawing, StampedCurveLinesAtFractionalZoomCoverQtsLine) {
  const QPoint steps[] = {{1, 0},  {1, 1},   {1, -1},  {1, 7},    {1, -40}, {1, 200},
                          {0, 13}, {5, -3},  {-1, 12}, {30, 29},  {2, -1},  {-17, -90}};
  for (qreal dpr : {1.25, 1.5, 1.75, 2.5}) {
    for (const QPoint d : steps) {
      QImage img[2];
      for (int pass = 0; pass < 2; ++pass) {
        img[pass] = QImage(QSize(400, 400) * dpr, QImage::Format_RGB32);
        img[pass].setDevicePixelRatio(dpr);
        img[pass].fill(Qt::white);
        Canvas c;
        c.SetTarget(&img[pass]);
        c.Pen = TPen{clRed, 2, TPenStyle::psSolid};
        // Starts at every place within a step of the zoom's ratio.
        for (int k = 0; k < 4; ++k) {
          const QPoint from(100 + 37 * k + k % 2, 150 + 9 * k + (k / 2));
          if (pass == 0) LineStamps::Shared().Line(c, from, from + d);
          else {
            c.MoveTo(from.x(), from.y());
            c.LineTo(from.x() + d.x(), from.y() + d.y());
          }
        }
        c.Flush();
      }
      const std::string what = "step " + std::to_string(d.x()) + "," + std::to_string(d.y()) + " at " +
                               std::to_string(dpr);
      EXPECT_EQ(FarPixels(img[0], img[1]), 0) << what;
      EXPECT_EQ(FarPixels(img[1], img[0]), 0) << what;
      // As wide: a line a pixel thinner or thicker would differ by a pixel
      // per device pixel of each of the four lines' lengths.
      int pen[2] = {0, 0};
      for (int pass = 0; pass < 2; ++pass)
        for (int y = 0; y < img[pass].height(); ++y)
          for (int x = 0; x < img[pass].width(); ++x) pen[pass] += (img[pass].pixel(x, y) & 0xFFFFFF) == clRed;
      const int length = static_cast<int>(std::ceil(std::hypot(d.x(), d.y()) * dpr)) + 4;
      EXPECT_GT(pen[1], 0) << what;
      EXPECT_LE(std::abs(pen[0] - pen[1]), length) << what;
    }
  }
}

namespace {

// A 10-point picture (the second paint) of a chart set up by `setUp`.
QImage Picture(const std::function<void(TGraf&)>& setUp, QSize size, CanvasRecord* rec = nullptr) {
  QWidget parent;
  parent.resize(size + QSize(20, 20));
  auto* g = new TGraf(&parent);
  g->setGeometry(5, 5, size.width(), size.height());
  g->NastavBarvuPozadi(cl3DLight);
  setUp(*g);
  parent.show();
  g->Repaint();
  if (rec) g->GetCanvas()->SetRecorder(rec);
  g->Repaint();
  g->GetCanvas()->SetRecorder(nullptr);
  return g->Image().copy();
}

}  // namespace

// Whatever lies by the right end of the X axis, the caption's box hides none
// of it: every pixel drawn without the caption is drawn alike with it.
TEST(ChartTexts, TheXCaptionHidesNoInk) {
  struct Case {
    const char* what;
    QSize size;
    std::function<void(TGraf&)> setUp;
  } cases[] = {
      {"spectrum stems up to the right side of the frame", {350, 225},
       [](TGraf& g) {
         g.NastavTypOs(2);
         g.NastavCarovyGraf(true);
         g.NastavSpecOsaX(true);
         for (int k = -5; k <= 5; ++k) g.Data[135 + 27 * k] = 100;
       }},
      {"a curve rising through the caption's place", {410, 329},
       [](TGraf& g) {
         g.NastavTypOs(1);
         g.NastavPopisX("t[s]");
         for (int i = 0; i <= 420; ++i) g.Data[i] = static_cast<std::int32_t>(std::lround(400 * std::sin(i / 17.0)));
         g.ShowLine1 = true;
       }},
      {"a flat curve just under the caption", {455, 281},
       [](TGraf& g) {
         g.NastavTypOs(1);
         g.NastavPopisX("k");
         g.NastavYMaxChange(100);
         for (int i = 0; i <= 420; ++i) g.Data[i] = 12;
         g.ShowLine1 = true;
       }},
  };
  for (const Case& c : cases) {
    const QImage bare = Picture(
        [&](TGraf& g) {
          c.setUp(g);
          g.NastavPopisX("");
          g.NastavSpecOsaX(false);
        },
        c.size);
    CanvasRecord rec;
    const QImage captioned = Picture(c.setUp, c.size, &rec);
    ASSERT_EQ(bare.size(), captioned.size());
    const QRgb background = 0xFF000000u | cl3DLight;
    int hidden = 0;
    for (int y = 0; y < bare.height(); ++y)
      for (int x = 0; x < bare.width(); ++x)
        if (bare.pixel(x, y) != background && captioned.pixel(x, y) == background) ++hidden;
    EXPECT_EQ(hidden, 0) << c.what;
    // The caption stays in the right half of the plot, inside its frame.
    const auto texts = rec.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_GT(texts[0].p1.x(), c.size.width() / 2) << c.what;
    EXPECT_GE(texts[0].p1.y(), 20) << c.what;
    EXPECT_LE(texts[0].p1.y(), c.size.height() - 20) << c.what;
  }
}

// Every Y label ends left of the Y axis and its ticks, and reads as the value
// at its tick within its last digit.
TEST(ChartTexts, YLabelsFitLeftOfTheAxisAndReadTheirValue) {
  SetDecimalSeparator(".");
  for (int layout : {1, 2}) {
    for (float scale : {10.0f, 180.0f, -2.5f, 1.3f, 0.01f, 123456.0f, 6713260.0f, 2.5726e7f, -3.5e9f, 1.5e-7f}) {
      CanvasRecord rec;
      const QSize size = layout == 1 ? QSize(455, 281) : QSize(350, 225);
      Picture(
          [&](TGraf& g) {
            g.NastavTypOs(layout);
            g.NastavMeritkoY(scale);
            g.NastavMeritkoX(1);
            g.ShowLine1 = true;
          },
          size, &rec);
      const auto texts = rec.Texts();
      // The X caption and the Y caption (both empty), four Y labels, the rest.
      ASSERT_GE(texts.size(), 6u);
      const double half = static_cast<double>(scale) * 0.5;
      const double values[4] = {half, -half, 2 * half, -2 * half};
      const int limit = layout == 1 ? 36 : size.width() / 2 - 4;
      for (int k = 0; k < 4; ++k) {
        const CanvasCall& t = texts[2 + k];
        // "1.9·10³" reads as "1.9E3".
        QString shown = t.text;
        if (const int times = shown.indexOf(QStringLiteral("·10")); times >= 0) {
          QString power;
          for (const QChar ch : shown.mid(times + 3))
            power += ch == QChar(0x207B) ? QChar(u'-') : QChar(char16_t(u'0' + QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹").indexOf(ch)));
          shown = shown.left(times) + QLatin1Char('E') + power;
        }
        const std::string text = shown.toStdString();
        EXPECT_LE(t.p1.x() + TextBoxWidth(t) - 1, limit) << layout << " " << scale << " " << text;
        EXPECT_GE(t.p1.x(), 0) << text;
        // Read back within half a unit of the last digit shown.
        const auto e = text.find('E');
        const std::string mantissa = text.substr(0, e);
        const auto dot = mantissa.find('.');
        const int decimals = dot == std::string::npos ? 0 : static_cast<int>(mantissa.size() - dot - 1);
        const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
        EXPECT_LE(std::abs(std::stod(text) - values[k]), 0.5 * std::pow(10.0, exponent - decimals) * (1 + 1e-9))
            << layout << " " << scale << " " << text;
      }
    }
  }
}

// The legend's bar of a curve shows on screen in the very colour the curve
// shows (the charts' palette turns fuchsia into a darker magenta for lines).
TEST_F(ChartFixture, LegendBarsShowTheirCurvesColours) {
  chart->NastavTypOs(1);
  chart->NastavBarvuPozadi(cl3DLight);
  chart->NastavBarvuCary1(clFuchsia);
  for (int i = 0; i <= 420; ++i) chart->Data[i] = 100;  // a flat curve along the top
  chart->NastavYMaxChange(100);
  chart->ShowLine1 = true;
  chart->NastavLegendu({{clFuchsia, QStringLiteral("křivka")}});
  chart->GetCanvas()->SetRecorder(nullptr);
  const QImage image = chart->RenderImage(1.0).convertToFormat(QImage::Format_RGB32);
  std::map<QRgb, int> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++colours[image.pixel(x, y) & 0xFFFFFF];
  // The curve's colour as shown, and no pixel of the described one.
  const QRgb curve = image.pixel(250, graf::SampleRow(345, 100, 100)) & 0xFFFFFF;
  EXPECT_NE(curve, static_cast<QRgb>(clFuchsia & 0xFFFFFF));
  EXPECT_EQ(colours.count(clFuchsia & 0xFFFFFF), 0u) << "a legend bar in the described colour";
  EXPECT_GT(colours[curve], 420 + 20);  // the curve and the bar
}
