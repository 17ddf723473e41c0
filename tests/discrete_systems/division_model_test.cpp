#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "division_model.h"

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

struct PlotCase {
  const char* name;
  DivisionArray g;
  int t;
  std::array<std::int32_t, kDivisionTerms> stems;
  float meritkoY;
};

class PlotTest : public testing::TestWithParam<PlotCase> {};

TEST_P(PlotTest, StemsAndScale) {
  const PlotCase& c = GetParam();
  const ImpulsePlot plot = PlotImpulse(c.g, c.t);
  EXPECT_EQ(plot.Stems, c.stems);
  EXPECT_FLOAT_EQ(plot.MeritkoY, c.meritkoY);
}

const DivisionArray kExample = {0,        2,         1.8f,       0.12f,       -0.492f,    -0.2328f,
                                0.05448f, 0.091632f, 0.0203088f, -0.0193661f, -0.0138391f};

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotTest,
    testing::Values(
        PlotCase{"OnlyTheFirstTerm", kExample, 0, {}, 0.0f},
        // 1.8f is 1.79999995: 10·g(2) truncates to 17.
        PlotCase{"FirstThree", kExample, 2, {0, 20, 17}, 2.0f},
        // Truncation toward zero: -4.92 is -4, 0.9 is 0.
        PlotCase{"AllEleven", kExample, 10, {0, 20, 17, 1, -4, -2, 0, 0, 0, 0, 0}, 2.0f},
        PlotCase{"LargestIsNegative", {1, -3, 2}, 2, {10, -30, 20}, 3.0f},
        PlotCase{"IndexBeyondTenIsTen",
                 {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5},
                 99,
                 {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50},
                 5.0f},
        // Far beyond 32 bits: scaled alike, the proportions stay.
        PlotCase{
            "HugeTermsScaledAlike", {1e20f, -5e19f, 0}, 2, {1000000000, -500000000, 0}, 1e20f}),
    [](const testing::TestParamInfo<PlotCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvel
