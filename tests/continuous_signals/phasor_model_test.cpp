#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "number_format.h"
#include "phasor_model.h"

namespace orvel {
namespace {

struct Phasor {
  float amplitude;
  float phase;
};

// c0 first, then the components 1..N.
TPhasorSignal Signal(const std::vector<Phasor>& phasors) {
  TPhasorSignal s;
  s.ComponentCount = static_cast<float>(phasors.size() - 1);
  for (int k = 0; k < static_cast<int>(phasors.size()); ++k)
    s.StoreComponent(k, phasors[k].amplitude, phasors[k].phase);
  return s;
}

TPhasorSignal Started(const std::vector<Phasor>& phasors) {
  TPhasorSignal s = Signal(phasors);
  EXPECT_TRUE(s.InitialChain());
  s.DcParts();
  return s;
}

TEST(PhasorCount, OnlyWholeCountsOneToFive) {
  const struct {
    double v;
    bool valid;
  } cases[] = {{1, true},    {3, true},   {5, true},
               {0, false},   {6, false},  {12, false},
               {2.5, false}, {-1, false}, {std::numeric_limits<double>::quiet_NaN(), false}};
  for (const auto& c : cases) {
    EXPECT_EQ(TPhasorSignal::ValidCount(c.v), c.valid) << c.v;
    TPhasorSignal s;
    s.ComponentCount = static_cast<float>(c.v);
    EXPECT_EQ(s.Count(), c.valid ? static_cast<int>(c.v) : 0) << c.v;
  }
}

TEST(PhasorChain, OneUnitComponentTracesACircleOfRadius200) {
  TPhasorSignal s = Started({{0, 0}, {1, 0}});
  EXPECT_DOUBLE_EQ(s.AmplitudeSum, 1.0);
  std::array<PixelPoint, 7> points;
  int count = 0;
  ASSERT_TRUE(s.ChainPixels(points, count));
  ASSERT_EQ(count, 3);
  EXPECT_EQ(points[0], (PixelPoint{225, 375}));
  EXPECT_EQ(points[1], (PixelPoint{225, 375}));
  EXPECT_EQ(points[2], (PixelPoint{425, 375}));

  // The first segment comes from step -1: 0.72 degrees below the Re axis.
  const PixelSegment first = s.ChainAt(0);
  ASSERT_TRUE(first.drawable);
  EXPECT_EQ(first.from, (PixelPoint{424, 377}));
  EXPECT_EQ(first.to, (PixelPoint{425, 375}));
  for (int k : {1, 125, 250, 333, 499}) {
    const PixelSegment seg = s.ChainAt(k);
    ASSERT_TRUE(seg.drawable);
    const double r = std::hypot(seg.to.x - 225.0, seg.to.y - 375.0);
    EXPECT_NEAR(r, 200.0, 1.5) << k;
    // Counter-clockwise: the tip rises above the Re axis in the first half turn.
    if (k < 250) {
      EXPECT_LE(seg.to.y, 375) << k;
    }
  }
  const PixelSegment quarter = s.ChainAt(125);
  EXPECT_NEAR(quarter.to.x, 225, 1);
  EXPECT_EQ(quarter.to.y, 175);

  const TimeSampleBars bars = s.TimeSample(0);
  ASSERT_TRUE(bars.drawable);
  EXPECT_EQ(bars.Column, 500);
  EXPECT_EQ(bars.ReRow, 160);
  EXPECT_EQ(bars.ImRow, 490);
}

TEST(PhasorChain, DcPhaseOf90LiftsTheImaginaryPlotBy50) {
  TPhasorSignal withDc = Started({{1, 90}, {1, 0}});
  TPhasorSignal without = Started({{0, 0}, {1, 0}});
  EXPECT_DOUBLE_EQ(withDc.AmplitudeSum, 2.0);
  EXPECT_NEAR(withDc.DcRe, 0.0, 1e-15);
  EXPECT_DOUBLE_EQ(withDc.DcIm, 1.0);
  EXPECT_FLOAT_EQ(withDc.ChainX[1], 225.0f);
  EXPECT_FLOAT_EQ(withDc.ChainY[1], 275.0f);
  for (int k : {0, 1, 100, 251, 377, 499}) {
    const TimeSampleBars a = withDc.TimeSample(k);
    const TimeSampleBars b = without.TimeSample(k);
    // S = 2 halves the bars of the component; the DC part adds 50 pixels.
    EXPECT_NEAR(a.ImRow, 490 + (b.ImRow - 490) / 2.0 - 50, 1.0) << k;
    EXPECT_NEAR(a.Im, b.Im + 1.0, 1e-12) << k;
    EXPECT_EQ(a.Column, 500 + k / 2) << k;
  }
}

TEST(PhasorChain, NegativeAmplitudeTurnsItsPhasorByHalfATurn) {
  TPhasorSignal s = Started({{1, 0}, {-1, 0}});
  EXPECT_DOUBLE_EQ(s.AmplitudeSum, 1.0) << "a negative amplitude adds nothing to S";
  EXPECT_FLOAT_EQ(s.ChainX[1], 425.0f);
  EXPECT_FLOAT_EQ(s.ChainX[2], 225.0f);
  EXPECT_FLOAT_EQ(s.ChainY[2], 375.0f);
  const TimeSampleBars bars = s.TimeSample(0);
  EXPECT_NEAR(bars.Re, 0.0, 1e-12);
  EXPECT_EQ(bars.ReRow, 260);
}

TEST(PhasorChain, SecondComponentTurnsTwiceAsFast) {
  TPhasorSignal s = Started({{0, 0}, {1, 0}, {1, 0}});
  EXPECT_DOUBLE_EQ(s.AmplitudeSum, 2.0);
  // Half a turn of component 1 is a whole turn of component 2.
  const PixelSegment half = s.ChainAt(250);
  EXPECT_NEAR(s.ChainX[2], 125.0f, 1e-3);
  EXPECT_NEAR(s.ChainY[2], 375.0f, 1e-3);
  EXPECT_NEAR(half.to.x, 225, 1);
  EXPECT_NEAR(half.to.y, 375, 1);
  // A quarter turn of component 1 is half a turn of component 2.
  const PixelSegment quarter = s.ChainAt(125);
  EXPECT_NEAR(quarter.to.x, 125, 1);
  EXPECT_NEAR(quarter.to.y, 275, 1);

  // One period of the sum fills 250 columns, two steps a column.
  for (int k : {0, 2, 90, 250, 400}) {
    const TimeSampleBars a = s.TimeSample(k);
    const TimeSampleBars b = s.TimeSample(k + 500);
    EXPECT_EQ(b.Column - a.Column, 250);
    EXPECT_NEAR(a.Re, b.Re, 1e-9) << k;
    EXPECT_EQ(s.TimeSample(k).ReRow, s.TimeSample(k + 1).ReRow) << "a column holds two steps";
  }
  // Column 125 of the period: component 1 at 180 degrees, component 2 at 360.
  EXPECT_NEAR(s.TimeSample(250).Re, 0.0, 1e-12);
  EXPECT_EQ(s.TimeSample(250).ReRow, 260);
  EXPECT_EQ(s.TimeSample(0).ReRow, 160);
}

TEST(PhasorChain, FifthComponentTipIsNotKeptInTheChain) {
  TPhasorSignal s = Started({{0, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}});
  EXPECT_DOUBLE_EQ(s.AmplitudeSum, 5.0);
  const float tipX = s.ChainX[6], tipY = s.ChainY[6];
  EXPECT_FLOAT_EQ(tipX, 425.0f);
  const PixelSegment seg = s.ChainAt(100);
  ASSERT_TRUE(seg.drawable);
  EXPECT_FLOAT_EQ(s.ChainX[6], tipX);
  EXPECT_FLOAT_EQ(s.ChainY[6], tipY);
  // The segment still ends at the true tip of the turned chain.
  double x = 225.0, y = 375.0;
  for (int i = 1; i <= 5; ++i) {
    const double theta = 100 * 0.72 * i * 3.141592653589793 / 180.0;
    x += 40.0 * std::cos(theta);
    y -= 40.0 * std::sin(theta);
  }
  EXPECT_NEAR(seg.to.x, x, 1.0);
  EXPECT_NEAR(seg.to.y, y, 1.0);
}

TEST(PhasorScale, NoPositiveAmplitudeLeavesTheScaleUndefinedAndNothingToDraw) {
  for (const auto& phasors :
       {std::vector<Phasor>{{0, 0}, {0, 0}}, std::vector<Phasor>{{-1, 0}, {-2, 45}, {0, 0}}}) {
    TPhasorSignal s = Signal(phasors);
    EXPECT_EQ(s.PositiveAmplitudeSum(), 0.0);
    EXPECT_FALSE(s.InitialChain());
    s.DcParts();
    EXPECT_EQ(s.AmplitudeSum, 0.0);
    for (int j = 0; j < 7; ++j) {
      EXPECT_EQ(s.ChainX[j], kPlaneOriginX);
      EXPECT_EQ(s.ChainY[j], kPlaneOriginY);
    }
    std::array<PixelPoint, 7> points;
    int count = 5;
    EXPECT_FALSE(s.ChainPixels(points, count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(s.ChainAt(0).drawable);
    EXPECT_FALSE(s.TimeSample(0).drawable);
  }
}

TEST(PhasorScale, ExtremeRatiosGiveClampedPixelsOrNothing) {
  // A tiny positive amplitude makes S tiny: the other phasors land far away.
  for (float tiny : {1e-30f, std::numeric_limits<float>::denorm_min()}) {
    TPhasorSignal s = Started({{tiny, 0}, {-10, 0}, {-10, 33}});
    for (int k : {0, 1, 250}) {
      const PixelSegment seg = s.ChainAt(k);
      if (seg.drawable) {
        for (int v : {seg.from.x, seg.from.y, seg.to.x, seg.to.y}) {
          EXPECT_LE(v, kFarPixel);
          EXPECT_GE(v, -kFarPixel);
        }
      }
      const TimeSampleBars bars = s.TimeSample(k);
      ASSERT_TRUE(bars.drawable);
      // The real part is about 18 times S away from 0: far off the plot, clamped.
      EXPECT_EQ(std::abs(bars.ReRow), kFarPixel) << k;
    }
  }
}

TEST(PhasorLabels, ScaleAndTimeLabels) {
  SetDecimalSeparator(".");
  TPhasorSignal s;
  s.AmplitudeSum = 3.0;
  const std::array<PhasorLabel, 8> labels = s.ScaleLabels();
  const int rows[] = {153, 203, 303, 353, 383, 433, 533, 583};
  const char* numbers[] = {"3", "1.5", "-1.5", "-3", "3", "1.5", "-1.5", "-3"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(labels[i].y, rows[i]);
    EXPECT_EQ(labels[i].number, numbers[i]);
    EXPECT_EQ(labels[i].suffix, i < 4 ? "" : "j");
  }
  s.AmplitudeSum = 2.5;
  EXPECT_EQ(s.ScaleLabels()[1].number, "1.25");
  // A sum of single-precision amplitudes prints as the student entered them.
  TPhasorSignal sum = Started({{1, 0}, {3, 0}, {0.6f, 0}, {0.4f, 0}, {0.3f, 0}, {0.0001f, 0}});
  EXPECT_NE(sum.AmplitudeSum, 5.3001);
  EXPECT_EQ(sum.ScaleLabels()[0].number, "5.3001");
  EXPECT_EQ(sum.ScaleLabels()[3].number, "-5.3001");
  EXPECT_EQ(sum.ScaleLabels()[5].number, "2.65005");
  const std::array<std::string, 5> times = TPhasorSignal::TimeLabels();
  EXPECT_EQ(times, (std::array<std::string, 5>{"0.2", "0.4", "0.6", "0.8", "1"}));
}

TEST(PhasorSignalState, ResetClearsWhatWasEntered) {
  TPhasorSignal s = Started({{1, 90}, {2, 10}, {3, 20}});
  s.StoreComponent(7, 5.0f, 5.0f);  // outside the model: ignored
  s.StoreComponent(-1, 5.0f, 5.0f);
  s.Reset();
  EXPECT_EQ(s.ComponentCount, 0.0f);
  EXPECT_EQ(s.AmplitudeSum, 0.0);
  EXPECT_EQ(s.DcRe, 0.0);
  EXPECT_EQ(s.DcIm, 0.0);
  for (int k = 0; k <= 5; ++k) {
    EXPECT_EQ(s.PhasorAmpl[k], 0.0f) << k;
    EXPECT_EQ(s.PhasorPhaseDeg[k], 0.0f) << k;
  }
}

}  // namespace
}  // namespace orvel
