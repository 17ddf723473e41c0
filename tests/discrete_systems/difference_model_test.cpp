#include "difference_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orvel {
namespace {

struct Setting {
  int bar;
  int position;
};

// The parameters after the given bar positions, from the defaults.
DifferenceParameters After(int mode, std::initializer_list<Setting> settings) {
  DifferenceParameters p;
  for (const Setting& s : settings) EXPECT_TRUE(SetDifferenceParameter(p, mode, s.bar, s.position));
  return p;
}

TEST(DifferenceParameters, DefaultsAndReset) {
  DifferenceParameters p;
  EXPECT_EQ(p.InitialState, 0);
  EXPECT_EQ(p.InputPerStep, 0.0f);
  EXPECT_EQ(p.InterestPercent, 1.0f);
  EXPECT_EQ(p.BirthCoefficient, 0.0f);
  EXPECT_EQ(p.DeathCoefficient, 0.0f);
  EXPECT_EQ(p.OutputPerStep, 0.0f);
  EXPECT_EQ(p.StepCount, 1);
  p = After(2, {{1, 7}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
  p.Reset();
  EXPECT_EQ(p, DifferenceParameters{});
}

TEST(DifferenceParameters, MaximaByModeAndBar) {
  const int expected[3][5] = {
      {100, 100, 70, 49, 0}, {100, 10, 10, 100, 49}, {1000, 100, 100, 49, 0}};
  for (int mode = 1; mode <= 3; ++mode)
    for (int bar = 1; bar <= 5; ++bar)
      EXPECT_EQ(DifferenceBarMaximum(mode, bar), expected[mode - 1][bar - 1]) << mode << "/" << bar;
  EXPECT_EQ(DifferenceBarMaximum(0, 1), 0);
  EXPECT_EQ(DifferenceBarMaximum(1, 6), 0);
  EXPECT_EQ(DifferenceBarCount(1), 4);
  EXPECT_EQ(DifferenceBarCount(2), 5);
  EXPECT_EQ(DifferenceBarCount(3), 4);
}

struct MapCase {
  int mode, bar, position;
  const char* text;  // as the settings column shows it
};

class ParameterMap : public testing::TestWithParam<MapCase> {};

TEST_P(ParameterMap, PositionGivesValueAndText) {
  const MapCase& c = GetParam();
  DifferenceParameters p;
  ASSERT_TRUE(SetDifferenceParameter(p, c.mode, c.bar, c.position));
  EXPECT_EQ(DifferenceValueText(p, c.mode, c.bar), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    AllModes, ParameterMap,
    testing::Values(MapCase{1, 1, 10, "1000 [Kč]"}, MapCase{1, 1, 100, "10000 [Kč]"},
                    MapCase{1, 2, 100, "10000 [Kč]"}, MapCase{1, 3, 0, "1.0 [%]"},
                    MapCase{1, 3, 15, "2.5 [%]"}, MapCase{1, 3, 70, "8.0 [%]"},
                    MapCase{1, 4, 0, "1"}, MapCase{1, 4, 49, "50"}, MapCase{2, 1, 100, "100000"},
                    MapCase{2, 2, 10, "0.10"}, MapCase{2, 3, 5, "0.05"},
                    MapCase{2, 4, 100, "10000"}, MapCase{2, 5, 49, "50"},
                    MapCase{3, 1, 1000, "10000 [ks]"}, MapCase{3, 2, 100, "1000 [ks]"},
                    MapCase{3, 3, 3, "30 [ks]"}, MapCase{3, 4, 4, "5"}));

TEST(DifferenceParameters, StoredAsTheModeMeansThem) {
  const DifferenceParameters savings = After(1, {{1, 10}, {2, 3}, {3, 1}, {4, 9}});
  EXPECT_EQ(savings.InitialState, 1000);
  EXPECT_EQ(savings.InputPerStep, 300.0f);
  EXPECT_EQ(savings.InterestPercent, static_cast<float>(0.1 + 1.0));
  EXPECT_EQ(savings.StepCount, 10);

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
  for (int mode : {1, 3}) {
    DifferenceParameters p;
    EXPECT_FALSE(SetDifferenceParameter(p, mode, 5, 7));
    EXPECT_EQ(p, DifferenceParameters{});
    EXPECT_EQ(DifferenceValueText(p, mode, 5), "");
  }
  DifferenceParameters p;
  EXPECT_FALSE(SetDifferenceParameter(p, 4, 1, 7));
  EXPECT_EQ(p, DifferenceParameters{});
}

struct RunCase {
  const char* name;
  int mode;
  std::vector<Setting> settings;
  double result;
  const char* line;
  std::int32_t firstSample;  // index 0: y(1)
};

class DifferenceRuns : public testing::TestWithParam<RunCase> {};

TEST_P(DifferenceRuns, ResultLineAndFirstSample) {
  const RunCase& c = GetParam();
  DifferenceParameters p;
  for (const Setting& s : c.settings)
    ASSERT_TRUE(SetDifferenceParameter(p, c.mode, s.bar, s.position));
  const DifferenceRun run = ComputeDifferenceRun(c.mode, p);
  EXPECT_NEAR(run.Result, c.result, 0.5);
  EXPECT_EQ(DifferenceResultLine(c.mode, p.StepCount, run.Result), c.line);
  EXPECT_EQ(run.Samples[0], c.firstSample);
}

INSTANTIATE_TEST_SUITE_P(
    Models, DifferenceRuns,
    testing::Values(RunCase{"OneYearOfInterest",
                            1,
                            {{1, 10}},
                            1010.0,
                            "V 1. roce je výsledný stav našeho účtu: 1010 [Kč]",
                            2},
                    // 10 000 Kč a year for 50 years at 8 %: seven digits, still fixed notation.
                    RunCase{"FiftyYearsAtEightPercent",
                            1,
                            {{1, 100}, {2, 100}, {3, 70}, {4, 49}},
                            6206718.0,
                            "V 50. roce je výsledný stav našeho účtu: 6206718 [Kč]",
                            41},
                    // Eight integer digits come out in exponent notation.
                    RunCase{"PopulationBeyondSevenDigits",
                            2,
                            {{1, 100}, {2, 10}, {4, 100}, {5, 49}},
                            23378172.0,
                            "V 50. roce je výsledný stav populace: 2.337817E+7",
                            240},
                    // b = d: the factor is 1 and the population grows by u every year.
                    RunCase{"BirthsEqualDeaths",
                            2,
                            {{1, 1}, {2, 5}, {3, 5}, {4, 1}, {5, 9}},
                            2000.0,
                            "V 10. roce je výsledný stav populace: 2000",
                            2},
                    // The factor is 1 + b - d, not b - d.
                    RunCase{"FactorKeepsThePopulation",
                            2,
                            {{1, 10}, {2, 10}},
                            11000.0,
                            "V 1. roce je výsledný stav populace: 11000",
                            22},
                    // u enters in the same week.
                    RunCase{"ProductionEntersAtOnce",
                            3,
                            {{2, 5}},
                            50.0,
                            "V 1. týdnu je výsledný stav výrobků na skladě: 50 [ks]",
                            50},
                    RunCase{"StockRunsOut",
                            3,
                            {{1, 10}, {3, 3}, {4, 4}},
                            0.0,
                            "V 5. týdnu je výsledný stav výrobků na skladě: 0 [ks]",
                            70}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST(DifferenceRun, StockStaysEmptyOnceItRunsOut) {
  const DifferenceParameters p = After(3, {{1, 10}, {3, 3}, {4, 4}});
  const DifferenceRun run = ComputeDifferenceRun(3, p);
  EXPECT_EQ(run.Samples[0], 70);
  EXPECT_EQ(run.Samples[1], 40);
  EXPECT_EQ(run.Samples[2], 10);
  for (int n = 3; n < kDifferenceChartSteps; ++n) EXPECT_EQ(run.Samples[n], 0) << n;
  EXPECT_EQ(DifferenceStateAfter(3, p, 4), 0.0);
  // The top of the chart is labelled with its largest stem, y(1), not with y(51) = 0.
  EXPECT_FLOAT_EQ(run.MeritkoY, 70.0f);
}

TEST(DifferenceRun, RisingSeriesIsLabelledWithItsLastValue) {
  const DifferenceParameters p = After(1, {{1, 20}, {2, 5}, {3, 30}, {4, 9}});
  const DifferenceRun run = ComputeDifferenceRun(1, p);
  EXPECT_EQ(run.MeritkoY, static_cast<float>(DifferenceStateAfter(1, p, 51)));
  EXPECT_EQ(run.Samples[50], static_cast<std::int32_t>(0.002 * DifferenceStateAfter(1, p, 51)));
  EXPECT_NEAR(run.Result, DifferenceStateAfter(1, p, 10), 0.0);
}

TEST(DifferenceRun, StepsInDoubleFromSingleParameters) {
  // P = 1.1 is held as a float; the step widens it before multiplying.
  const DifferenceParameters p = After(1, {{1, 100}, {3, 1}, {4, 49}});
  const double factor = 0.01 * static_cast<double>(1.1f) + 1.0;
  EXPECT_DOUBLE_EQ(DifferenceStateAfter(1, p, 50), 10000.0 * std::pow(factor, 50));
}

TEST(DifferenceRun, LargestPopulationStaysWithinTheChart) {
  // Every bar at its maximum: the steepest growth this window can reach.
  const DifferenceParameters p = After(2, {{1, 100}, {2, 10}, {4, 100}, {5, 49}});
  const DifferenceRun run = ComputeDifferenceRun(2, p);
  for (int n = 1; n < kDifferenceChartSteps; ++n) EXPECT_GT(run.Samples[n], run.Samples[n - 1]);
  EXPECT_EQ(run.Samples[50], static_cast<std::int32_t>(0.002 * DifferenceStateAfter(2, p, 51)));
  EXPECT_LT(run.Samples[50], 100000);
}

TEST(DifferenceRun, FallingPopulationIsLabelledWithItsFirstValue) {
  const DifferenceParameters p = After(2, {{1, 10}, {3, 10}});
  const DifferenceRun run = ComputeDifferenceRun(2, p);
  // d = 0.1 is held as 0.100000001: y(1) lies just below 9000, its stem is 17.
  EXPECT_EQ(run.Samples[0], 17);
  EXPECT_LT(run.Samples[50], run.Samples[0]);
  EXPECT_FLOAT_EQ(run.MeritkoY, static_cast<float>(DifferenceStateAfter(2, p, 1)));
}

TEST(DifferenceCurve, StemsEverySeventhIndexAndClearing) {
  std::int32_t data[kDifferenceChartData];
  for (std::int32_t& d : data) d = -1;
  DifferenceRun run;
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
  EXPECT_EQ(DifferenceStep(0, p, 42.0), 42.0);
}

}  // namespace
}  // namespace orvel
