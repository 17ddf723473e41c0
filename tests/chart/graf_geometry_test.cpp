#include "graf_geometry.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "number_format.h"

using namespace orvel::graf;

namespace {

struct Curves {
  std::int32_t data[kDataSize] = {};
};

// The segments of a trace, as (from, to) pairs, in drawing order.
std::vector<Line> Segments(const CurveTrace& t) {
  std::vector<Line> out;
  int first = 0;
  for (int r = 0; r < t.runCount; ++r) {
    for (int k = 1; k < t.runLength[r]; ++k)
      out.push_back(Line{t.points[first + k - 1], t.points[first + k]});
    first += t.runLength[r];
  }
  return out;
}

}  // namespace

TEST(WidthClass, SnapsToTheFiveWidths) {
  struct Case {
    int width, cls, snapped;
  } cases[] = {{0, 1, 275},   {100, 1, 275}, {275, 1, 275}, {276, 2, 350}, {350, 2, 350},
               {351, 3, 410}, {410, 3, 410}, {411, 4, 455}, {455, 4, 455}, {456, 5, 500},
               {500, 5, 500}, {600, 5, 500}, {-3, 1, 275}};
  for (const Case& c : cases) {
    EXPECT_EQ(WidthClass(c.width), c.cls) << c.width;
    EXPECT_EQ(SnapWidth(c.width), c.snapped) << c.width;
  }
}

TEST(WidthClass, DrawsItsSubsetOfIndices) {
  const int counts[5] = {210, 280, 329, 378, 420};
  for (int cls = 1; cls <= 5; ++cls) EXPECT_EQ(DrawnCount(cls), counts[cls - 1]) << cls;
  EXPECT_TRUE(ClassDraws(1, 1));
  EXPECT_FALSE(ClassDraws(1, 2));
  EXPECT_FALSE(ClassDraws(2, 3));
  EXPECT_TRUE(ClassDraws(2, 4));
  // Class 3 leaves out multiples of 5 and 38, except 410 and 415.
  EXPECT_TRUE(ClassDraws(3, 410));
  EXPECT_TRUE(ClassDraws(3, 415));
  EXPECT_FALSE(ClassDraws(3, 405));
  EXPECT_FALSE(ClassDraws(3, 38));
  EXPECT_FALSE(ClassDraws(3, 190));
  EXPECT_TRUE(ClassDraws(3, 39));
  EXPECT_FALSE(ClassDraws(4, 420));
  EXPECT_TRUE(ClassDraws(4, 419));
}

TEST(FullScale, FromTheFlaggedCurvesOrTheFixedValue) {
  Curves c;
  c.data[10] = 70;
  c.data[500 + 20] = -250;  // curve 2: its magnitude counts
  c.data[1000 + 421] = 100000;  // beyond the drawn samples: ignored
  c.data[499] = 90000;          // likewise
  EXPECT_EQ(FullScale(c.data, true, false, false, 0), 70);
  EXPECT_EQ(FullScale(c.data, true, true, false, 0), 250);
  EXPECT_EQ(FullScale(c.data, false, false, true, 0), 1);   // curve 3 all zero in 0..420
  EXPECT_EQ(FullScale(c.data, false, false, false, 0), 1);  // nothing shown
  EXPECT_EQ(FullScale(c.data, true, true, true, -40), 250); // negative means automatic
  EXPECT_EQ(FullScale(c.data, true, true, true, 300), 300); // fixed, whatever the samples
  EXPECT_EQ(FullScale(c.data, false, false, false, 5), 5);
}

TEST(FullScale, AllZerosGiveOneAndTheMostNegativeSampleHasAMagnitude) {
  Curves c;
  EXPECT_EQ(FullScale(c.data, true, true, true, 0), 1);
  c.data[420] = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(FullScale(c.data, true, false, false, 0), 2147483648LL);
  EXPECT_EQ(PolylineScale(345, 2147483648LL), 0.0f);
}

TEST(Rows, PolylineScaleAndSampleRow) {
  // 300 at full scale 300 in a 329-pixel chart reaches the frame's top line.
  const float s = PolylineScale(329, 300);
  EXPECT_EQ(s, 48.0f);
  EXPECT_EQ(SampleRow(329, s, 300), 20);
  EXPECT_EQ(SampleRow(329, s, 0), 164);
  EXPECT_EQ(SampleRow(329, s, -300), 308);
  // 164 - 7 * 48 / 100 = 160.64, truncated toward zero.
  EXPECT_EQ(SampleRow(329, s, 7), 160);
  // The integer step: (172 - 20) * 100 div 7 = 2171.
  EXPECT_EQ(PolylineScale(345, 7), 2171.0f);
  // Far samples are clamped, never wrapped.
  EXPECT_EQ(SampleRow(329, s, std::numeric_limits<std::int32_t>::max()), -kFarPixel);
  EXPECT_EQ(SampleRow(329, s, std::numeric_limits<std::int32_t>::min()), kFarPixel);
}

TEST(Trace, AllSamplesInTheWidestClass) {
  Curves c;
  for (int i = 0; i <= 420; ++i) c.data[500 + i] = i % 7;
  TraceSettings s{5, false, 345, PolylineScale(345, 6)};
  CurveTrace t;
  TraceCurve(c.data, 500, s, t);
  const auto seg = Segments(t);
  ASSERT_EQ(seg.size(), 421u);  // the lone first segment, then 420 joined ones
  EXPECT_EQ(t.runCount, 2);
  const int y0 = SampleRow(345, s.scale, 0), y1 = SampleRow(345, s.scale, 1);
  EXPECT_EQ(seg[0], (Line{{41, y0}, {42, y1}}));
  EXPECT_EQ(seg[1], (Line{{41, y0}, {42, y1}}));
  EXPECT_EQ(seg[420].to, (GrafPoint{461, SampleRow(345, s.scale, 420 % 7)}));
}

TEST(Trace, DecimationKeepsTheLineJoined) {
  Curves c;
  for (int i = 0; i <= 420; ++i) c.data[i] = 10 + i;
  TraceSettings s{1, false, 177, PolylineScale(177, 430)};
  CurveTrace t;
  TraceCurve(c.data, 0, s, t);
  const auto seg = Segments(t);
  ASSERT_EQ(seg.size(), 1u + 210u);
  // Odd indices only, one pixel each: index 3 is drawn at x 42 -> 43.
  EXPECT_EQ(seg[2], (Line{{42, SampleRow(177, s.scale, 11)}, {43, SampleRow(177, s.scale, 13)}}));
  EXPECT_EQ(seg.back().to.x, 41 + 210);
}

TEST(Trace, ZeroPointsLeaveGapsAndMoveXBeforeTheClassTest) {
  Curves c;
  for (int i = 0; i <= 420; ++i) c.data[i] = 50;
  c.data[4] = 0;  // even: class 1 would skip it anyway, but the zero moves x on
  c.data[7] = 0;
  c.data[8] = 0;
  TraceSettings s{1, true, 177, PolylineScale(177, 50)};
  const int y = SampleRow(177, s.scale, 50);
  CurveTrace t;
  TraceCurve(c.data, 0, s, t);
  const auto seg = Segments(t);
  // Index 1 at 41->42, 3 at 42->43, zero 4 moves x to 44, 5 at 44->45 (a new
  // run starting at the last drawn row), zeros 7 and 8 move x to 47, 9 at 47->48.
  EXPECT_EQ(seg[1], (Line{{41, y}, {42, y}}));
  EXPECT_EQ(seg[2], (Line{{42, y}, {43, y}}));
  EXPECT_EQ(seg[3], (Line{{44, y}, {45, y}}));
  EXPECT_EQ(seg[4], (Line{{47, y}, {48, y}}));
  EXPECT_EQ(t.runCount, 4);

  // A gap starts the next segment at the row of the last drawn sample.
  Curves d;
  d.data[1] = 10;
  d.data[2] = 0;
  d.data[3] = 40;
  TraceSettings s5{5, true, 177, PolylineScale(177, 40)};
  TraceCurve(d.data, 0, s5, t);
  const auto seg5 = Segments(t);
  ASSERT_EQ(seg5.size(), 3u);
  const int r10 = SampleRow(177, s5.scale, 10), r40 = SampleRow(177, s5.scale, 40);
  EXPECT_EQ(seg5[0], (Line{{41, 88}, {42, r10}}));  // always drawn, even for a zero sample
  EXPECT_EQ(seg5[1], (Line{{41, 88}, {42, r10}}));
  EXPECT_EQ(seg5[2], (Line{{43, r10}, {44, r40}}));
}

TEST(Stems, HeightsFromTheFullScaleIn64Bits) {
  Curves c;
  c.data[0] = 5;
  c.data[100] = -2;
  c.data[420] = 1;
  c.data[421] = 9;  // never drawn
  c.data[300] = std::numeric_limits<std::int32_t>::max();
  StemSet st;
  CurveStems(c.data, 345, 1, st);  // F = 1, m = 172: (172 - 20) * value pixels
  ASSERT_EQ(st.count, 4);
  EXPECT_EQ(st.stems[0].x, 40);
  EXPECT_EQ(st.stems[0].fromY, 172);
  EXPECT_EQ(st.stems[0].toY, 172 - 152 * 5);
  EXPECT_EQ(st.stems[1].x, 140);
  EXPECT_EQ(st.stems[1].toY, 172 + 304);
  EXPECT_EQ(st.stems[2].toY, -kFarPixel);  // 152 * 2^31 would overflow 32 bits
  EXPECT_EQ(st.stems[3].x, 460);

  CurveStems(c.data, 345, 10, st);
  EXPECT_EQ(st.stems[0].toY, 172 - 76);  // 152 * 5 div 10
  EXPECT_EQ(st.stems[1].toY, 172 + 30);  // -304 div 10 truncates toward zero
  EXPECT_EQ(st.stems[3].toY, 172 - 15);
}

TEST(Layout, FirstLayoutLinesAndLabels) {
  const LayoutLines l = AxisLines(1, 500, 345);
  ASSERT_EQ(l.tickCount, 9);
  const int xs[5] = {124, 208, 292, 376, 460};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(l.ticks[k], (Line{{xs[k], 169}, {xs[k], 175}}));
  EXPECT_EQ(l.ticks[5], (Line{{37, 96}, {43, 96}}));
  EXPECT_EQ(l.ticks[6], (Line{{37, 248}, {43, 248}}));
  EXPECT_EQ(l.ticks[8], (Line{{37, 324}, {43, 324}}));
  EXPECT_EQ(l.yAxis, (Line{{40, 20}, {40, 325}}));
  ASSERT_EQ(l.frameCount, 4);  // the Y axis is the left side
  EXPECT_EQ(l.frame[3], (GrafPoint{40, 325}));
  ASSERT_EQ(l.gridCount, 6);
  EXPECT_EQ(l.grid[3], (Line{{376, 20}, {376, 325}}));
  EXPECT_EQ(l.grid[4], (Line{{40, 96}, {460, 96}}));
  EXPECT_EQ(XAxis(500, 345), (Line{{35, 172}, {465, 172}}));

  orvel::SetDecimalSeparator(".");
  const TickLabels t = AxisLabels(1, 500, 345, 20.0f, 10.0f, false, false);
  ASSERT_EQ(t.count, 9);
  const char* y[4] = {"5.0", "-5.0", "10.0", "-10.0"};
  const int rows[4] = {91, 243, 15, 319};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(t.labels[k].text, y[k]);
    EXPECT_EQ(t.labels[k].at, (GrafPoint{3, rows[k]}));
  }
  const char* x[5] = {"4.0", "8.0", "12.0", "16.0", "20.0"};
  const int cols[5] = {95, 179, 263, 347, 431};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(t.labels[4 + k].text, x[k]);
    EXPECT_EQ(t.labels[4 + k].at, (GrafPoint{cols[k], 182}));
  }
}

TEST(Layout, SecondLayoutLinesAndLabels) {
  // 350 x 225: f = 135, g = 92.
  const LayoutLines l = AxisLines(2, 350, 225);
  ASSERT_EQ(l.tickCount, 8);
  EXPECT_EQ(l.ticks[0], (Line{{242, 109}, {242, 115}}));
  EXPECT_EQ(l.ticks[1], (Line{{108, 109}, {108, 115}}));
  EXPECT_EQ(l.ticks[2], (Line{{309, 109}, {309, 115}}));
  EXPECT_EQ(l.ticks[4], (Line{{172, 158}, {178, 158}}));
  EXPECT_EQ(l.ticks[5], (Line{{172, 66}, {178, 66}}));
  EXPECT_EQ(l.yAxis, (Line{{175, 15}, {175, 210}}));
  ASSERT_EQ(l.frameCount, 5);  // closed
  EXPECT_EQ(l.frame[4], l.frame[0]);
  EXPECT_EQ(l.grid[0], (Line{{242, 20}, {242, 205}}));
  EXPECT_EQ(l.grid[2], (Line{{40, 158}, {310, 158}}));

  orvel::SetDecimalSeparator(".");
  const TickLabels t = AxisLabels(2, 350, 225, 10.0f, 180.0f, true, true);
  ASSERT_EQ(t.count, 8);
  const std::vector<std::string> texts = {"90", "-90", "180", "-180", "-5", "5", "-10", "10"};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(t.labels[k].text, texts[k]) << k;
  EXPECT_EQ(t.labels[0].at, (GrafPoint{140, 71}));
  EXPECT_EQ(t.labels[1].at, (GrafPoint{135, 142}));
  EXPECT_EQ(t.labels[4].at, (GrafPoint{93, 122}));
  EXPECT_EQ(t.labels[5].at, (GrafPoint{227, 122}));
}

TEST(Layout, LabelsOfTheWidenedSingleScale) {
  orvel::SetDecimalSeparator(".");
  // 6.3 is held as 6.30000019...: its fifth lies just above 1.26.
  const TickLabels t = AxisLabels(1, 275, 177, 6.3f, 0.0f, false, false);
  EXPECT_EQ(t.labels[4].text, "1.3");
  EXPECT_EQ(t.labels[0].text, "0.0");
  EXPECT_EQ(t.labels[1].text, "0.0");  // minus zero prints without a sign
  // The process-wide separator applies.
  orvel::SetDecimalSeparator(",");
  EXPECT_EQ(AxisLabels(1, 275, 177, 6.3f, 0.0f, false, false).labels[4].text, "1,3");
  orvel::SetDecimalSeparator(".");
}

TEST(Layout, OnlyTwoSelectsTheSecondLayout) {
  EXPECT_EQ(EffectiveLayout(2), 2);
  for (int v : {0, 1, 3, -1}) EXPECT_EQ(EffectiveLayout(v), 1) << v;
}
