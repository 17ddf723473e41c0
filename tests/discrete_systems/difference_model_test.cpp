/*
 * Checks the arithmetic of three first-order difference models, picked by a mode of 1, 2 or 3,
 * without opening a window. Bar positions go through SetDifferenceParameter into a
 * DifferenceParameters, and ComputeDifferenceRun or DifferenceStateAfter turn that into states,
 * which are compared with hand-worked numbers or with a reference calculated here by another
 * route. ExpectTruthfulSamples ties a run's integer samples to its double values through
 * SampleUnit. The tests near the end cover the chart units and the curve buffer, where step n sits
 * at index 7 n. A bar that a test leaves out keeps its default.
 */
#include "difference_model.h"
#include "round_top.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace orvel {
namespace {

// Bars count from 1, and the position is the raw slider integer, not the quantity: bar 1 at
// position 10 means 1000 Kč in mode 1 but 100 pieces in mode 3.
struct Setting {
  int bar;
  int position;
};

// The parameters after the given bar positions, from the defaults.
DifferenceParameters After(int mode, std::initializer_list<Setting> settings) {
  // A refused setting is reported with EXPECT_TRUE and the loop goes on, because the ASSERT macros
  // return without a value and so cannot be used in a function that returns one.
  DifferenceParameters p;
  for (const Setting& s : settings) EXPECT_TRUE(SetDifferenceParameter(p, mode, s.bar, s.position));
  return p;
}

TEST(DifferenceParameters, DefaultsAndReset) {
  // These defaults agree with every bar standing at 0: position 0 of the interest bar means 1.0 %
  // and position 0 of the step bar means one step, so neither starts from zero.
  DifferenceParameters p;
  EXPECT_EQ(p.InitialState, 0);
  EXPECT_EQ(p.InputPerStep, 0.0f);
  EXPECT_EQ(p.InterestPercent, 1.0f);
  EXPECT_EQ(p.BirthCoefficient, 0.0f);
  EXPECT_EQ(p.DeathCoefficient, 0.0f);
  EXPECT_EQ(p.OutputPerStep, 0.0f);
  EXPECT_EQ(p.StepCount, 1);
  // Mode 2 uses all five bars, so the state, both coefficients, the input and the step count have
  // left their defaults before Reset has to restore them.
  p = After(2, {{1, 7}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
  p.Reset();
  EXPECT_EQ(p, DifferenceParameters{});
}

TEST(DifferenceParameters, MaximaByModeAndBar) {
  // Rows are modes and columns are bars, both counted from 1, and a 0 marks a bar the mode does
  // not use. The maximum 49 belongs to the step bar, which therefore reaches 50 steps.
  const int expected[3][5] = {
      {100, 100, 70, 49, 0}, {100, 10, 10, 100, 49}, {1000, 100, 100, 49, 0}};
  for (int mode = 1; mode <= 3; ++mode)
    for (int bar = 1; bar <= 5; ++bar)
      EXPECT_EQ(DifferenceBarMaximum(mode, bar), expected[mode - 1][bar - 1]) << mode << "/" << bar;
  // An unknown mode or bar gives the same 0 as an unused bar, so a caller cannot tell the two
  // apart by the maximum alone.
  EXPECT_EQ(DifferenceBarMaximum(0, 1), 0);
  EXPECT_EQ(DifferenceBarMaximum(1, 6), 0);
  EXPECT_EQ(DifferenceBarCount(1), 4);
  EXPECT_EQ(DifferenceBarCount(2), 5);
  EXPECT_EQ(DifferenceBarCount(3), 4);
}

struct MapCase {
  int mode, bar, position;
  const char* text;  // as the settings column shows it
  double value;      // the quantity it stands for
  const char* unit;  // as a reader is told it ("" for a pure number)
};

class ParameterMap : public testing::TestWithParam<MapCase> {};

TEST_P(ParameterMap, PositionGivesValueAndText) {
  const MapCase& c = GetParam();
  DifferenceParameters p;
  ASSERT_TRUE(SetDifferenceParameter(p, c.mode, c.bar, c.position));
  // The text is made from the stored parameter, while the value below comes from the position
  // alone; checking both against one row keeps the two routes in agreement.
  EXPECT_EQ(DifferenceValueText(p, c.mode, c.bar), c.text);
  // What a reader is told without moving the bar.
  const std::optional<double> value = DifferenceParameterValue(c.mode, c.bar, c.position);
  ASSERT_TRUE(value.has_value());
  // The tolerance is relative above 1 and absolute below it: 10000 may be off by 0.01, and 0.05 by
  // 0.000001.
  EXPECT_NEAR(*value, c.value, 1e-6 * std::max(1.0, c.value));
  EXPECT_STREQ(DifferenceParameterUnit(c.mode, c.bar), c.unit);
}

// The rows take bar ends and points between them. Interest is 1 + position / 10, so 15 gives 2.5 %
// and 70 gives 8.0 %; the step bars give position + 1, so 49 gives 50.
INSTANTIATE_TEST_SUITE_P(
    AllModes, ParameterMap,
    testing::Values(MapCase{1, 1, 10, "1000 [Kč]", 1000, "Kč"}, MapCase{1, 1, 100, "10000 [Kč]", 10000, "Kč"},
                    MapCase{1, 2, 100, "10000 [Kč]", 10000, "Kč"}, MapCase{1, 3, 0, "1.0 [%]", 1.0, "%"},
                    MapCase{1, 3, 15, "2.5 [%]", 2.5, "%"}, MapCase{1, 3, 70, "8.0 [%]", 8.0, "%"},
                    MapCase{1, 4, 0, "1", 1, "roky"}, MapCase{1, 4, 49, "50", 50, "roky"},
                    MapCase{2, 1, 100, "100000", 100000, ""}, MapCase{2, 2, 10, "0.10", 0.10, ""},
                    MapCase{2, 3, 5, "0.05", 0.05, ""}, MapCase{2, 4, 100, "10000", 10000, ""},
                    MapCase{2, 5, 49, "50", 50, "roky"}, MapCase{3, 1, 1000, "10000 [ks]", 10000, "ks"},
                    MapCase{3, 1, 10, "100 [ks]", 100, "ks"}, MapCase{3, 2, 100, "1000 [ks]", 1000, "ks"},
                    MapCase{3, 3, 3, "30 [ks]", 30, "ks"}, MapCase{3, 4, 4, "5", 5, "týdny"}));

TEST(DifferenceParameters, StoredAsTheModeMeansThem) {
  const DifferenceParameters savings = After(1, {{1, 10}, {2, 3}, {3, 1}, {4, 9}});
  EXPECT_EQ(savings.InitialState, 1000);
  EXPECT_EQ(savings.InputPerStep, 300.0f);
  // The sum is formed in double and narrowed once. The comparison is exact, so a model that
  // rounded differently on the way to float could fail here.
  EXPECT_EQ(savings.InterestPercent, static_cast<float>(0.1 + 1.0));
  EXPECT_EQ(savings.StepCount, 10);

  // Bar 4 feeds InputPerStep and bar 5 the step count here, whereas in the other modes bar 4 is
  // the step count. Position 4 becomes 400 and position 19 becomes 20 steps.
  const DifferenceParameters people = After(2, {{1, 3}, {2, 7}, {3, 2}, {4, 4}, {5, 19}});
  EXPECT_EQ(people.InitialState, 3000);
  EXPECT_EQ(people.BirthCoefficient, static_cast<float>(0.07));
  EXPECT_EQ(people.DeathCoefficient, static_cast<float>(0.02));
  EXPECT_EQ(people.InputPerStep, 400.0f);
  EXPECT_EQ(people.StepCount, 20);

  const DifferenceParameters stock = After(3, {{1, 3}, {2, 4}, {3, 5}, {4, 2}});
  EXPECT_EQ(stock.InitialState, 30);
  EXPECT_EQ(stock.InputPerStep, 40.0f);
  EXPECT_EQ(stock.OutputPerStep, 50.0f);
  EXPECT_EQ(stock.StepCount, 3);
}

TEST(DifferenceParameters, UnusedBarChangesNothing) {
  // Mode 2 is left out because its fifth bar is in use.
  for (int mode : {1, 3}) {
    DifferenceParameters p;
    // A refused call must leave the whole struct as it was, so callers may ignore the result
    // without ending up with half-changed parameters.
    EXPECT_FALSE(SetDifferenceParameter(p, mode, 5, 7));
    EXPECT_EQ(p, DifferenceParameters{});
    EXPECT_EQ(DifferenceValueText(p, mode, 5), "");
    EXPECT_FALSE(DifferenceParameterValue(mode, 5, 7).has_value());
  }
  DifferenceParameters p;
  EXPECT_FALSE(SetDifferenceParameter(p, 4, 1, 7));
  EXPECT_EQ(p, DifferenceParameters{});
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores, as GoogleTest requires.
struct RunCase {
  const char* name;
  int mode;
  std::vector<Setting> settings;
  double result;
  const char* line;
};

class DifferenceRuns : public testing::TestWithParam<RunCase> {};

TEST_P(DifferenceRuns, ResultAndResultLine) {
  const RunCase& c = GetParam();
  DifferenceParameters p;
  for (const Setting& s : c.settings)
    ASSERT_TRUE(SetDifferenceParameter(p, c.mode, s.bar, s.position));
  const DifferenceRun run = ComputeDifferenceRun(c.mode, p);
  // Half a unit is enough because the expected results are given as whole numbers; the wording and
  // the printed digits are pinned by the exact comparison of the line.
  EXPECT_NEAR(run.Result, c.result, 0.5);
  EXPECT_EQ(DifferenceResultLine(c.mode, p.StepCount, run.Result), c.line);
}

// Bars not listed stay at 0, so the step count is 1 unless set. BirthsEqualDeaths starts at 1000
// and adds 100 in each of 10 years, giving 2000; StockRunsOut loses 30 a week from 100 and would
// stand at -50 after five weeks without the floor at zero.
INSTANTIATE_TEST_SUITE_P(
    Models, DifferenceRuns,
    testing::Values(RunCase{"OneYearOfInterest",
                            1,
                            {{1, 10}},
                            1010.0,
                            "V 1. roce je výsledný stav našeho účtu: 1010 [Kč]"},
                    // 10 000 Kč a year for 50 years at 8 %: seven digits, still fixed notation.
                    RunCase{"FiftyYearsAtEightPercent",
                            1,
                            {{1, 100}, {2, 100}, {3, 70}, {4, 49}},
                            6206718.0,
                            "V 50. roce je výsledný stav našeho účtu: 6206718 [Kč]"},
                    // Eight integer digits still print plainly, to seven significant digits.
                    RunCase{"PopulationBeyondSevenDigits",
                            2,
                            {{1, 100}, {2, 10}, {4, 100}, {5, 49}},
                            23378172.0,
                            "V 50. roce je výsledný stav populace: 23378170"},
                    // b = d: the factor is 1 and the population grows by u every year.
                    RunCase{"BirthsEqualDeaths",
                            2,
                            {{1, 1}, {2, 5}, {3, 5}, {4, 1}, {5, 9}},
                            2000.0,
                            "V 10. roce je výsledný stav populace: 2000"},
                    // The factor is 1 + b - d, not b - d.
                    RunCase{"FactorKeepsThePopulation",
                            2,
                            {{1, 10}, {2, 10}},
                            11000.0,
                            "V 1. roce je výsledný stav populace: 11000"},
                    // What is made in week 0 arrives in week 2 and counts in y(3).
                    RunCase{"ProductionArrivesTwoWeeksLate",
                            3,
                            {{2, 5}, {4, 1}},
                            0.0,
                            "V 2. týdnu je výsledný stav výrobků na skladě: 0 [ks]"},
                    RunCase{"FirstProductionInTheStock",
                            3,
                            {{2, 5}, {4, 2}},
                            50.0,
                            "V 3. týdnu je výsledný stav výrobků na skladě: 50 [ks]"},
                    RunCase{"StockRunsOut",
                            3,
                            {{1, 10}, {3, 3}, {4, 4}},
                            0.0,
                            "V 5. týdnu je výsledný stav výrobků na skladě: 0 [ks]"}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// The warehouse, worked by hand: y(0) = 100, u = 50, v = 30.
TEST(DifferenceWarehouse, ProductionReachesTheStockTwoWeeksLate) {
  const DifferenceParameters p = After(3, {{1, 10}, {2, 5}, {3, 3}});
  // Two weeks pass with shipments alone, 100 to 70 to 40; from then on each week adds 50 - 30 =
  // 20. The step count in p is still 1, so DifferenceStateAfter has to go by its own n.
  const double expected[] = {100, 70, 40, 60, 80, 100, 120};
  for (int n = 0; n < 7; ++n) EXPECT_DOUBLE_EQ(DifferenceStateAfter(3, p, n), expected[n]) << n;
}

TEST(DifferenceWarehouse, AnEmptyStoreWaitsForTheFirstDelivery) {
  // y(0) = 0, u = 50, v = 30: nothing to ship until week 2's delivery.
  const DifferenceParameters p = After(3, {{2, 5}, {3, 3}});
  // Unmet shipments are not carried over as debt: the stock is cut to 0 in weeks 1 and 2, so y(3)
  // = 0 - 30 + 50 = 20. Cutting only at the end would give another result.
  const double expected[] = {0, 0, 0, 20, 40, 60};
  for (int n = 0; n < 6; ++n) EXPECT_DOUBLE_EQ(DifferenceStateAfter(3, p, n), expected[n]) << n;
}

// A seeded random parameter set of a mode, as bar positions within their maxima.
DifferenceParameters RandomParameters(int mode, std::mt19937& rng) {
  DifferenceParameters p;
  for (int bar = 1; bar <= DifferenceBarCount(mode); ++bar) {
    // Both ends are included, so a bar at 0 and a bar at its maximum can come up. The draws follow
    // bar order, which keeps a trial repeatable for a given seed and standard library.
    std::uniform_int_distribution<int> pos(0, DifferenceBarMaximum(mode, bar));
    EXPECT_TRUE(SetDifferenceParameter(p, mode, bar, pos(rng)));
  }
  return p;
}

// The state after n steps in closed form: the geometric series of the
// first-order equation y(k+1) = a y(k) + u.
double Geometric(double a, double y0, double u, int n) {
  // Equal births and deaths make the divisor a - 1 zero. The exact comparison works because float
  // coefficients of this size, widened to double, are added to 1 and subtracted again without
  // rounding.
  if (a == 1.0) return y0 + n * u;
  // No stepping takes place here, so an error in the model's loop cannot repeat itself in the
  // reference. For a = 1.1, y0 = 100, u = 10 and n = 2 it gives 121 + 21 = 142, as do the steps
  // 120 and 142.
  const double an = std::pow(a, n);
  return an * y0 + u * (an - 1.0) / (a - 1.0);
}

// The warehouse as a filter over its input sequence: x(k) = u(k - 2) - v with
// u(j) = 0 for j < 0, and the store never below empty.
std::vector<double> WarehouseByFilter(double y0, double u, double v, int steps) {
  std::vector<double> input(steps);
  for (int k = 0; k < steps; ++k) input[k] = (k - 2 >= 0 ? u : 0.0) - v;
  std::vector<double> y{y0};
  // The floor is applied at every step, since an earlier empty week changes all later ones. The
  // result has steps + 1 entries, y(0) included.
  for (int k = 0; k < steps; ++k) y.push_back(std::max(0.0, y.back() + input[k]));
  return y;
}

// The reference of each mode for y(0)..y(steps).
std::vector<double> Reference(int mode, const DifferenceParameters& p, int steps) {
  const double y0 = p.InitialState;
  const double u = p.InputPerStep;
  if (mode == 3) return WarehouseByFilter(y0, u, p.OutputPerStep, steps);
  // The reference widens the same floats the model holds. Using 1.1 in place of 1.1f would shift a
  // 50-year result by roughly one part in 10^8, more than the tolerance of the random test.
  const double a = mode == 1 ? 1.0 + 0.01 * static_cast<double>(p.InterestPercent)
                             : 1.0 + static_cast<double>(p.BirthCoefficient) -
                                   static_cast<double>(p.DeathCoefficient);
  std::vector<double> y;
  for (int n = 0; n <= steps; ++n) y.push_back(Geometric(a, y0, u, n));
  return y;
}

TEST(DifferenceRun, RandomParametersFollowTheReference) {
  std::mt19937 rng(20261222);
  for (int mode = 1; mode <= 3; ++mode) {
    for (int trial = 0; trial < 200; ++trial) {
      const DifferenceParameters p = RandomParameters(mode, rng);
      // The reference reaches one state beyond the last chart sample, so ref[p.StepCount] exists
      // for every step count the bars can give.
      const std::vector<double> ref = Reference(mode, p, kDifferenceChartSteps);
      const DifferenceRun run = ComputeDifferenceRun(mode, p);
      const double tolerance = 1e-9 * std::max(1.0, ref.back());
      ASSERT_NEAR(run.Result, ref[p.StepCount], tolerance) << mode << "/" << trial;
      for (int n = 0; n < kDifferenceChartSteps; ++n)
        ASSERT_NEAR(run.Values[n], ref[n], 1e-9 * std::max(1.0, ref[n])) << mode << ": y(" << n << ")";
    }
  }
}

// Every sample within half a unit of its state, the largest far above any
// plot's half height (10 000 units or more) and inside 32 bits, the top label
// from the same samples.
void ExpectTruthfulSamples(const DifferenceRun& run) {
  double largest = 0.0;
  std::int64_t fullScale = 0;
  for (int n = 0; n < kDifferenceChartSteps; ++n) {
    // Rounding to the nearest sample is off by at most half a unit; the extra 1e-9 only absorbs
    // floating-point noise.
    EXPECT_NEAR(run.Samples[n] * run.SampleUnit, run.Values[n], 0.5 * run.SampleUnit + 1e-9) << n;
    largest = std::max(largest, std::fabs(run.Values[n]));
    // Widening to 64 bits before taking the absolute value avoids the overflow that the smallest
    // 32-bit integer would cause.
    fullScale = std::max<std::int64_t>(fullScale, std::abs(std::int64_t{run.Samples[n]}));
  }
  if (largest > 0.0) {
    // With at least 10000 units in the largest stem, the rounding error of half a unit is at most
    // 0.005 % of it.
    EXPECT_GE(fullScale, 10000);
    EXPECT_LE(fullScale, 100000);
    // The top line is the round number over the largest stem.
    EXPECT_FLOAT_EQ(run.MeritkoY, static_cast<float>(run.YMaxChange * run.SampleUnit));
    EXPECT_GE(run.YMaxChange, fullScale);
    EXPECT_NEAR(run.MeritkoY, RoundTopOver(fullScale * run.SampleUnit), 1e-6 * run.MeritkoY);
  } else {
    // A run that is zero throughout has no largest stem to scale by, so the label falls back to
    // one unit and YMaxChange stays 0.
    EXPECT_EQ(fullScale, 0);
    EXPECT_EQ(run.MeritkoY, static_cast<float>(run.SampleUnit)) << "the top line is one unit";
    EXPECT_EQ(run.YMaxChange, 0);
  }
}

TEST(DifferenceChart, RandomRunsAreStoredFinerThanAPixel) {
  std::mt19937 rng(7);
  for (int mode = 1; mode <= 3; ++mode)
    for (int trial = 0; trial < 100; ++trial) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " trial " << trial);
      ExpectTruthfulSamples(ComputeDifferenceRun(mode, RandomParameters(mode, rng)));
    }
}

struct ChartCase {
  const char* name;
  int mode;
  std::vector<Setting> settings;
};

class DifferenceCharts : public testing::TestWithParam<ChartCase> {};

TEST_P(DifferenceCharts, BoundaryRunsAreStoredFinerThanAPixel) {
  const ChartCase& c = GetParam();
  DifferenceParameters p;
  for (const Setting& s : c.settings) ASSERT_TRUE(SetDifferenceParameter(p, c.mode, s.bar, s.position));
  const DifferenceRun run = ComputeDifferenceRun(c.mode, p);
  ExpectTruthfulSamples(run);
  EXPECT_DOUBLE_EQ(run.Values[0], p.InitialState) << "the chart starts at y(0)";
}

// Defaults and EmptyWarehouse are zero at every step and take the all-zero branch of
// ExpectTruthfulSamples; the others have at least one stem to scale.
INSTANTIATE_TEST_SUITE_P(
    Cases, DifferenceCharts,
    testing::Values(ChartCase{"Defaults", 1, {}}, ChartCase{"SmallestSavings", 1, {{1, 1}}},
                    ChartCase{"LargestSavings", 1, {{1, 100}, {2, 100}, {3, 70}}},
                    ChartCase{"LargestPopulation", 2, {{1, 100}, {2, 10}, {4, 100}}},
                    ChartCase{"DyingPopulation", 2, {{1, 1}, {3, 10}}},
                    ChartCase{"EmptyWarehouse", 3, {{3, 100}}},
                    ChartCase{"FullWarehouse", 3, {{1, 1000}, {2, 100}}}),
    [](const testing::TestParamInfo<ChartCase>& info) { return info.param.name; });

TEST(DifferenceChart, SmallSavingsRiseStepByStep) {
  // 1000 Kč at 1 %: every year's stem is higher than the year before.
  const DifferenceParameters p = After(1, {{1, 10}});
  const DifferenceRun run = ComputeDifferenceRun(1, p);
  EXPECT_NEAR(run.Values[1], 1010.0, 1e-9);
  EXPECT_NEAR(run.Values[50], 1000.0 * std::pow(1.01, 50), 1e-6);
  // Strictly rising integers need a unit finer than the smallest yearly gain, which is the first
  // one, 10 Kč.
  for (int n = 1; n < kDifferenceChartSteps; ++n) EXPECT_GT(run.Samples[n], run.Samples[n - 1]) << n;
  // 100 Kč is no longer below the resolution of the chart.
  const DifferenceRun small = ComputeDifferenceRun(1, After(1, {{1, 1}}));
  EXPECT_GT(small.Samples[0], 0);
}

TEST(DifferenceChart, UnitsDeclareStatesAtEverySeventhIndex) {
  const DifferenceParameters p = After(3, {{1, 10}, {2, 5}, {3, 3}});
  const DifferenceRun run = ComputeDifferenceRun(3, p);
  const graf::ChartUnits units = DifferenceChartUnits(&run);
  ASSERT_TRUE(units.Declared());
  EXPECT_EQ(units.yPerSample[0], run.SampleUnit);
  for (int i = 0; i <= 420; ++i) {
    if (i % 7 == 0 && i <= 350) {
      EXPECT_DOUBLE_EQ(units.trueValue(0, i), DifferenceStateAfter(3, p, i / 7)) << i;
      EXPECT_NEAR(units.Abscissa(i), i / 7, 1e-12) << "index 7 n stands for step n";
    } else {
      // NaN marks an index without a state, which a 0 could not do because an empty warehouse is a
      // real state.
      EXPECT_TRUE(std::isnan(units.trueValue(0, i))) << i;
    }
  }
  EXPECT_TRUE(std::isnan(units.trueValue(1, 0)));
  EXPECT_TRUE(std::isnan(units.trueValue(2, 7)));
  EXPECT_FALSE(DifferenceChartUnits(nullptr).Declared()) << "an empty chart declares nothing";
}

TEST(DifferenceChart, RightEndOfTheAxisIsTheAbscissaThere) {
  // Stems stand at x = 40 + i, so the axis end W - 40 is index W - 80.
  const DifferenceRun run = ComputeDifferenceRun(1, After(1, {{1, 3}}));
  const graf::ChartUnits units = DifferenceChartUnits(&run);
  // Width 455 ends at index 375, which is 375 / 7, about 53.57 steps.
  for (int width : {275, 350, 410, 455, 500})
    EXPECT_NEAR(DifferenceMeritkoX(width), units.Abscissa(width - 80), 1e-5) << width;
  // The window's chart: ticks every 75 px stand for 10.7, 21.4, ... 53.6 steps.
  EXPECT_NEAR(DifferenceMeritkoX(455) * 0.2, 75.0 / 7.0, 1e-5);
}

TEST(DifferenceRun, StockStaysEmptyOnceItRunsOut) {
  const DifferenceParameters p = After(3, {{1, 10}, {3, 3}, {4, 4}});
  const DifferenceRun run = ComputeDifferenceRun(3, p);
  const double expected[] = {100, 70, 40, 10};
  for (int n = 0; n < 4; ++n) EXPECT_DOUBLE_EQ(run.Values[n], expected[n]) << n;
  for (int n = 4; n < kDifferenceChartSteps; ++n) EXPECT_EQ(run.Samples[n], 0) << n;
  EXPECT_EQ(DifferenceStateAfter(3, p, 4), 0.0);
  // The top of the chart is labelled with its largest stem, y(0), not with y(51) = 0.
  EXPECT_FLOAT_EQ(run.MeritkoY, 100.0f);
}

TEST(DifferenceRun, StepsInDoubleFromSingleParameters) {
  // P = 1.1 is held as a float; the step widens it before multiplying.
  const DifferenceParameters p = After(1, {{1, 100}, {3, 1}, {4, 49}});
  // The yearly deposit is left at 0, so fifty steps shrink to a plain power of the factor.
  const double factor = 0.01 * static_cast<double>(1.1f) + 1.0;
  EXPECT_DOUBLE_EQ(DifferenceStateAfter(1, p, 50), 10000.0 * std::pow(factor, 50));
}

TEST(DifferenceRun, LargestPopulationStaysWithinTheChart) {
  // Every bar at its maximum: the steepest growth this window can reach.
  const DifferenceParameters p = After(2, {{1, 100}, {2, 10}, {4, 100}, {5, 49}});
  const DifferenceRun run = ComputeDifferenceRun(2, p);
  for (int n = 1; n < kDifferenceChartSteps; ++n) EXPECT_GT(run.Samples[n], run.Samples[n - 1]);
  EXPECT_LE(run.Samples[50], 100000);
  // About 2.34e7: the top line 4e7, its half 2e7.
  EXPECT_GT(DifferenceStateAfter(2, p, 50), 2.3e7);
  EXPECT_FLOAT_EQ(run.MeritkoY, 4e7f);
}

TEST(DifferenceRun, FallingPopulationIsLabelledWithItsFirstValue) {
  const DifferenceParameters p = After(2, {{1, 10}, {3, 10}});
  const DifferenceRun run = ComputeDifferenceRun(2, p);
  EXPECT_LT(run.Samples[50], run.Samples[0]);
  EXPECT_FLOAT_EQ(run.MeritkoY, 10000.0f);
}

TEST(DifferenceCurve, StemsEverySeventhIndexAndClearing) {
  // The value -1 is neither a cleared 0 nor a sample written below, so it shows which entries were
  // left alone.
  std::int32_t data[kDifferenceChartData];
  for (std::int32_t& d : data) d = -1;
  DifferenceRun run;
  // Starting at 1 keeps the stem of step 0 distinct from a cleared entry. Index 14 must then hold
  // 3, and index 15 must hold 0.
  for (int n = 0; n < kDifferenceChartSteps; ++n) run.Samples[n] = n + 1;
  ClearDifferenceCurve(data);
  WriteDifferenceCurve(run, data);
  for (int i = 0; i < kDifferenceCurveSamples; ++i) {
    const std::int32_t expected = i % 7 == 0 && i <= 350 ? i / 7 + 1 : 0;
    ASSERT_EQ(data[i], expected) << i;
  }
  EXPECT_EQ(data[kDifferenceCurveSamples], -1) << "beyond the drawn samples nothing is touched";
  EXPECT_EQ(data[500], -1) << "curve 2 is not touched";
  ClearDifferenceCurve(data);
  for (int i = 0; i < kDifferenceCurveSamples; ++i) ASSERT_EQ(data[i], 0) << i;
}

TEST(DifferenceResultLine, UnknownModeGivesNothing) {
  EXPECT_EQ(DifferenceResultLine(0, 1, 5.0), "");
  DifferenceParameters p = After(1, {{1, 3}});
  // With an unknown mode a step hands back the state it was given, here 42, even though the
  // parameters themselves are valid.
  EXPECT_EQ(DifferenceStep(0, p, 0, 42.0), 42.0);
}

}  // namespace
}  // namespace orvel
