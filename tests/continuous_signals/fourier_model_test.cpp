#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

#include "fourier_model.h"

namespace orvel::fourier {
namespace {

using std::numbers::pi;

// A sample is round(1000 * value): the nearest thousandth of y, a tenth of a
// pixel on the chart.
constexpr double kPerUnit = 1000.0;

struct Chart {
  std::array<std::int32_t, kChartData> data{};
  ChartData span() { return ChartData(data); }
  std::int32_t Approx(int i) const { return data[kApproximationBase + i]; }
  std::int32_t Reference(int i) const { return data[kReferenceBase + i]; }
};

// The x that grid B leaves at each index: the last one written there.
std::map<int, double> GridB() {
  std::map<int, double> last;
  for (float x = 0.01f; x <= 12.88052987971815; x = static_cast<float>(x + 0.01))
    last[static_cast<int>(x * 33.5)] = x;
  return last;
}

double GridA(int i) {
  return i / 33.4;
}

TEST(FourierModel, TitlesTermsAndScalesOfEachWaveform) {
  struct Case {
    int selection;
    const char* title;
    int terms;
    std::optional<float> scale;
  };
  const Case cases[] = {
      {1, "Výsledný pilový průběh", 1999, std::nullopt},
      {2, "Výsledný průběh Abs(sin)", 1999, std::nullopt},
      {3, "Výsledný lichoběžníkový průběh", 2000, 2.0f},
      {4, "Výsledný trojúhelníkový průběh", 2000, 2.0f},
      {5, "Výsledný obdélníkový průběh", 2000, 2.0f},
      {6, "Výsledný pulsový průběh", 2000, 2.0f},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(WaveformTitle(c.selection), c.title) << c.selection;
    EXPECT_EQ(ReferenceTerms(c.selection), c.terms) << c.selection;
    EXPECT_EQ(MeritkoYWhenChosen(c.selection), c.scale) << c.selection;
  }
  EXPECT_STREQ(WaveformTitle(0), "");
  EXPECT_STREQ(WaveformTitle(7), "");
}

TEST(FourierModel, SawtoothWithOneTermFollowsItsFirstHarmonic) {
  Chart c;
  ApproximateWaveform(1, 1, c.span());
  EXPECT_EQ(c.Approx(0), 3140);
  EXPECT_EQ(c.Reference(0), 3140);
  for (int i = 0; i < kGridAPoints; ++i) {
    const float value = static_cast<float>(3.14 - 2 * std::sin(i * (1 / 33.4)));
    ASSERT_EQ(c.Approx(i), std::lround(kPerUnit * value)) << i;
  }
}

TEST(FourierModel, AbsSinWithOneTermStartsAt212) {
  Chart c;
  ApproximateWaveform(2, 1, c.span());
  // 2/pi - (4/pi) / 3 at x = 0.
  EXPECT_EQ(c.Approx(0), 212);
  // What 1999 terms leave at x = 0, where |sin x| is 0: (4/pi) times the
  // tail of sum 1/(4k^2 - 1) = 1/2 (1/(2k-1) - 1/(2k+1)), that is 1/(2 * 3999).
  EXPECT_NEAR(c.Reference(0) / kPerUnit, 4 / pi / (2 * 3999.0), 0.0006);
}

// n = 1: each waveform is its first term alone (to within one unit where the
// single-precision sum rounds the other way).
TEST(FourierModel, FirstTermOfEveryWaveform) {
  struct Case {
    int selection;
    double (*first)(double x);
  };
  const Case cases[] = {
      {1, [](double x) { return 3.14 - 2 * std::sin(x); }},
      {2, [](double x) { return 2 / pi - 4 / (3 * pi) * std::cos(2 * x); }},
      {3, [](double x) { return 16 / pi * std::sin(0.5) * std::sin(x); }},
      {4, [](double x) { return 16 / (pi * pi) * std::sin(x); }},
      {5, [](double x) { return 8 / pi * std::sin(x); }},
      {6, [](double x) { return 8 / pi * 0.5 * std::sin(x); }},
  };
  for (const Case& w : cases) {
    Chart c;
    ApproximateWaveform(w.selection, 1, c.span());
    if (w.selection <= 2) {
      for (int i = 0; i < kGridAPoints; ++i)
        ASSERT_NEAR(c.Approx(i), std::round(kPerUnit * w.first(GridA(i))), 1) << w.selection << " " << i;
    } else {
      for (const auto& [i, x] : GridB())
        ASSERT_NEAR(c.Approx(i), std::round(kPerUnit * w.first(x)), 1) << w.selection << " " << i;
    }
  }
}

TEST(FourierModel, RectangleWithOneTermPeaksAt2546) {
  Chart c;
  ApproximateWaveform(5, 1, c.span());
  std::int32_t peak = 0;
  for (int i = 0; i <= 420; ++i) peak = std::max(peak, c.Approx(i));
  EXPECT_EQ(peak, 2546);
}

TEST(FourierModel, PulseSecondTermIsTheThirdHarmonicWithFactorMinusOne) {
  Chart one, two;
  ApproximateWaveform(6, 1, one.span());
  ApproximateWaveform(6, 2, two.span());
  for (const auto& [i, x] : GridB()) {
    const double third = 8 / pi * -1.0 * std::sin(3 * x) / 3;
    ASSERT_NEAR(two.Approx(i) - one.Approx(i), kPerUnit * third, 2) << i;
  }
}

// Grid B writes 0..431 and nothing beyond; x = 0.01 and 0.02 share index 0,
// where the second one stays.
TEST(FourierModel, GridBWritesIndicesUpTo431AndTheLastXOfEachIndexStays) {
  Chart c;
  c.data.fill(-7777);
  ApproximateWaveform(5, 1, c.span());
  for (int i = 0; i <= kGridBLastIndex; ++i) ASSERT_NE(c.Approx(i), -7777) << i;
  for (int i = kGridBLastIndex + 1; i < kCurveLength; ++i) {
    ASSERT_EQ(c.Approx(i), -7777) << i;
    ASSERT_EQ(c.Reference(i), -7777) << i;
  }
  const double x002 = static_cast<float>(0.01f + 0.01);
  const float s = static_cast<float>(std::sin(x002) * (1.0 * 2.5464790894703255) * -1.0);
  EXPECT_EQ(c.Approx(0), std::lround(-kPerUnit * s));
  EXPECT_EQ(GridB().size(), 432u);
}

// Index 420, the chart's right edge, comes from the same grid as the rest:
// x = 420 / 33.4, just past the fourth zero of |sin x| at 4 pi.
TEST(FourierModel, GridAWritesIndicesUpTo420) {
  Chart c;
  c.data.fill(-7777);
  ApproximateWaveform(2, 3, c.span());
  for (int i = 0; i <= 420; ++i) {
    ASSERT_NE(c.Approx(i), -7777) << i;
    ASSERT_NE(c.Reference(i), -7777) << i;
  }
  EXPECT_EQ(c.Approx(421), -7777);
  EXPECT_EQ(c.Reference(421), -7777);
  const double x = GridA(420);
  EXPECT_NEAR(c.Reference(420) / kPerUnit, std::abs(std::sin(x)), 0.02);
  // Three terms are smooth there: their own sum, not a zero left unwritten.
  const double three =
      2 / pi - 4 / pi * (std::cos(2 * x) / 3 + std::cos(4 * x) / 15 + std::cos(6 * x) / 35);
  EXPECT_NEAR(c.Approx(420) / kPerUnit, three, 0.011);
  EXPECT_GT(c.Approx(420), 50);
}

// The reference series draws the waveform itself: compared with the ideal
// shape away from its jumps.
TEST(FourierModel, ReferenceIsTheIdealWaveform) {
  const double twoPi = 2 * pi;
  auto mod = [](double x, double p) { return x - p * std::floor(x / p); };
  auto square = [&](double x) { return mod(x, twoPi) < pi ? 2.0 : -2.0; };
  struct Case {
    int selection;
    std::function<double(double)> ideal;
    double period;
    std::vector<double> jumps;  // within one period
  };
  const Case cases[] = {
      {1, [&](double x) { return mod(x, twoPi); }, twoPi, {0}},
      {2, [](double x) { return std::abs(std::sin(x)); }, pi, {}},
      {3,
       [&](double x) {
         const double y = mod(x, pi);
         const double v = y < 0.5 ? 4 * y : (y > pi - 0.5 ? 4 * (pi - y) : 2.0);
         return mod(x, twoPi) < pi ? v : -v;
       },
       twoPi, {}},
      {4,
       [&](double x) {
         const double y = mod(x + pi / 2, twoPi) - pi / 2;  // -pi/2 .. 3pi/2
         return y <= pi / 2 ? 4 / pi * y : 4 / pi * (pi - y);
       },
       twoPi, {}},
      {5, square, twoPi, {0, pi}},
      {6, [&](double x) { return (square(x + pi / 3) + square(x - pi / 3)) / 2; }, twoPi,
       {pi / 3, 2 * pi / 3, 4 * pi / 3, 5 * pi / 3}},
  };
  for (const Case& w : cases) {
    Chart c;
    ApproximateWaveform(w.selection, 1, c.span());
    auto nearJump = [&](double x) {
      for (double j : w.jumps) {
        const double d = std::abs(mod(x - j + w.period / 2, w.period) - w.period / 2);
        if (d < 0.05) return true;
      }
      return false;
    };
    int compared = 0;
    auto check = [&](int i, double x) {
      if (nearJump(x)) return;
      ++compared;
      ASSERT_NEAR(c.Reference(i) / kPerUnit, w.ideal(x), 0.03) << w.selection << " x=" << x;
    };
    if (w.selection <= 2) {
      for (int i = 0; i <= 420; ++i) check(i, GridA(i));
    } else {
      for (const auto& [i, x] : GridB()) check(i, x);
    }
    EXPECT_GT(compared, 380) << w.selection;
  }
}

// The top grid line is labelled with what the top of the chart stands for.
TEST(FourierModel, ScaleAfterComputationIsTheFullScaleOfBothCurves) {
  struct Case {
    int selection;
    int n;
    double low, high;
  };
  const Case cases[] = {
      {1, 5, 6.28, 7.0},   // the sawtooth rises to 2 pi (the old label said 3.14)
      {2, 1000, 0.995, 1.005},  // |sin x| peaks at 1
      {4, 5, 1.98, 2.01},  // the triangle peaks at 2
      {5, 1, 2.53, 2.56},  // one term overshoots the rectangle: 8 / pi
  };
  for (const Case& w : cases) {
    Chart c;
    const std::optional<float> scale = ApproximateWaveform(w.selection, w.n, c.span());
    ASSERT_TRUE(scale.has_value());
    EXPECT_FLOAT_EQ(*scale, static_cast<float>(FullScale(c.span()) / kPerUnit)) << w.selection;
    EXPECT_GE(*scale, w.low) << w.selection;
    EXPECT_LE(*scale, w.high) << w.selection;
  }
}

TEST(FourierModel, FullScaleOfEmptyCurvesIsOne) {
  Chart c;
  EXPECT_EQ(FullScale(c.span()), 1);
  c.data[kReferenceBase + 420] = -350;
  c.data[421] = 9999;  // beyond what the chart draws
  EXPECT_EQ(FullScale(c.span()), 350);
}

TEST(FourierModel, NoWaveformComputesNothing) {
  for (int selection : {0, 7, -1}) {
    Chart c;
    c.data.fill(5);
    EXPECT_FALSE(ApproximateWaveform(selection, 10, c.span()).has_value());
    FourierModel model;
    EXPECT_FALSE(model.Approximate(selection, 10, c.span()));
    for (std::int32_t v : c.data) ASSERT_EQ(v, 5);
  }
}

TEST(FourierModel, TermCountIsKeptWithinTheBarRange) {
  Chart low, one, high, thousand;
  ApproximateWaveform(1, 0, low.span());
  ApproximateWaveform(1, 1, one.span());
  ApproximateWaveform(1, 5000, high.span());
  ApproximateWaveform(1, 1000, thousand.span());
  EXPECT_EQ(low.data, one.data);
  EXPECT_EQ(high.data, thousand.data);
  EXPECT_NE(one.data, thousand.data);
}

// Keeping the reference between scroll events changes no sample.
TEST(FourierModel, KeptReferenceGivesTheSameSamples) {
  FourierModel model;
  const std::pair<int, int> steps[] = {{5, 3}, {5, 10}, {2, 4}, {6, 1}, {6, 2}, {5, 1}};
  Chart kept;
  for (const auto& [selection, n] : steps) {
    Chart fresh;
    fresh.data = kept.data;
    const bool a = model.Approximate(selection, n, kept.span());
    const std::optional<float> b = ApproximateWaveform(selection, n, fresh.span());
    EXPECT_TRUE(a) << selection << " " << n;
    EXPECT_EQ(b, static_cast<float>(FullScale(kept.span()) / kPerUnit)) << selection << " " << n;
    ASSERT_EQ(kept.data, fresh.data) << selection << " " << n;
  }
}

}  // namespace
}  // namespace orvel::fourier
