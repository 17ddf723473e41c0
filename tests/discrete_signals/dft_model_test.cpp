/*
 * Checks the discrete Fourier arithmetic behind the charts against hand-worked values and against
 * a directly evaluated complex sum. The tests follow the data's path: a scroll position becomes a
 * sample, ComputeDftSpectrum turns N samples into sums, amplitudes and phases, DftScaleFor picks a
 * chart's top, and FillDftCharts places the values at their pixel columns. Mode 1 divides the sums
 * by N and mode 2 leaves them undivided. Several tests pass one DftSpectrum through successive
 * calls, because a computation must also wipe what the previous one left in the higher lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "dft_model.h"

namespace orvel {
namespace {

// Fills the array from index 0 and leaves the remaining places at zero, so Samples({1}) is a unit
// pulse. The index is not checked against the array's size, so a list must hold at most
// kDftMaxSamples values.
DftArray Samples(std::initializer_list<float> values) {
  DftArray a{};
  int k = 0;
  for (float v : values) a[k++] = v;
  return a;
}

TEST(DftModel, SampleFromScrollPosition) {
  struct Case {
    int position;
    float expected;
  };
  // The expected value is (position - 100) / 10: position 100 is the middle and gives 0, 65 gives
  // -35 / 10 = -3.5. The neighbours 99 and 101 pin the step of 0.1 on both sides of zero.
  const Case cases[] = {{0, -10.0f}, {100, 0.0f}, {200, 10.0f}, {107, 0.7f},
                        {65, -3.5f}, {101, 0.1f}, {99, -0.1f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(DftSampleFromPosition(c.position), c.expected) << c.position;
  // Single precision keeps 0.7 just below its decimal value.
  EXPECT_LT(static_cast<double>(DftSampleFromPosition(107)), 0.7);
}

TEST(DftModel, PhaseQuadrantsAndAxes) {
  struct Case {
    float re, im, degrees;
  };
  // The axis points come first because a quotient im / re has no value at re = 0, and the origin
  // must give 0. The last two rows lie close to the real axis: (-3, -0.5) is 9.46 degrees past the
  // negative half, hence -180 + 9.46 = -170.54.
  const Case cases[] = {{1, 0, 0},
                        {-1, 0, 180},
                        {0, 1, 90},
                        {0, -1, -90},
                        {0, 0, 0},
                        {1, 1, 45},
                        {-1, 1, 135},
                        {-1, -1, -135},
                        {1, -1, -45},
                        {-3, -0.5f, -170.53767f},
                        {2, -2e-3f, -0.0572958f}};
  for (const Case& c : cases)
    EXPECT_NEAR(DftPhaseDegrees(c.re, c.im), c.degrees, 1e-4) << c.re << " " << c.im;
}

TEST(DftModel, PhaseMatchesTwoArgumentArctangentAndNeverGivesMinus180) {
  // The grid runs from -5 to 5 in quarters, which a float holds exactly, so the points with a = 0
  // or b = 0 lie exactly on the axes.
  for (int a = -20; a <= 20; ++a)
    for (int b = -20; b <= 20; ++b) {
      const float re = a * 0.25f;
      // An integer b of 0 gives a positive zero here, for which atan2 answers +180 on the negative
      // real axis, the same end of the range the model must choose.
      const float im = b * 0.25f;
      const float phi = DftPhaseDegrees(re, im);
      EXPECT_GT(phi, -180.0f);
      EXPECT_LE(phi, 180.0f);
      // The origin has no angle to compare, but its result must still lie in the half-open range
      // tested above.
      if (a != 0 || b != 0) {
        EXPECT_NEAR(phi, std::atan2(im, re) * 57.29577951308232, 1e-4) << re << " " << im;
      }
    }
}

// One row of the spectrum table. Both vectors must hold at least n entries, since the test indexes
// them up to n - 1.
struct SpectrumCase {
  const char* name;
  // 1 for the series, whose sums are divided by n, or 2 for the transform, whose sums are not.
  int mode;
  int n;
  DftArray samples;
  std::vector<float> amplitudes;  // lines 0..n-1; the rest must be 0
  std::vector<float> phases;
};

class DftSpectrumTable : public testing::TestWithParam<SpectrumCase> {};

TEST_P(DftSpectrumTable, AmplitudesAndPhases) {
  const SpectrumCase& c = GetParam();
  DftSpectrum s;
  ComputeDftSpectrum(c.mode, static_cast<float>(c.n), c.samples, s);
  // The loop runs over the full array and not just over n lines, so that leftovers above the
  // sample count are noticed too.
  for (int m = 0; m < kDftMaxSamples; ++m) {
    if (m < c.n) {
      EXPECT_NEAR(s.Amplitudes[m], c.amplitudes[m], 1e-5) << m;
      EXPECT_NEAR(s.Phases[m], c.phases[m], 1e-3) << m;
    } else {
      // Unused lines are compared exactly, because they are to be set to zero and not computed to
      // something near it.
      EXPECT_EQ(s.Amplitudes[m], 0.0f) << m;
      EXPECT_EQ(s.Phases[m], 0.0f) << m;
      EXPECT_EQ(s.CosSums[m], 0.0f) << m;
      EXPECT_EQ(s.SinSums[m], 0.0f) << m;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DftSpectrumTable,
    testing::Values(
        SpectrumCase{"SeriesOneSample", 1, 1, Samples({2.0f}), {2.0f}, {0}},
        SpectrumCase{
            "SeriesUnitPulse", 1, 4, Samples({1.0f}), {0.25f, 0.25f, 0.25f, 0.25f}, {0, 0, 0, 0}},
        // e^(-j 2 pi m / 4): the delay turns the phase back by 90 degrees per line.
        SpectrumCase{"DftDelayedPulse", 2, 4, Samples({0, 1.0f}), {1, 1, 1, 1}, {0, -90, 180, 90}},
        SpectrumCase{"SeriesDelayedPulse",
                     1,
                     4,
                     Samples({0, 1.0f}),
                     {0.25f, 0.25f, 0.25f, 0.25f},
                     {0, -90, 180, 90}},
        SpectrumCase{"SeriesNegativeSample", 1, 1, Samples({-1.0f}), {1.0f}, {180}},
        SpectrumCase{
            "DftRamp", 2, 3, Samples({1, 2, 3}), {6.0f, 1.7320508f, 1.7320508f}, {0, 150, -150}},
        SpectrumCase{"SeriesRamp",
                     1,
                     3,
                     Samples({1, 2, 3}),
                     {2.0f, 0.57735027f, 0.57735027f},
                     {0, 150, -150}},
        SpectrumCase{"DftTenSamples",
                     2,
                     10,
                     Samples({10, 10, 10, 10, 10, 10, 10, 10, 10, 10}),
                     {100, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<SpectrumCase>& info) { return std::string(info.param.name); });

TEST(DftModel, CancellingSumsBecomeExactZeros) {
  // Without the zero band these lines would carry 1e-16 noise and a random angle.
  DftSpectrum s;
  ComputeDftSpectrum(2, 3, Samples({1, 1, 1}), s);
  for (int m = 1; m < 3; ++m) {
    EXPECT_EQ(s.CosSums[m], 0.0f) << m;
    EXPECT_EQ(s.SinSums[m], 0.0f) << m;
    EXPECT_EQ(s.Amplitudes[m], 0.0f) << m;
    EXPECT_EQ(s.Phases[m], 0.0f) << m;
  }
  // An alternating pair: the second line lies exactly on the real axis.
  ComputeDftSpectrum(2, 2, Samples({1, -1}), s);
  // X(0) = 1 - 1 = 0 and X(1) = 1 + 1 = 2. The sine of pi is not exactly zero in floating point,
  // so SinSums[1] is an exact zero only through the zero band, and the phase then is exactly 0.
  EXPECT_EQ(s.CosSums[0], 0.0f);
  EXPECT_EQ(s.SinSums[1], 0.0f);
  EXPECT_EQ(s.Phases[1], 0.0f);
  EXPECT_FLOAT_EQ(s.Amplitudes[1], 2.0f);
}

TEST(DftModel, NewComputationReplacesTheOldOne) {
  DftSpectrum s;
  ComputeDftSpectrum(2, 8, Samples({1, 2, 3, 4, 5, 6, 7, 8}), s);
  ASSERT_GT(s.Amplitudes[7], 0.0f);
  ComputeDftSpectrum(2, 3, Samples({1, 0, 0}), s);
  for (int m = 0; m < 3; ++m) EXPECT_FLOAT_EQ(s.Amplitudes[m], 1.0f) << m;
  for (int m = 3; m < kDftMaxSamples; ++m) EXPECT_EQ(s.Amplitudes[m], 0.0f) << m;
}

TEST(DftModel, SampleCountOutsideItsRangeComputesNoMoreThanTenLines) {
  DftSpectrum s;
  // The fill gives the first call something to erase: a count of 0 must still clear the
  // amplitudes, not return with the old ones in place.
  s.Amplitudes.fill(5.0f);
  ComputeDftSpectrum(2, 0, Samples({1}), s);
  for (float a : s.Amplitudes) EXPECT_EQ(a, 0.0f);
  // Comparisons with NaN are false, so a range check written the wrong way round would let this
  // count through.
  ComputeDftSpectrum(2, std::numeric_limits<float>::quiet_NaN(), Samples({1}), s);
  for (float a : s.Amplitudes) EXPECT_EQ(a, 0.0f);
  ComputeDftSpectrum(2, -3, Samples({1}), s);
  for (float a : s.Amplitudes) EXPECT_EQ(a, 0.0f);
  ComputeDftSpectrum(2, 12, Samples({1}), s);  // ten places, no more
  for (float a : s.Amplitudes) EXPECT_TRUE(std::isfinite(a));
}

// Each chart's top is the smallest of 1, 2, 2.5, 5 times a power of ten that
// holds its highest line, in either mode.
TEST(DftModel, ScaleIsTheRoundFullScaleAboveTheHighestLine) {
  struct Case {
    const char* name;
    int mode;
    int n;
    DftArray samples;
    float amplitudeTop;
    float sampleTop;
  };
  // The tops follow from the largest absolute value: 0.4 goes to 0.5, 3 to 5 and 6 to 10, while a
  // value that is itself a step, such as 2 or 100, keeps it. Samples of -5 count as 5, and an
  // all-zero chart gets 1, so the scale is never zero.
  const Case cases[] = {
      // c(m) of an impulse of 1 over N = 4: every line 0.25.
      {"series of an impulse", 1, 4, Samples({1}), 0.25f, 1},
      {"series of 1, 2, 3", 1, 3, Samples({1, 2, 3}), 2, 5},       // c(0) = 2
      {"transform of 1, 2, 3", 2, 3, Samples({1, 2, 3}), 10, 5},   // X(0) = 6
      {"small samples", 1, 2, Samples({0.3f, 0.5f}), 0.5f, 0.5f},  // c(0) = 0.4
      {"negative samples", 2, 2, Samples({-5, -5}), 10, 5},
      {"all zeros", 2, 4, Samples({}), 1, 1},
      {"ten full samples", 2, 10, Samples({10, 10, 10, 10, 10, 10, 10, 10, 10, 10}), 100, 10},
  };
  for (const Case& c : cases) {
    DftSpectrum s;
    ComputeDftSpectrum(c.mode, static_cast<float>(c.n), c.samples, s);
    const DftAmplitudeScale amplitude = DftScaleFor(s.Amplitudes);
    EXPECT_FLOAT_EQ(amplitude.MeritkoY, c.amplitudeTop) << c.name;
    // YMaxChange is the same value in the chart's Data units.
    EXPECT_EQ(amplitude.YMaxChange, std::lround(c.amplitudeTop * kDftUnits)) << c.name;
    EXPECT_FLOAT_EQ(DftScaleFor(c.samples).MeritkoY, c.sampleTop) << c.name;
    float highest = 0;
    for (float a : s.Amplitudes) highest = std::max(highest, a);
    // The factor allows for float rounding when the highest line lies exactly on the top.
    EXPECT_GE(amplitude.MeritkoY * (1 + 1e-6f), highest) << c.name;
    // Neighbouring steps differ by a factor of 2 at most, so the highest line should fill about
    // half the chart or more; a third is a loose bound. All-zero input is left out because its top
    // is a fixed 1.
    if (highest > 0) EXPECT_GE(highest, amplitude.MeritkoY / 3) << c.name;
  }
}

// Found by fuzzing: samples far beyond the bars' range (which saturate the
// line heights) overflowed the label arithmetic.
TEST(DftModel, ScaleOfHugeSamplesStaysDefined) {
  // Three samples of 3e37 add up to 9e37, which a float can still hold. The scale is tested only
  // for being positive, since the exact top matters little at this size.
  for (float big : {1e9f, 3e37f}) {
    const DftArray samples = Samples({big, big, big});
    DftSpectrum s;
    ComputeDftSpectrum(2, 3, samples, s);
    const DftAmplitudeScale scale = DftScaleFor(s.Amplitudes);
    EXPECT_GE(scale.MeritkoY, 1.0f) << big;
    EXPECT_GT(scale.YMaxChange, 0) << big;
  }
}

TEST(DftModel, LinesStandAtTheirTenthsOfThePlot) {
  // The two chart widths of the window: plots of 330 and 375 pixels.
  const std::pair<int, std::vector<int>> cases[] = {
      {330, {0, 33, 66, 99, 132, 165, 198, 231, 264, 297}},
      {375, {0, 38, 75, 113, 150, 188, 225, 263, 300, 338}},
  };
  for (const auto& [plot, indices] : cases) {
    for (int m = 0; m < kDftMaxSamples; ++m) {
      EXPECT_EQ(DftLineIndex(m, plot), indices[m]) << plot << " " << m;
      // Line m stands within half a pixel of m on an axis of 10 over the plot.
      EXPECT_LE(std::abs(DftLineIndex(m, plot) * 10.0 / plot - m), 0.5 * 10.0 / plot + 1e-9);
    }
    const DftArray values = Samples({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // The scan goes past the end of both plots, so columns between the lines and columns beyond
    // the plot must both answer NaN, which keeps "no line here" distinct from a line of height 0.
    for (int i = 0; i <= 420; ++i) {
      const auto at = std::find(indices.begin(), indices.end(), i);
      if (at == indices.end())
        EXPECT_TRUE(std::isnan(DftLineValueAt(values, plot, i))) << i;
      else
        EXPECT_EQ(DftLineValueAt(values, plot, i), values[at - indices.begin()]) << i;
    }
  }
}

TEST(DftModel, ChartsGetTheirValuesAtTheLines) {
  std::array<std::int32_t, kDftChartData> samples, amplitudes, phases;
  // The value -7 is not among the expected results, so an element still holding it was not
  // written.
  samples.fill(-7);
  amplitudes.fill(-7);
  phases.fill(-7);
  DftSpectrum s;
  s.Amplitudes = Samples({0.25f, 2.0f, 9.99f, 0.006f});
  s.Phases = Samples({-90.0f, 134.99998f, 180.0f, -0.5f});
  // The samples have a plot width of their own, 330, while amplitudes and phases share 375. The
  // same line m therefore lies at a different index in the first array than in the other two.
  FillDftCharts(Samples({0.7f, -3.5f, 10.0f, -0.1f}), s, 330, samples, 375, amplitudes, phases);
  // Samples and amplitudes in ten-thousandths, rounded (0.7, stored just
  // below, still 7000); phases in whole degrees, truncated.
  const std::int32_t expectSamples[] = {7000, -35000, 100000, -1000, 0, 0, 0, 0, 0, 0};
  const std::int32_t expectAmplitudes[] = {2500, 20000, 99900, 60, 0, 0, 0, 0, 0, 0};
  // Truncation goes towards zero: 134.99998 gives 134 and -0.5 gives 0.
  const std::int32_t expectPhases[] = {-90, 134, 180, 0, 0, 0, 0, 0, 0, 0};
  for (int m = 0; m < kDftMaxSamples; ++m) {
    EXPECT_EQ(samples[33 * m], expectSamples[m]) << m;
    EXPECT_EQ(amplitudes[DftLineIndex(m, 375)], expectAmplitudes[m]) << m;
    EXPECT_EQ(phases[DftLineIndex(m, 375)], expectPhases[m]) << m;
  }
  // Nothing else is written.
  for (int i : {1, 32, 34, 38, 298, 380, 420, 499, 500}) EXPECT_EQ(samples[i], -7) << i;
  for (int i : {1, 37, 39, 76, 339, 420, 500}) EXPECT_EQ(amplitudes[i], -7) << i;
}

// Random signals against a plain complex sum: X(m) = sum f(k) e^(-j 2 pi m k / N),
// c(m) = X(m) / N. The zero band moves each partial sum by under 0.001.
TEST(DftModel, SpectrumAgreesWithAPlainComplexSum) {
  // The fixed seed makes a failing run repeatable with the same standard library; the run and line
  // numbers in the messages then identify the case.
  std::mt19937 random(1222);
  std::uniform_int_distribution<int> count(1, kDftMaxSamples);
  std::uniform_int_distribution<int> position(0, 200);
  for (int run = 0; run < 400; ++run) {
    const int mode = 1 + run % 2;
    const int n = count(random);
    DftArray f{};
    // Every seventh run holds the bars at 100, a signal of zeros, which random positions would
    // hardly ever produce.
    for (int k = 0; k < n; ++k) f[k] = DftSampleFromPosition(run % 7 == 0 ? 100 : position(random));
    DftSpectrum s;
    ComputeDftSpectrum(mode, static_cast<float>(n), f, s);
    for (int m = 0; m < kDftMaxSamples; ++m) {
      std::complex<double> x = 0;
      // For m >= n the inner loop adds nothing and x stays 0, so the same comparisons also require
      // the unused lines to be zero.
      for (int k = 0; k < n && m < n; ++k)
        x += static_cast<double>(f[k]) * std::polar(1.0, -2 * std::numbers::pi * m * k / n);
      if (mode == 1) x /= n;
      // Up to n partial sums may each be moved by the zero band, so the tolerance grows with n:
      // 0.02 for ten samples.
      const double tolerance = 2e-3 * n;
      EXPECT_NEAR(s.CosSums[m], x.real(), tolerance) << run << " " << m;
      // SinSums is compared with the imaginary part itself, so it already carries the minus sign
      // of the exponent.
      EXPECT_NEAR(s.SinSums[m], x.imag(), tolerance) << run << " " << m;
      EXPECT_NEAR(s.Amplitudes[m], std::abs(x), 2 * tolerance) << run << " " << m;
      // Amplitude and phase together give the coefficient back.
      const std::complex<double> back =
          std::polar<double>(s.Amplitudes[m], s.Phases[m] * std::numbers::pi / 180);
      // Phases are tested through the rebuilt coefficient, because an angle compared directly
      // would be unstable near zero amplitude and would jump between -180 and 180.
      EXPECT_LT(std::abs(back - x), 3 * tolerance) << run << " " << m;
      EXPECT_GT(s.Phases[m], -180.0f);
      EXPECT_LE(s.Phases[m], 180.0f);
    }
  }
}

TEST(DftModel, ClearingZeroesTheDrawnPartOfCurveOne) {
  std::array<std::int32_t, kDftChartData> chart;
  chart.fill(9);
  ClearDftChart(chart);
  EXPECT_EQ(chart[0], 0);
  EXPECT_EQ(chart[342], 0);
  // The cleared part is indices 0 to 415; from 416 on the data must keep its old contents.
  EXPECT_EQ(chart[415], 0);
  EXPECT_EQ(chart[416], 9);
  EXPECT_EQ(chart[500], 9);
}

}  // namespace
}  // namespace orvel
