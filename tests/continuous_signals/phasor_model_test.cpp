#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>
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
  EXPECT_DOUBLE_EQ(s.AmplitudeSum, 2.0) << "S sums the magnitudes";
  EXPECT_FLOAT_EQ(s.ChainX[1], 325.0f);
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

TEST(PhasorScale, AllZeroAmplitudesLeaveTheScaleUndefinedAndNothingToDraw) {
  TPhasorSignal s = Signal({{0, 0}, {0, 30}, {0, 0}});
  EXPECT_EQ(s.AmplitudeMagnitudeSum(), 0.0);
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
  EXPECT_FALSE(s.ChainPixelsAt(10, points, count));
  EXPECT_FALSE(s.ChainAt(0).drawable);
  EXPECT_FALSE(s.TimeSample(0).drawable);
}

TEST(PhasorScale, OnlyNegativeAmplitudesSumTheirMagnitudes) {
  TPhasorSignal s = Started({{-1, 0}, {-2, 45}, {0, 0}});
  EXPECT_DOUBLE_EQ(s.AmplitudeSum, 3.0);
  // c0 = -1 points left: a third of the 200-pixel radius.
  EXPECT_NEAR(s.ChainX[1], 225 - 200.0 / 3, 1e-3);
  EXPECT_TRUE(s.TimeSample(0).drawable);
}

// A random set of c0 and components, amplitudes -10..10 in tenths, tiny ones too.
std::vector<Phasor> RandomPhasors(std::mt19937& rng) {
  const int n = std::uniform_int_distribution<int>(1, 5)(rng);
  std::vector<Phasor> out;
  for (int k = 0; k <= n; ++k) {
    float a = std::uniform_int_distribution<int>(-100, 100)(rng) / 10.0f;
    if (std::uniform_int_distribution<int>(0, 9)(rng) == 0) a = 1e-6f;
    out.push_back({a, static_cast<float>(std::uniform_int_distribution<int>(0, 359)(rng))});
  }
  if (out[0].amplitude == 0 && out[1].amplitude == 0) out[1].amplitude = -0.1f;
  return out;
}

// The chain at step k by a plain complex sum: c0 fixed, component i turned by
// 0.72 i degrees a step.
std::complex<double> PlainTip(const std::vector<Phasor>& p, int k, int upTo) {
  std::complex<double> z =
      std::polar(static_cast<double>(p[0].amplitude), p[0].phase * std::numbers::pi / 180);
  for (int i = 1; i <= upTo; ++i)
    z += std::polar(static_cast<double>(p[i].amplitude),
                    (k * 0.72 * i + p[i].phase) * std::numbers::pi / 180);
  return z;
}

// With S the sum of |A| the chain, its tip and both time plots stay inside
// their areas for every amplitude, negative ones included: the chain within
// 200 pixels of the origin, the bars within 100 pixels of their axes.
TEST(PhasorScale, EveryPictureStaysInItsAreaForRandomAmplitudes) {
  std::mt19937 rng(14);
  for (int n = 0; n < 60; ++n) {
    const std::vector<Phasor> phasors = RandomPhasors(rng);
    TPhasorSignal s = Started(phasors);
    const int last = static_cast<int>(phasors.size()) - 1;
    double magnitudes = 0;
    for (const Phasor& p : phasors) magnitudes += std::fabs(p.amplitude);
    ASSERT_NEAR(s.AmplitudeSum, magnitudes, 1e-6 * magnitudes) << n;
    for (int k = 0; k < kPhasorTicksPerPeriod; k += 7) {
      std::array<PixelPoint, 7> points;
      int count = 0;
      ASSERT_TRUE(s.ChainPixelsAt(k, points, count));
      ASSERT_EQ(count, last + 2);
      for (int j = 0; j < count; ++j) {
        ASSERT_LE(std::hypot(points[j].x - 225, points[j].y - 375), 202) << n << " k " << k;
        // Vertex j is the tip of index j - 1, where a plain complex sum puts it.
        if (j >= 1) {
          const std::complex<double> z = PlainTip(phasors, k, j - 1) * (200 / magnitudes);
          ASSERT_NEAR(points[j].x, 225 + z.real(), 1.01) << n << " k " << k << " j " << j;
          ASSERT_NEAR(points[j].y, 375 - z.imag(), 1.01) << n << " k " << k << " j " << j;
        }
      }
      const PixelSegment tip = s.ChainAt(k);
      ASSERT_TRUE(tip.drawable);
      ASSERT_LE(std::hypot(tip.to.x - 225, tip.to.y - 375), 202);
      const TimeSampleBars bars = s.TimeSample(k);
      ASSERT_TRUE(bars.drawable);
      ASSERT_LE(std::abs(bars.ReRow - 260), 100) << n << " k " << k;
      ASSERT_LE(std::abs(bars.ImRow - 490), 100) << n << " k " << k;
      // The bars are the real and imaginary part of the plain sum at step 2 (k div 2).
      const std::complex<double> sum = PlainTip(phasors, 2 * (k / 2), last);
      ASSERT_NEAR(bars.ReRow, 260 - sum.real() * 100 / magnitudes, 1.01);
      ASSERT_NEAR(bars.ImRow, 490 - sum.imag() * 100 / magnitudes, 1.01);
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
