#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <random>
#include <vector>

#include "division_model.h"
#include "round_top.h"

namespace orvel {
namespace {

// Coefficients from the lowest power up: {a0, a1, ...}.
PolynomialDivision Loaded(const std::vector<float>& numerator,
                          const std::vector<float>& denominator) {
  PolynomialDivision d;
  for (size_t i = 0; i < numerator.size(); ++i) d.Numerator[i] = numerator[i];
  for (size_t j = 0; j < denominator.size(); ++j) d.Denominator[j] = denominator[j];
  return d;
}

struct SeriesCase {
  const char* name;
  int n, m;
  std::vector<float> numerator, denominator;
  std::vector<double> g;  // g(0).. ; the rest must be 0
};

class SeriesTest : public testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesTest, DividesIntoTheImpulseResponse) {
  const SeriesCase& c = GetParam();
  PolynomialDivision d = Loaded(c.numerator, c.denominator);
  ASSERT_EQ(d.Divide(c.n, c.m), DivisionStatus::Ok);
  for (int k = 0; k < kDivisionTerms; ++k) {
    const double want = k < static_cast<int>(c.g.size()) ? c.g[k] : 0.0;
    EXPECT_NEAR(d.Impulse()[k], want, 1e-5) << "g(" << k << ")";
    EXPECT_EQ(d.Quotient[k], d.Product[k]) << "the shifted quotient is the series too";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesTest,
    testing::Values(
        // 1.5 z^-0, then nothing.
        SeriesCase{"Constants", 0, 0, {3}, {2}, {1.5}},
        // (2z + 1) / (z^2 - 0.4z + 0.3): one step of delay.
        SeriesCase{"Example",
                   1,
                   2,
                   {1, 2},
                   {0.3f, -0.4f, 1},
                   {0, 2, 1.8, 0.12, -0.492, -0.2328, 0.05448, 0.091632, 0.0203088, -0.0193661,
                    -0.0138391}},
        // N = 2·D: the remainder vanishes at the first step.
        SeriesCase{"ExactMultiple", 1, 1, {1, 2}, {0.5f, 1}, {2}},
        // (z^2 + z + 2) / (z^2 + z + 1) = 1 + 1/(z^2 + z + 1).
        SeriesCase{
            "PeriodicTail", 2, 2, {2, 1, 1}, {1, 1, 1}, {1, 0, 1, -1, 0, 1, -1, 0, 1, -1, 0}},
        // n = 1, m = 3: two terms of delay.
        SeriesCase{"TwoDelays", 1, 3, {0, 1}, {0, 0, 0, 1}, {0, 0, 1}},
        // 1 / (z - 0.5) with a zero leading numerator coefficient: the series
        // starts at z^-1, as the true degrees say, not at z^0.
        SeriesCase{"ZeroLeadingNumerator",
                   1,
                   1,
                   {1, 0},
                   {-0.5f, 1},
                   {0, 1, 0.5, 0.25, 0.125, 0.0625, 0.03125, 0.015625, 0.0078125, 0.00390625,
                    0.001953125}},
        // Five terms of delay push everything past z^-5 out of the eleven.
        SeriesCase{"HighestDegrees", 0, 5, {1}, {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 1}},
        SeriesCase{"ZeroNumerator", 2, 3, {0, 0, 0}, {1, 2, 3, 4}, {}}),
    [](const testing::TestParamInfo<SeriesCase>& info) { return std::string(info.param.name); });

TEST(DivisionModel, FirstStepLeavesTheRemainderOfTheExample) {
  PolynomialDivision d = Loaded({1, 2}, {0.3f, -0.4f, 1});
  ASSERT_EQ(d.Begin(1, 2), DivisionStatus::Ok);
  EXPECT_EQ(d.EffectiveNumeratorDegree(), 1);
  EXPECT_EQ(d.EffectiveDenominatorDegree(), 2);
  ASSERT_EQ(d.Step(0), DivisionStatus::Ok);
  EXPECT_FLOAT_EQ(d.Quotient[0], 2.0f);
  // 2z^2 + z - 2(z^2 - 0.4z + 0.3) = 1.8z - 0.6
  EXPECT_FLOAT_EQ(d.Remainder[2], 0.0f);
  EXPECT_FLOAT_EQ(d.Remainder[1], 1.8f);
  EXPECT_FLOAT_EQ(d.Remainder[0], -0.6f);
  EXPECT_FLOAT_EQ(d.Product[0], 0.6f);
  ASSERT_EQ(d.Step(1), DivisionStatus::Ok);
  EXPECT_FLOAT_EQ(d.Quotient[1], 1.8f);
  EXPECT_NEAR(d.Remainder[1], 0.12, 1e-6);
  EXPECT_NEAR(d.Remainder[0], -0.54, 1e-6);
}

TEST(DivisionModel, ShiftDropsTermsBeyondTheEleventh) {
  PolynomialDivision d;
  for (int k = 0; k < kDivisionTerms; ++k) d.Quotient[k] = static_cast<float>(k + 1);
  d.Shift(3);
  const DivisionArray want = {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(d.Product, want);
  EXPECT_EQ(d.Quotient, want);
}

TEST(DivisionModel, RefusesWhatIsNoSeriesInZToTheMinusK) {
  // Every denominator coefficient 0: the first step would divide by zero.
  PolynomialDivision zero = Loaded({3, 1}, {0, 0});
  EXPECT_EQ(zero.Divide(1, 1), DivisionStatus::ZeroDenominator);
  for (float v : zero.Quotient) EXPECT_EQ(v, 0.0f);

  // (z^2 + 1) / (0z^2 + z + 1): the numerator's true degree is the higher.
  PolynomialDivision improper = Loaded({1, 0, 1}, {1, 1, 0});
  EXPECT_EQ(improper.Divide(2, 2), DivisionStatus::NotProper);
  EXPECT_EQ(improper.EffectiveNumeratorDegree(), 2);
  EXPECT_EQ(improper.EffectiveDenominatorDegree(), 1);
}

TEST(DivisionModel, ReportsTermsBeyondTheFloatRange) {
  // 1 / (0.001z - 999): every term is about a million times the one before.
  PolynomialDivision d = Loaded({1}, {-999, 0.001f});
  EXPECT_EQ(d.Divide(0, 1), DivisionStatus::Overflow);
}

TEST(DivisionModel, ClearZeroesAllSixArrays) {
  PolynomialDivision d = Loaded({1, 2}, {0.3f, -0.4f, 1});
  ASSERT_EQ(d.Divide(1, 2), DivisionStatus::Ok);
  d.Clear();
  for (const DivisionArray* a :
       {&d.Numerator, &d.Denominator, &d.Quotient, &d.Remainder, &d.Product, &d.Difference})
    for (float v : *a) EXPECT_EQ(v, 0.0f);
}

TEST(DivisionModel, BeginStartsFromTheCoefficientsAlone) {
  // A second division over the arrays of the first gives the same series.
  PolynomialDivision d = Loaded({2, 1, 1}, {1, 1, 1});
  ASSERT_EQ(d.Divide(2, 2), DivisionStatus::Ok);
  const DivisionArray first = d.Impulse();
  ASSERT_EQ(d.Divide(2, 2), DivisionStatus::Ok);
  EXPECT_EQ(d.Impulse(), first);
}

// The series of N(z)/D(z) in powers of z^-1 by hand: with N = a_n z^n + ...
// and D = b_m z^m + ..., N/D = z^(n-m) (sum_k c_k z^-k), where
// c_k b_m = a_(n-k) - sum_(j=1..k) b_(m-j) c_(k-j); then g(k) = c_(k-(m-n)).
// Leading coefficients must be nonzero. In double.
std::vector<double> SeriesByHand(const std::vector<float>& numerator,
                                 const std::vector<float>& denominator) {
  const int n = static_cast<int>(numerator.size()) - 1;
  const int m = static_cast<int>(denominator.size()) - 1;
  auto a = [&](int i) { return i >= 0 && i <= n ? static_cast<double>(numerator[i]) : 0.0; };
  auto b = [&](int i) { return i >= 0 && i <= m ? static_cast<double>(denominator[i]) : 0.0; };
  std::vector<double> c;
  for (int k = 0; k < kDivisionTerms; ++k) {
    double v = a(n - k);
    for (int j = 1; j <= k; ++j) v -= b(m - j) * c[k - j];
    c.push_back(v / b(m));
  }
  std::vector<double> g(kDivisionTerms, 0.0);
  for (int k = m - n; k < kDivisionTerms; ++k) g[k] = c[k - (m - n)];
  return g;
}

// Divides and compares with the series by hand: Ok exactly when every term
// fits a float, and then each term to single precision.
void ExpectSeriesByHand(const std::vector<float>& numerator, const std::vector<float>& denominator) {
  const std::vector<double> want = SeriesByHand(numerator, denominator);
  double largest = 0.0;
  for (double v : want) largest = std::max(largest, std::fabs(v));
  PolynomialDivision d = Loaded(numerator, denominator);
  const DivisionStatus status = d.Divide(static_cast<int>(numerator.size()) - 1,
                                         static_cast<int>(denominator.size()) - 1);
  if (largest > FLT_MAX) {
    EXPECT_EQ(status, DivisionStatus::Overflow) << "largest term " << largest;
    return;
  }
  ASSERT_EQ(status, DivisionStatus::Ok) << "largest term " << largest;
  double scale = 0.0;
  for (int k = 0; k < kDivisionTerms; ++k) {
    scale = std::max(scale, std::fabs(want[k]));
    // Float inputs, double work: each term within a float's rounding of the
    // largest term so far.
    EXPECT_NEAR(d.Impulse()[k], want[k], 2e-7 * scale + 1e-30) << "g(" << k << ")";
  }
}

TEST(DivisionModel, RandomTransfersAgreeWithTheSeriesByHand) {
  std::mt19937 rng(1222);
  std::uniform_int_distribution<int> degree(0, kDivisionMaxDegree);
  std::uniform_real_distribution<float> coefficient(-10.0f, 10.0f);
  int overflows = 0;
  for (int trial = 0; trial < 500; ++trial) {
    int n = degree(rng), m = degree(rng);
    if (n > m) std::swap(n, m);
    std::vector<float> numerator(n + 1), denominator(m + 1);
    for (float& v : numerator) v = coefficient(rng);
    for (float& v : denominator) v = coefficient(rng);
    // Now and then a small leading coefficient, so that some series outgrow the floats.
    if (trial % 5 == 0) denominator[m] *= 1e-3f;
    if (numerator[n] == 0.0f || denominator[m] == 0.0f) continue;
    const std::vector<double> want = SeriesByHand(numerator, denominator);
    double largest = 0.0;
    for (double v : want) largest = std::max(largest, std::fabs(v));
    if (std::fabs(largest / FLT_MAX - 1.0) < 1e-3) continue;  // too close to call
    overflows += largest > FLT_MAX;
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", n " << n << ", m " << m);
    ExpectSeriesByHand(numerator, denominator);
  }
  EXPECT_GT(overflows, 0) << "the table holds series beyond the float range too";
}

struct RangeCase {
  const char* name;
  std::vector<float> numerator, denominator;  // from the lowest power up
  bool fits;
};

class SeriesRange : public testing::TestWithParam<RangeCase> {};

TEST_P(SeriesRange, RefusedOnlyWhenAShownTermDoesNotFit) {
  const RangeCase& c = GetParam();
  PolynomialDivision d = Loaded(c.numerator, c.denominator);
  const DivisionStatus status = d.Divide(static_cast<int>(c.numerator.size()) - 1,
                                         static_cast<int>(c.denominator.size()) - 1);
  EXPECT_EQ(status, c.fits ? DivisionStatus::Ok : DivisionStatus::Overflow);
  ExpectSeriesByHand(c.numerator, c.denominator);
  if (c.fits) {
    for (float v : d.Impulse()) EXPECT_TRUE(std::isfinite(v));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesRange,
    testing::Values(
        // 6 / (-0.08z + 370.4) = -75 z^-1 (1 + 4630 z^-1 + ...): g(10) is
        // about -7e34; only the dropped twelfth term and its remainder overflow.
        RangeCase{"TwelfthTermIsNeverShown", {6}, {370.4f, -0.08f}, true},
        // z / (z - r): g(k) = r^k; 7000^10 fits a float, 7200^10 does not.
        RangeCase{"LastTermJustFits", {0, 1}, {-7000, 1}, true},
        RangeCase{"LastTermJustBeyond", {0, 1}, {-7200, 1}, false},
        // 1 / (z - 15000): g(10) = 15000^9 fits; the quotient term after it,
        // 15000^10, does not, but the shift drops it.
        RangeCase{"DroppedTermBeyond", {1}, {-15000, 1}, true},
        // Every term about a million times the one before.
        RangeCase{"EarlyTermsBeyond", {1}, {-999, 0.001f}, false}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST(DivisionModel, TheSeriesOfTheGrowingExample) {
  // 6 / (-0.08z + 370.4): g(k) = -75 (370.4 / 0.08)^(k-1), by the geometric series.
  PolynomialDivision d = Loaded({6}, {370.4f, -0.08f});
  ASSERT_EQ(d.Divide(0, 1), DivisionStatus::Ok);
  EXPECT_EQ(d.Impulse()[0], 0.0f);
  const double ratio = static_cast<double>(370.4f) / static_cast<double>(0.08f);
  const double first = 6.0 / static_cast<double>(-0.08f);
  for (int k = 1; k < kDivisionTerms; ++k) {
    const double want = first * std::pow(ratio, k - 1);
    EXPECT_NEAR(d.Impulse()[k] / want, 1.0, 1e-6) << "g(" << k << ")";
  }
}

// g(0)..g(t) drawn finer than a pixel: each stem within half a unit of its
// term, the largest between 10 000 and 100 000 units, 0 beyond t, the top
// label the full scale times the unit.
void ExpectTruthfulPlot(const DivisionArray& g, int t) {
  const ImpulsePlot plot = PlotImpulse(g, t);
  const int last = std::clamp(t, 0, kDivisionTerms - 1);
  EXPECT_EQ(plot.LastTerm, last);
  double largest = 0.0;
  std::int64_t fullScale = 0;
  for (int k = 0; k < kDivisionTerms; ++k) {
    if (k > last) {
      EXPECT_EQ(plot.Stems[k], 0) << k;
      continue;
    }
    EXPECT_NEAR(plot.Stems[k] * plot.SampleUnit, g[k], 0.5 * plot.SampleUnit) << k;
    largest = std::max(largest, std::fabs(static_cast<double>(g[k])));
    fullScale = std::max<std::int64_t>(fullScale, std::abs(std::int64_t{plot.Stems[k]}));
  }
  if (largest > 0.0) {
    EXPECT_GE(fullScale, 10000);
    EXPECT_LE(fullScale, 100000);
    // The top line is the round number over the largest stem, a whole
    // number of samples.
    EXPECT_GE(plot.YMaxChange, fullScale);
    const double top = RoundTopOver(fullScale * plot.SampleUnit);
    if (top <= FLT_MAX) EXPECT_NEAR(plot.MeritkoY, top, 1e-6 * plot.MeritkoY);
    else EXPECT_EQ(plot.YMaxChange, fullScale) << "no round number beyond the floats";
    EXPECT_FLOAT_EQ(plot.MeritkoY, static_cast<float>(plot.YMaxChange * plot.SampleUnit));
  } else {
    EXPECT_EQ(plot.YMaxChange, 0);
    EXPECT_FLOAT_EQ(plot.MeritkoY, static_cast<float>(plot.SampleUnit));
  }
}

const DivisionArray kExample = {0,        2,         1.8f,       0.12f,       -0.492f,    -0.2328f,
                                0.05448f, 0.091632f, 0.0203088f, -0.0193661f, -0.0138391f};

struct PlotCase {
  const char* name;
  DivisionArray g;
  int t;
};

class PlotTest : public testing::TestWithParam<PlotCase> {};

TEST_P(PlotTest, StemsFinerThanAPixel) {
  ExpectTruthfulPlot(GetParam().g, GetParam().t);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotTest,
    testing::Values(PlotCase{"OnlyTheFirstTerm", kExample, 0}, PlotCase{"FirstThree", kExample, 2},
                    PlotCase{"AllEleven", kExample, 10},
                    PlotCase{"LargestIsNegative", {1, -3, 2}, 2},
                    PlotCase{"IndexBeyondTenIsTen", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, 99},
                    PlotCase{"SmallGain", {0.01f, 0.005f}, 1},
                    PlotCase{"TinyTerms", {1e-30f, -3e-31f, 2e-32f}, 2},
                    PlotCase{"HugeTerms", {1e20f, -5e19f, 0}, 2},
                    PlotCase{"LargestFloat", {FLT_MAX, -FLT_MAX}, 1},
                    PlotCase{"NegativeIndexIsZero", {4, 7}, -3}),
    [](const testing::TestParamInfo<PlotCase>& info) { return std::string(info.param.name); });

TEST(ImpulsePlot, RandomTermsFinerThanAPixel) {
  std::mt19937 rng(99);
  std::uniform_real_distribution<double> exponent(-30.0, 30.0);
  std::uniform_int_distribution<int> last(0, kDivisionTerms - 1);
  for (int trial = 0; trial < 300; ++trial) {
    DivisionArray g{};
    const double scale = std::pow(10.0, exponent(rng));
    std::uniform_real_distribution<double> term(-1.0, 1.0);
    for (float& v : g) v = static_cast<float>(scale * term(rng));
    SCOPED_TRACE(trial);
    ExpectTruthfulPlot(g, last(rng));
  }
}

TEST(ImpulsePlot, WorkedExamples) {
  // Largest 3: a unit of 1e-4, so -3 is 30 000 units.
  const ImpulsePlot plot = PlotImpulse({1, -3, 2}, 2);
  EXPECT_DOUBLE_EQ(plot.SampleUnit, 1e-4);
  EXPECT_EQ(plot.Stems[0], 10000);
  EXPECT_EQ(plot.Stems[1], -30000);
  EXPECT_EQ(plot.Stems[2], 20000);
  EXPECT_FLOAT_EQ(plot.MeritkoY, 5.0f);  // ticks 2.5 and 5 over the largest 3
  EXPECT_EQ(plot.YMaxChange, 50000);
  // 0.7 beside 1: drawn at seven tenths, no longer at six.
  const ImpulsePlot tenths = PlotImpulse({1, 0.7f}, 1);
  EXPECT_EQ(tenths.Stems[1] * 10, tenths.Stems[0] * 7);
  // A gain of 0.01 draws a full stem.
  const ImpulsePlot gain = PlotImpulse({0.01f}, 0);
  EXPECT_GE(gain.Stems[0], 10000);
  EXPECT_FLOAT_EQ(gain.MeritkoY, 0.01f);
}

// Where the stems of g(0)..g(10) stand: 36.1 k to the nearest index.
constexpr int kStemAt[kDivisionTerms] = {0, 36, 72, 108, 144, 181, 217, 253, 289, 325, 361};

TEST(ImpulsePlot, UnitsDeclareTheTermsAtTheirStems) {
  for (int k = 0; k < kDivisionTerms; ++k) EXPECT_EQ(ImpulseStemIndex(k), kStemAt[k]) << k;
  const ImpulsePlot plot = PlotImpulse(kExample, 6);
  const graf::ChartUnits units = ImpulseChartUnits(&plot);
  ASSERT_TRUE(units.Declared());
  EXPECT_EQ(units.yPerSample[0], plot.SampleUnit);
  for (int i = 0; i <= 420; ++i) {
    const int* at = std::find(kStemAt, kStemAt + 7, i);
    if (at != kStemAt + 7) {
      const int k = static_cast<int>(at - kStemAt);
      EXPECT_EQ(units.trueValue(0, i), static_cast<double>(kExample[k])) << i;
      EXPECT_NEAR(units.Abscissa(i), k, 0.02) << "index " << i << " stands for term " << k;
    } else {
      EXPECT_TRUE(std::isnan(units.trueValue(0, i))) << i;
    }
  }
  EXPECT_DOUBLE_EQ(units.Abscissa(361), 10.0);
  EXPECT_TRUE(std::isnan(units.trueValue(1, 0)));
  EXPECT_FALSE(ImpulseChartUnits(nullptr).Declared()) << "an empty chart declares nothing";
}

TEST(ImpulsePlot, EveryStemStandsInsideTheFrame) {
  // Stems stand at x = 40 + index, two pixels wide (x - 1 and x); the
  // window's chart (455 wide) ends its frame at x = 415, and its axis
  // caption's box starts at x = 405.
  EXPECT_LT(40 + kStemAt[kDivisionTerms - 1], 455 - 50);
  const ImpulsePlot plot = PlotImpulse(kExample, 10);
  const graf::ChartUnits units = ImpulseChartUnits(&plot);
  for (int width : {275, 350, 410, 455, 500})
    EXPECT_NEAR(ImpulseMeritkoX(width), units.Abscissa(width - 80), 1e-5);
}

}  // namespace
}  // namespace orvel
