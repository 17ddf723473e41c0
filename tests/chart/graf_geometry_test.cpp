#include "graf_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <set>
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
  // That sample sits on the bottom line: 172 + 152.
  EXPECT_EQ(SampleRow(345, 2147483648LL, std::numeric_limits<std::int32_t>::min()), 324);
}

namespace {

// The row in exact integer arithmetic: (half * F - v * (half - 20)) / F,
// truncated toward zero.
int ExactRow(int height, std::int64_t f, std::int32_t v) {
  const std::int64_t half = height / 2;
  const std::int64_t num = half * f - static_cast<std::int64_t>(v) * (half - 20);
  return static_cast<int>(num / f);
}

const int kHeights[] = {177, 217, 225, 240, 281, 329, 345, 369};

}  // namespace

TEST(Rows, ASampleEqualToTheFullScaleSitsOnTheTopLine) {
  // Whatever F: the top line for +F, the bottom of the span for -F, the axis for 0.
  for (int h : kHeights) {
    for (std::int64_t f : {1LL, 3LL, 7LL, 100LL, 300LL, 999LL, 1000LL, 14142LL, 99999LL, 2000000LL,
                           123456789LL, 2147483647LL}) {
      const auto v = static_cast<std::int32_t>(f);
      EXPECT_EQ(SampleRow(h, f, v), 20) << h << " " << f;
      EXPECT_EQ(SampleRow(h, f, -v), 2 * (h / 2) - 20) << h << " " << f;
      EXPECT_EQ(SampleRow(h, f, 0), h / 2) << h << " " << f;
    }
  }
}

TEST(Rows, EqualExactIntegerArithmetic) {
  std::uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return seed;
  };
  for (int h : kHeights) {
    for (int n = 0; n < 4000; ++n) {
      const std::int64_t f = 1 + next() % (n % 2 ? 2000000 : 600);
      const auto v = static_cast<std::int32_t>(static_cast<std::int64_t>(next() % (2 * f + 1)) - f);
      ASSERT_EQ(SampleRow(h, f, v), ExactRow(h, f, v)) << h << " " << f << " " << v;
    }
  }
  // 164 - 7 * 144 / 300 = 160.64, truncated toward zero.
  EXPECT_EQ(SampleRow(329, 300, 7), 160);
  // A full scale below 1 counts as 1.
  EXPECT_EQ(SampleRow(329, 0, 1), 20);
  // Far samples are clamped, never wrapped.
  EXPECT_EQ(SampleRow(329, 1, std::numeric_limits<std::int32_t>::max()), -kFarPixel);
  EXPECT_EQ(SampleRow(329, 1, std::numeric_limits<std::int32_t>::min()), kFarPixel);
}

TEST(Columns, FromTheYAxisToTheRightSideOfTheFrame) {
  for (int w : kClassWidth) {
    EXPECT_EQ(IndexColumn(w, 0), 40) << w;
    EXPECT_EQ(IndexColumn(w, 420), w - 40) << w;
    for (int i = 0; i <= 420; ++i) {
      // Within half a pixel of its share of the frame's width.
      const double exact = 40.0 + (w - 80) * (i / 420.0);
      ASSERT_LE(std::abs(IndexColumn(w, i) - exact), 0.5 + 1e-9) << w << " " << i;
      if (i > 0) ASSERT_GE(IndexColumn(w, i), IndexColumn(w, i - 1)) << w << " " << i;
    }
  }
  EXPECT_EQ(IndexColumn(500, 210), 250);
  EXPECT_EQ(IndexColumn(350, 210), 175);
}

namespace {

// Which rows a drawn segment covers in one column: for a slanted segment the
// rows its centre line passes through within that column's width, for a
// vertical one all rows between its ends.
bool CoversRow(const Line& s, int column, int row, int tolerance) {
  const int x1 = std::min(s.from.x, s.to.x), x2 = std::max(s.from.x, s.to.x);
  if (column < x1 || column > x2) return false;
  double lo, hi;
  if (x1 == x2) {
    lo = std::min(s.from.y, s.to.y);
    hi = std::max(s.from.y, s.to.y);
  } else {
    auto yAt = [&](double x) {
      return s.from.y + (s.to.y - s.from.y) * (x - s.from.x) / double(s.to.x - s.from.x);
    };
    const double a = yAt(std::max<double>(x1, column - 0.5)), b = yAt(std::min<double>(x2, column + 0.5));
    lo = std::min(a, b);
    hi = std::max(a, b);
  }
  return row >= lo - tolerance && row <= hi + tolerance;
}

// Whether the trace reaches the row of index i within a pixel, in its own
// column or the column of the nearest index on either side that the trace
// draws as a point.
bool Reaches(const CurveTrace& t, const std::vector<Line>& segs, int width, int i, int row,
             const std::vector<std::int32_t>& sig, std::int64_t f, int height) {
  auto isPoint = [&](int j) {
    const GrafPoint p{IndexColumn(width, j), SampleRow(height, f, sig[j])};
    for (int k = 0; k < t.pointCount; ++k)
      if (t.points[k] == p) return true;
    return false;
  };
  std::vector<int> columns = {IndexColumn(width, i)};
  for (int j = i - 1; j >= 0; --j)
    if (isPoint(j)) { columns.push_back(IndexColumn(width, j)); break; }
  for (int j = i + 1; j <= 420; ++j)
    if (isPoint(j)) { columns.push_back(IndexColumn(width, j)); break; }
  for (const Line& s : segs)
    for (int c : columns)
      if (CoversRow(s, c, row, 1)) return true;
  return false;
}

void ExpectInsideFrame(const std::vector<Line>& segs, int width, int height) {
  for (const Line& s : segs)
    for (GrafPoint p : {s.from, s.to}) {
      ASSERT_GE(p.x, 40);
      ASSERT_LE(p.x, width - 40);
      ASSERT_GE(p.y, 20);
      ASSERT_LE(p.y, height - 20);
    }
}

}  // namespace

TEST(Trace, EveryClassSpansTheFrameAndReachesEverySample) {
  // Spikes on indices every class but the widest leaves out, a noisy signal
  // and a smooth one.
  std::vector<std::vector<std::int32_t>> signals;
  std::vector<std::int32_t> spikes(421, 0), noise(421), smooth(421);
  for (int i : {30, 60, 76, 90, 120, 190, 210, 300, 380, 410}) spikes[i] = (i % 20 == 0) ? 400 : -400;
  std::uint32_t seed = 7;
  for (int i = 0; i <= 420; ++i) {
    seed = seed * 1103515245u + 12345u;
    noise[i] = static_cast<std::int32_t>((seed >> 8) % 801) - 400;
    smooth[i] = static_cast<std::int32_t>(std::lround(400 * std::sin(i / 23.0)));
  }
  signals = {spikes, noise, smooth};
  for (int cls = 1; cls <= 5; ++cls) {
    const int w = kClassWidth[cls - 1];
    for (int h : {177, 329}) {
      for (const auto& sig : signals) {
        Curves c;
        for (int i = 0; i <= 420; ++i) c.data[1000 + i] = sig[i];
        CurveTrace t;
        TraceCurve(c.data, 1000, TraceSettings{cls, false, h, 400}, t);
        const auto segs = Segments(t);
        ASSERT_FALSE(segs.empty());
        EXPECT_EQ(segs.front().from, (GrafPoint{40, SampleRow(h, 400, sig[0])})) << cls;
        EXPECT_EQ(segs.back().to, (GrafPoint{w - 40, SampleRow(h, 400, sig[420])})) << cls;
        ExpectInsideFrame(segs, w, h);
        if (&sig == &signals[0]) {
          // The spike equal to F at index 60 (left out by classes 2, 3 and 4)
          // is a point of the line on the top frame line, in its own column.
          bool onTop = false;
          for (int k = 0; k < t.pointCount; ++k) onTop |= t.points[k] == GrafPoint{IndexColumn(w, 60), 20};
          EXPECT_TRUE(onTop) << "class " << cls;
        }
        for (int i = 0; i <= 420; ++i)
          EXPECT_TRUE(Reaches(t, segs, w, i, SampleRow(h, 400, sig[i]), sig, 400, h))
              << "class " << cls << " height " << h << " index " << i;
      }
    }
  }
}

TEST(Trace, LeftOutIndicesAddNoPointsWhereTheLineReachesThemAnyway) {
  // A straight ramp: every left-out row lies between its neighbours' rows.
  Curves c;
  for (int i = 0; i <= 420; ++i) c.data[i] = 10 + i;
  for (int cls = 1; cls <= 5; ++cls) {
    CurveTrace t;
    TraceCurve(c.data, 0, TraceSettings{cls, false, 369, 430}, t);
    EXPECT_EQ(t.runCount, 1) << cls;
    // Index 0, the drawn indices, and index 420 where the class leaves it out.
    const int expected = 1 + DrawnCount(cls) + (ClassDraws(cls, 420) ? 0 : 1);
    EXPECT_LE(t.pointCount, expected) << cls;  // points in one pixel fold into one
    // Every point is that of index 0, 420 or an index the class draws.
    const int w = kClassWidth[cls - 1];
    for (int k = 0; k < t.pointCount; ++k) {
      bool found = false;
      for (int j = 0; j <= 420 && !found; ++j)
        found = (j == 0 || j == 420 || ClassDraws(cls, j)) &&
                t.points[k] == GrafPoint{IndexColumn(w, j), SampleRow(369, 430, c.data[j])};
      ASSERT_TRUE(found) << cls << " point " << k;
    }
  }
}

TEST(Trace, ZeroPointsBreakTheLineAndPushNothing) {
  Curves c;
  for (int i = 0; i <= 420; ++i) c.data[i] = 50;
  for (int z : {4, 7, 8, 200}) c.data[z] = 0;
  for (int cls : {1, 5}) {
    const int w = kClassWidth[cls - 1];
    CurveTrace t;
    TraceCurve(c.data, 0, TraceSettings{cls, true, 177, 50}, t);
    const auto segs = Segments(t);
    ExpectInsideFrame(segs, w, 177);
    // No segment bridges a zero: each run lies between two zeros.
    for (const Line& s : segs)
      for (int z : {4, 7, 8, 200})
        EXPECT_FALSE(s.from.x < IndexColumn(w, z) && s.to.x > IndexColumn(w, z)) << cls << " " << z;
    // The trace still ends at index 420 on the frame's right side.
    EXPECT_EQ(segs.back().to, (GrafPoint{w - 40, 20}));
  }
  // In the widest class the points are exactly the present indices, each in its own column.
  CurveTrace t;
  TraceCurve(c.data, 0, TraceSettings{5, true, 177, 50}, t);
  EXPECT_EQ(t.runCount, 4);  // 0..3, 5..6, 9..199, 201..420
  EXPECT_EQ(t.pointCount, 421 - 4);
  int k = 0;
  for (int i = 0; i <= 420; ++i) {
    if (c.data[i] == 0) continue;
    ASSERT_EQ(t.points[k].x, 40 + i) << i;
    ++k;
  }
  // Index 0 is always part of the line, even when it is zero.
  Curves d;
  d.data[1] = 40;
  d.data[2] = 40;
  TraceCurve(d.data, 0, TraceSettings{5, true, 177, 40}, t);
  const auto segs = Segments(t);
  ASSERT_EQ(segs.size(), 2u);
  EXPECT_EQ(segs[0], (Line{{40, 88}, {41, 20}}));
  EXPECT_EQ(segs[1], (Line{{41, 20}, {42, 20}}));
}

TEST(Trace, AStretchOfOnePointIsAOnePixelStepInItsRow) {
  Curves c;
  c.data[100] = 30;   // alone
  c.data[200] = 30;   // two together
  c.data[201] = -30;
  c.data[420] = -30;  // alone, on the frame's right side
  CurveTrace t;
  TraceCurve(c.data, 0, TraceSettings{5, true, 176, 30}, t);
  const auto segs = Segments(t);
  // Index 0, a zero standing alone, is left out like the other zeros.
  ASSERT_EQ(segs.size(), 3u);
  EXPECT_EQ(segs[0], (Line{{140, 20}, {141, 20}}));
  EXPECT_EQ(segs[1], (Line{{240, 20}, {241, 156}}));
  EXPECT_EQ(segs[2], (Line{{460, 156}, {459, 156}}));
  // A nonzero index 0 alone is a step too.
  Curves d;
  d.data[0] = -30;
  TraceCurve(d.data, 0, TraceSettings{5, true, 176, 30}, t);
  ASSERT_EQ(Segments(t).size(), 1u);
  EXPECT_EQ(Segments(t)[0], (Line{{40, 156}, {41, 156}}));
}

// Lone samples and pairs that share a column, in every width class, one of
// them on the top line: each is a step in its own column at its own row.
TEST(Trace, LoneStretchesShowInEveryWidthClass) {
  for (int cls = 1; cls <= 5; ++cls) {
    const int w = kClassWidth[cls - 1];
    Curves c;
    c.data[100] = 500;
    c.data[211] = 1000;  // the top line
    c.data[301] = -500;
    // Two samples that fall into one column where the class shares columns.
    int pair = 350;
    if (cls < 5)
      while (IndexColumn(w, pair) != IndexColumn(w, pair + 1)) ++pair;
    c.data[pair] = c.data[pair + 1] = 800;
    CurveTrace t;
    TraceCurve(c.data, 0, TraceSettings{cls, true, 369, 1000}, t);
    const auto segs = Segments(t);
    const int lastPair = cls < 5 ? pair : pair + 1;
    std::vector<std::pair<int, std::int32_t>> expected = {{100, 500}, {211, 1000}, {301, -500}};
    if (cls < 5) expected.push_back({pair, 800});
    ASSERT_EQ(segs.size(), 4u) << cls;
    for (size_t k = 0; k < expected.size(); ++k) {
      const auto [i, v] = expected[k];
      const GrafPoint p{IndexColumn(w, i), SampleRow(369, 1000, v)};
      EXPECT_EQ(segs[k], (Line{p, {p.x + 1, p.y}})) << cls << " index " << i;
    }
    const int pairRow = SampleRow(369, 1000, 800);
    if (cls == 5) EXPECT_EQ(segs[3], (Line{{40 + pair, pairRow}, {40 + lastPair, pairRow}}));
    EXPECT_EQ(segs[1].from.y, 20);
  }
}

// A curve revealed one sample at a time and traced at each step draws, all
// steps together, exactly the line traced once at the end.
TEST(Trace, RevealedSampleBySampleItDrawsTheFinalLine) {
  for (int cls = 1; cls <= 5; ++cls) {
    Curves full;
    for (int i = 0; i <= 420; ++i) {
      const double v = 300 * std::exp(-i / 90.0) * std::sin(i / 11.0);
      full.data[i] = static_cast<std::int32_t>(std::lround(v));
    }
    full.data[57] = 0;  // a gap the revealing reaches
    std::set<std::array<int, 4>> steps, final;
    auto key = [](const Line& l) {
      const bool forward = l.from.x < l.to.x || (l.from.x == l.to.x && l.from.y <= l.to.y);
      const GrafPoint a = forward ? l.from : l.to, b = forward ? l.to : l.from;
      return std::array<int, 4>{a.x, a.y, b.x, b.y};
    };
    Curves shown;
    CurveTrace t;
    for (int n = 1; n <= 420; ++n) {
      shown.data[n] = full.data[n];
      TraceCurve(shown.data, 0, TraceSettings{cls, true, 369, 300}, t);
      for (const Line& l : Segments(t)) steps.insert(key(l));
    }
    TraceCurve(full.data, 0, TraceSettings{cls, true, 369, 300}, t);
    std::set<std::array<int, 2>> finalPoints;
    for (const Line& l : Segments(t)) {
      final.insert(key(l));
      finalPoints.insert({l.from.x, l.from.y});
    }
    // The sample just past the gap stands alone while it is the last one
    // shown: its one-pixel step starts where the final line goes on from it.
    for (auto it = steps.begin(); it != steps.end();) {
      const auto& s = *it;
      const bool loneStep = s[1] == s[3] && s[2] - s[0] == 1 && finalPoints.count({s[0], s[1]}) && !final.count(s);
      it = loneStep ? steps.erase(it) : std::next(it);
    }
    EXPECT_TRUE(steps == final) << "class " << cls << ": " << steps.size() << " segments drawn, " << final.size()
                                << " in the final line";
  }
}

TEST(Trace, SamplesBeyondTheFullScaleAreClippedToTheFrame) {
  Curves c;
  for (int i = 0; i <= 420; ++i) c.data[i] = 100;
  c.data[210] = 1000;  // far above the top line at F = 200
  c.data[300] = -1000;
  CurveTrace t;
  TraceCurve(c.data, 0, TraceSettings{5, false, 369, 200}, t);
  const auto segs = Segments(t);
  ExpectInsideFrame(segs, 500, 369);
  // The line rises to the frame's top and leaves it, and comes back from it.
  const int y100 = SampleRow(369, 200, 100);
  bool upTo = false, downFrom = false;
  for (const Line& s : segs) {
    upTo |= s.from == GrafPoint{249, y100} && s.to.y == 20;
    downFrom |= s.from.y == 20 && s.to == GrafPoint{251, y100};
  }
  EXPECT_TRUE(upTo);
  EXPECT_TRUE(downFrom);
  EXPECT_GE(t.runCount, 3);  // broken where it leaves the frame
}

TEST(Stems, HeightsFromTheFullScaleIn64BitsClippedToTheFrame) {
  Curves c;
  c.data[0] = 5;
  c.data[100] = -2;
  c.data[420] = 1;
  c.data[421] = 9;  // never drawn
  c.data[300] = std::numeric_limits<std::int32_t>::max();
  StemSet st;
  CurveStems(c.data, 500, 345, 1, st);  // F = 1, m = 172: (172 - 20) * value pixels, clipped
  ASSERT_EQ(st.count, 4);
  EXPECT_EQ(st.stems[0].x, 40);
  EXPECT_EQ(st.stems[0].fromY, 172);
  EXPECT_EQ(st.stems[0].toY, 20);
  EXPECT_EQ(st.stems[1].x, 140);
  EXPECT_EQ(st.stems[1].toY, 325);
  EXPECT_EQ(st.stems[2].toY, 20);  // 152 * 2^31 would overflow 32 bits
  EXPECT_EQ(st.stems[3].x, 460);
  EXPECT_EQ(st.stems[3].toY, 20);

  CurveStems(c.data, 500, 345, 10, st);
  EXPECT_EQ(st.stems[0].toY, 172 - 76);  // 152 * 5 div 10
  EXPECT_EQ(st.stems[1].toY, 172 + 30);  // -304 div 10 truncates toward zero
  EXPECT_EQ(st.stems[3].toY, 172 - 15);

  // In a narrower chart the stems right of its frame are left out.
  CurveStems(c.data, 455, 281, 10, st);
  int rightmost = 0;
  for (int k = 0; k < st.count; ++k) rightmost = std::max(rightmost, st.stems[k].x);
  EXPECT_EQ(rightmost, 340);  // index 300; index 420 would stand at 460 > 415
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

TEST(Layout, SecondLayoutPolylineTicksStandAtTheirIndices) {
  orvel::SetDecimalSeparator(".");
  for (int w : kClassWidth) {
    const LayoutLines l = AxisLines(2, w, 225, true);
    const TickLabels t = AxisLabels(2, w, 225, 21.0f, 1.0f, false, false, true);
    // Ticks in drawing order: +1, -1, +2, -2; labels -1, +1, -2, +2 after the Y ones.
    const int index[4] = {315, 105, 420, 0};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(l.ticks[k].from.x, IndexColumn(w, index[k])) << w << " " << k;
    EXPECT_EQ(l.grid[0].from.x, IndexColumn(w, 315)) << w;
    EXPECT_EQ(l.grid[1].from.x, IndexColumn(w, 105)) << w;
    EXPECT_EQ(t.labels[4].tickX, IndexColumn(w, 105));
    EXPECT_EQ(t.labels[5].tickX, IndexColumn(w, 315));
    EXPECT_EQ(t.labels[7].tickX, w - 40);
    EXPECT_EQ(t.labels[5].text, "10.5");
    // Stems keep the half-plot ticks; in the widest class both agree.
    const LayoutLines stems = AxisLines(2, w, 225, false);
    EXPECT_EQ(stems.ticks[0].from.x, w / 2 + (w / 2 - 40) / 2) << w;
    if (w == 500)
      for (int k = 0; k < 4; ++k) EXPECT_EQ(stems.ticks[k], l.ticks[k]);
  }
}

TEST(Layout, LabelsOfTheWidenedSingleScale) {
  orvel::SetDecimalSeparator(".");
  // 6.3 is held as 6.30000019...: its fifth lies just above 1.26.
  const TickLabels t = AxisLabels(1, 275, 177, 6.3f, 1.0f, false, false);
  // 1.3 would be 3 % off: two decimals, as the whole axis then has.
  EXPECT_EQ(t.labels[4].text, "1.26");
  EXPECT_EQ(t.labels[8].text, "6.30");
  // The process-wide separator applies.
  orvel::SetDecimalSeparator(",");
  EXPECT_EQ(AxisLabels(1, 275, 177, 6.3f, 1.0f, false, false).labels[4].text, "1,26");
  orvel::SetDecimalSeparator(".");
}

// An axis whose scale is zero or no number carries no labels, whoever asks
// for them (the paint, a reader, an export); the other axis keeps its own.
TEST(Layout, AnAxisWithoutAScaleGetsNoLabels) {
  orvel::SetDecimalSeparator(".");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    int layout;
    float x, y;
    int xLabels, yLabels;
  };
  const Case cases[] = {
      {1, 6.3f, 0.0f, 5, 0}, {1, 6.3f, -0.0f, 5, 0}, {1, 0.0f, 2.0f, 0, 4}, {1, nan, 2.0f, 0, 4},
      {1, 6.3f, inf, 5, 0},  {1, 0.0f, 0.0f, 0, 0},  {2, 10.0f, 0.0f, 4, 0}, {2, -inf, 180.0f, 0, 4},
      {2, 10.0f, 180.0f, 4, 4}};
  for (const Case& c : cases) {
    const TickLabels t = AxisLabels(c.layout, 350, 225, c.x, c.y, false, false);
    int xs = 0, ys = 0;
    for (int k = 0; k < t.count; ++k) {
      const TickLabel& l = t.labels[k];
      (l.yAxis ? ys : xs)++;
      // Every label that is left reads a finite, nonzero value of its axis.
      EXPECT_TRUE(std::isfinite(l.value) && l.value != 0.0) << l.text;
      EXPECT_NE(l.text.find_first_of("123456789"), std::string::npos) << l.text;
    }
    EXPECT_EQ(t.count, xs + ys);
    EXPECT_EQ(xs, c.xLabels) << c.layout << " " << c.x << " " << c.y;
    EXPECT_EQ(ys, c.yLabels) << c.layout << " " << c.x << " " << c.y;
  }
  // The X labels of a chart without a Y scale are those it has with one.
  const TickLabels none = AxisLabels(1, 275, 177, 6.3f, 0.0f, false, false);
  const TickLabels both = AxisLabels(1, 275, 177, 6.3f, 1.0f, false, false);
  ASSERT_EQ(none.count, 5);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(none.labels[k].text, both.labels[4 + k].text);
    EXPECT_EQ(none.labels[k].at, both.labels[4 + k].at);
    EXPECT_EQ(none.labels[k].tickX, both.labels[4 + k].tickX);
  }
}

TEST(Layout, OnlyTwoSelectsTheSecondLayout) {
  EXPECT_EQ(EffectiveLayout(2), 2);
  for (int v : {0, 1, 3, -1}) EXPECT_EQ(EffectiveLayout(v), 1) << v;
}

namespace {

// Whether text, read back as a number, equals v to within half a unit of its
// last digit (the reading a label promises).
bool ReadsAs(const std::string& text, double v) {
  const double read = std::stod(text);
  const auto e = text.find_first_of("eE");
  const std::string mantissa = text.substr(0, e);
  const auto dot = mantissa.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(mantissa.size() - dot - 1);
  const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
  return std::abs(read - v) <= 0.5 * std::pow(10.0, exponent - decimals) * (1 + 1e-9);
}

// Whether v, at the decimals text shows, lies on a rounding tie (half way
// between two texts), within 1e-6 relative.
bool OnATie(const std::string& text, double v) {
  const auto dot = text.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
  const double scaled = std::abs(v) * std::pow(10.0, decimals);
  // At six significant digits shown the tolerance spans a whole digit: no tie to avoid.
  if (scaled >= 1e5) return false;
  return std::abs(scaled - std::floor(scaled) - 0.5) <= 1e-6 * scaled;
}

}  // namespace

TEST(Labels, MoreDecimalsOnlyForZerosAndTies) {
  orvel::SetDecimalSeparator(".");
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {10.0, 1, "10.0"},
      {10.0, 0, "10"},
      {static_cast<double>(6.3f) * 0.2, 1, "1.3"},  // just above 1.26: no tie
      {0.0, 1, "0.0"},
      {0.0, 0, "0"},
      {static_cast<double>(0.65f), 1, "0.65"},  // held just below the tie 0.65
      {-static_cast<double>(0.65f), 1, "-0.65"},
      {static_cast<double>(1.3f) * 0.5, 1, "0.65"},
      {2.5, 0, "2.5"},
      {static_cast<double>(0.01f) * 0.5, 1, "0.005"},
      {static_cast<double>(0.01f), 1, "0.01"},
      {0.015, 1, "0.015"},  // 0.0 is zero, 0.02 a tie
      {0.0125, 1, "0.01"},
      {0.333333, 1, "0.3"},
      {static_cast<double>(2.0f / 3.0f), 1, "0.7"},
      {0.04, 0, "0.04"},
      {45.0 / 2, 0, "22.5"},
      {1.0e-7, 1, "0.0000001"},
      {1234567.0, 1, "1.23457E+6"},
  };
  for (const Case& c : cases) {
    const std::string t = LabelText(c.value, c.decimals);
    EXPECT_EQ(t, c.text) << c.value << " " << c.decimals;
    EXPECT_TRUE(ReadsAs(t, c.value)) << t;
  }
  // Whatever the value: never 0 for a nonzero value, never on a tie, and
  // read back within its last digit.
  std::uint32_t seed = 99;
  for (int n = 0; n < 20000; ++n) {
    seed = seed * 1664525u + 1013904223u;
    const int k = static_cast<int>(seed % 9) - 4;
    const float scale = static_cast<float>((seed >> 8) % 2000) / 40.0f * static_cast<float>(std::pow(10.0, k));
    for (double factor : {0.2, 0.5, 1.0}) {
      const double v = static_cast<double>(scale) * factor;
      for (int d : {0, 1}) {
        const std::string t = LabelText(v, d);
        if (v != 0.0) ASSERT_GT(std::abs(std::stod(t)), 0.0) << v << " " << t;
        ASSERT_FALSE(v != 0.0 && OnATie(t, v)) << std::setprecision(17) << v << " " << t;
        ASSERT_TRUE(ReadsAs(t, v)) << v << " " << t;
      }
    }
  }
}

TEST(Labels, CompactExponentFormsReadBackWithinTheirLastDigit) {
  orvel::SetDecimalSeparator(".");
  struct Case {
    double value;
    int digits;
    const char* text;
  } cases[] = {
      {2.5726e7, 3, "2.57E7"}, {2.5726e7, 2, "2.6E7"}, {-6.71326e6, 2, "-6.7E6"},
      {9.99e6, 2, "1.0E7"},    {3.35663e6, 1, "3E6"},  {1.5e-7, 2, "1.5E-7"},
  };
  for (const Case& c : cases) {
    const std::string t = CompactExponentText(c.value, c.digits);
    EXPECT_EQ(t, c.text);
    EXPECT_TRUE(ReadsAs(t, c.value)) << t;
  }
}

TEST(Labels, TickLabelsUseTheLabelRule) {
  orvel::SetDecimalSeparator(".");
  // A scale of 1.3: its halves 0.65 are ties at one decimal.
  const TickLabels t = AxisLabels(1, 500, 345, 1.0f, 1.3f, false, false);
  EXPECT_EQ(t.labels[0].text, "0.65");
  EXPECT_EQ(t.labels[1].text, "-0.65");
  EXPECT_EQ(t.labels[2].text, "1.30");  // one axis, one count of decimals
  EXPECT_TRUE(t.labels[0].yAxis);
  EXPECT_FALSE(t.labels[4].yAxis);
  EXPECT_DOUBLE_EQ(t.labels[4].value, static_cast<double>(1.0f) * 0.2);
  // A gain of 0.01 no longer labels every tick 0.0.
  const TickLabels g = AxisLabels(1, 455, 281, 10.0f, 0.01f, true, false);
  EXPECT_EQ(g.labels[0].text, "0.005");
  EXPECT_EQ(g.labels[2].text, "0.010");
  EXPECT_EQ(g.labels[8].text, "10");
}

// One axis: labels that differ from each other, each its tick's value within
// 1 % (exactly where one decimal more makes it so), all with one count of
// decimals; numbers below a million plainly, larger ones as "2.57·10⁷".
TEST(Labels, EachAxisReadsDistinctValuesWithinOnePercent) {
  orvel::SetDecimalSeparator(".");
  struct Case {
    float meritkoX;
    bool decimalX;
    std::vector<std::string> texts;
  } cases[] = {
      {0.3f, false, {"0.06", "0.12", "0.18", "0.24", "0.30"}},
      {0.1f, false, {"0.02", "0.04", "0.06", "0.08", "0.10"}},
      {1.225f, false, {"0.245", "0.490", "0.735", "0.980", "1.225"}},
      {20.0f, false, {"4.0", "8.0", "12.0", "16.0", "20.0"}},
      {630.0f, true, {"126", "252", "378", "504", "630"}},
      {5.0f, true, {"1", "2", "3", "4", "5"}},
      {2.0f, true, {"0.4", "0.8", "1.2", "1.6", "2.0"}},
      {51.95f, false, {"10.39", "20.78", "31.17", "41.56", "51.95"}},
      {9500.0f, true, {"1900", "3800", "5700", "7600", "9500"}},
      {2.5e7f, true, {"5.0·10⁶", "1.0·10⁷", "1.5·10⁷", "2.0·10⁷", "2.5·10⁷"}},
      {7.7e-7f, false, {"0.000000154", "0.000000308", "0.000000462", "0.000000616", "0.000000770"}},
  };
  for (const Case& c : cases) {
    const TickLabels t = AxisLabels(1, 500, 345, c.meritkoX, 1.0f, c.decimalX, false);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(t.labels[4 + k].text, c.texts[k]) << c.meritkoX << " tick " << k + 1;
  }
  // Whatever the scale: distinct, within 1 %, one count of decimals.
  std::uint32_t seed = 7;
  for (int n = 0; n < 5000; ++n) {
    seed = seed * 1664525u + 1013904223u;
    const double mantissa = 1.0 + (seed % 9000) / 1000.0;
    const int e = static_cast<int>((seed >> 16) % 11) - 6;
    const float scale = static_cast<float>(mantissa * std::pow(10.0, e));
    for (int layout : {1, 2}) {
      const TickLabels t = AxisLabels(layout, 455, 369, scale, scale, (seed >> 8) & 1, (seed >> 9) & 1);
      std::set<std::string> seen;
      for (int k = 0; k < t.count; ++k) {
        const TickLabel& l = t.labels[k];
        EXPECT_TRUE(seen.insert(std::to_string(l.yAxis) + l.text).second) << scale << " " << l.text;
        EXPECT_NEAR(std::stod(l.text), l.value, 0.01 * std::abs(l.value) * (1 + 1e-9)) << scale << " " << l.text;
        auto decimalsOf = [](const std::string& text) {
          const auto dot = text.find('.');
          return dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
        };
        EXPECT_EQ(decimalsOf(l.text), decimalsOf(t.labels[l.yAxis ? 0 : t.count - 1].text))
            << scale << " " << l.text;
      }
    }
  }
}

// Round full scales: 1, 2, 2.5 or 5 times a power of ten over the largest
// value, so that the half ticks read round numbers; where labels of two
// digits would not fit left of the axis, steps of one digit.
TEST(FullScale, RoundOverTheLargestValue) {
  const struct {
    double largest, top;
  } cases[] = {{1.0, 1.0},     {0.99, 1.0},   {1.01, 2.0},     {1.9, 2.0},   {2.01, 2.5},
               {2.44, 2.5},    {2.546, 5.0},  {6.242, 10.0},   {0.474, 0.5}, {0.245, 0.25},
               {1644.6, 2000}, {9999, 10000}, {23378171, 4e7}, {7.3e34, 8e34}, {0.0042, 0.006}};
  for (const auto& c : cases) EXPECT_NEAR(NiceFullScale(c.largest), c.top, 1e-9 * c.top) << c.largest;
  EXPECT_EQ(NiceFullScale(0.0), 0.0);
  // In samples: 1 mV a sample, the largest 1.644 V under 2 V.
  Curves d;
  d.data[10] = -1644;
  d.data[500 + 3] = 900;
  EXPECT_EQ(RoundFullScale(d.data, true, true, false, 0.001), 2000);
  EXPECT_EQ(RoundFullScale(d.data, false, true, false, 0.001), 1000);
  EXPECT_EQ(RoundFullScale(d.data, false, false, false, 0.001), 1) << "nothing shown: one sample, 0.001, is round";
}
