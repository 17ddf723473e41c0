#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "continuous_model.h"

using namespace orvel;

namespace {

// The model on a buffer that starts full of garbage, so that every sample a
// run relies on is proven to be written.
class ModelTest : public ::testing::Test {
 protected:
  ModelTest() { data.fill(777); }
  std::int32_t Curve(int offset, int r) const { return data[offset + r]; }
  // The sample r of a curve in the chart's Y units.
  double Value(int offset, int r, double valuePerSample) const {
    return Curve(offset, r) * valuePerSample;
  }
  // Reveals the whole run; then the pictures' samples are all there.
  void RevealAll(const RunChartSettings& s) {
    while (!model.RevealStep(s.YMaxChange)) {
    }
  }
  // What the tank or the thermometer draws: whole centimetres or degrees.
  std::int32_t Picture(int r) const { return model.PictureSamples()[r]; }

  std::array<std::int32_t, kChartData> data{};
  ContinuousParameters params;
  ContinuousModel model{params, ChartData(data)};
};

// An independent reference: classic Runge-Kutta with 200 steps per sample on
// the state (y, y'), sampled every `sampleStep` seconds.
using State = std::array<double, 2>;
std::array<double, kRunSamples> Integrate(State x, double sampleStep,
                                          const std::function<State(const State&)>& f) {
  const auto along = [](const State& a, double h, const State& d) {
    return State{a[0] + h * d[0], a[1] + h * d[1]};
  };
  std::array<double, kRunSamples> out{};
  const double h = sampleStep / 200;
  out[0] = x[0];
  for (int r = 1; r < kRunSamples; ++r) {
    for (int i = 0; i < 200; ++i) {
      const State k1 = f(x), k2 = f(along(x, h / 2, k1)), k3 = f(along(x, h / 2, k2)),
                  k4 = f(along(x, h, k3));
      for (int j = 0; j < 2; ++j) x[j] += h / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
    }
    out[r] = x[0];
  }
  return out;
}

// m y'' + B y' + D y = F: the step (F = 1) starts at rest; the unit impulse
// leaves the mass at y = 0 with the velocity 1/m.
std::array<double, kRunSamples> SecondOrderReference(double m, double B, double D, Excitation e,
                                                     double sampleStep) {
  const double u = e == Excitation::Step ? 1.0 : 0.0;
  return Integrate({0.0, e == Excitation::Step ? 0.0 : 1.0 / m}, sampleStep, [=](const State& x) {
    return State{x[1], (u - B * x[1] - D * x[0]) / m};
  });
}

// B y' + D y = F: the unit impulse starts the response at 1/B.
std::array<double, kRunSamples> FirstOrderReference(double B, double D, Excitation e,
                                                    double sampleStep) {
  const double u = e == Excitation::Step ? 1.0 : 0.0;
  return Integrate({e == Excitation::Step ? 0.0 : 1.0 / B, 0.0}, sampleStep, [=](const State& x) {
    return State{(u - D * x[0]) / B, 0.0};
  });
}

// The time axis shows the response until it has settled within 2 % of
// `reference` around `final`: the last tenth of the axis is inside the band,
// and (for an axis longer than the shortest) the response leaves the band
// somewhere after 45 % of it, so a shorter round axis would cut it off;
// 42 s is the longest axis, whatever is left then.
void ExpectSettledAxis(const std::array<double, kRunSamples>& ref, double final, double reference,
                       double span) {
  const double band = 0.02 * std::abs(reference);
  // The longest axis shows what the run computes, settled or not.
  if (span >= 42.0) return;
  for (int r = 378; r < kRunSamples; ++r) ASSERT_LE(std::abs(ref[r] - final), band) << r;
  if (span <= 1.0) return;
  bool outside = false;
  for (int r = 189; r < kRunSamples; ++r) outside = outside || std::abs(ref[r] - final) > band;
  EXPECT_TRUE(outside) << span;
}

void SetPositions(ContinuousModel& model, int mode,
                  std::initializer_list<std::pair<int, int>> bars) {
  for (const auto& [bar, position] : bars)
    ASSERT_TRUE(model.ParameterFromPosition(mode, bar, position));
}

}  // namespace

// ---- Parameters ----

struct MapCase {
  int mode, bar, position;
  float expected;
};

TEST_F(ModelTest, BarPositionsMapToParameters) {
  const MapCase cases[] = {
      {1, 1, 100, 1.00f}, {1, 2, 7, 1.0f},   {1, 3, 0, 0.5f},    {1, 4, 13, 0.13f}, {2, 1, 6, 0.8f},
      {2, 2, 20, 40.0f},  {2, 3, 0, 100.0f}, {2, 4, 90, 100.0f}, {3, 1, 38, 4.0f},  {3, 2, 0, 0.2f},
      {4, 1, 7, 1.0f},    {4, 2, 18, 2.0f},  {4, 4, 19, 2.0f},   {1, 1, 29, 0.29f},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << c.mode << " bar " << c.bar << " pos " << c.position);
    const std::optional<float> v = model.ParameterFromPosition(c.mode, c.bar, c.position);
    ASSERT_TRUE(v);
    EXPECT_FLOAT_EQ(*v, c.expected);
    EXPECT_EQ(params.*(ParameterFor(c.mode, c.bar)->field), *v);
  }
}

TEST_F(ModelTest, DefaultPositionsGiveTheDefaultValues) {
  const ContinuousParameters defaults;
  for (int mode = 1; mode <= 4; ++mode) {
    for (int bar = 1; bar <= 4; ++bar) {
      const auto map = ParameterFor(mode, bar);
      if (!map) continue;
      SCOPED_TRACE(testing::Message() << "mode " << mode << " bar " << bar);
      EXPECT_FLOAT_EQ(*model.ParameterFromPosition(mode, bar, map->defaultPosition),
                      defaults.*(map->field));
    }
  }
}

TEST_F(ModelTest, BarsWithoutAParameterChangeNothing) {
  const ContinuousParameters before = params;
  for (const auto& [mode, bar] : {std::pair{3, 3}, {3, 4}, {4, 3}, {0, 1}, {5, 1}}) {
    EXPECT_FALSE(model.ParameterFromPosition(mode, bar, 5)) << mode << "/" << bar;
  }
  EXPECT_EQ(std::memcmp(&before, &params, sizeof params), 0);
}

TEST_F(ModelTest, FirstAndSecondOrderSpringsAreSeparateValues) {
  model.ParameterFromPosition(3, 1, 38);
  EXPECT_FLOAT_EQ(params.D1, 4.0f);
  EXPECT_FLOAT_EQ(params.D2, 0.3f);
}

TEST_F(ModelTest, ResetRestoresDefaultsAndClearsTheRunState) {
  SetPositions(model, 2, {{1, 6}, {3, 0}});
  SetPositions(model, 4, {{1, 20}});
  model.PrepareRun(4, Excitation::Step);
  model.FSamplesShown = 1;
  model.ResetParameters();
  const ContinuousParameters defaults;
  EXPECT_EQ(std::memcmp(&defaults, &params, sizeof params), 0);
  EXPECT_FALSE(model.FRunning);
  EXPECT_EQ(model.FDampingCase, kNoCase);
  EXPECT_EQ(model.FSamplesShown, 0);
}

// ---- Mode 1: tank ----

TEST_F(ModelTest, TankWithDefaultsRisesTowardOneMetreFromBelow) {
  const RunChartSettings s = model.PrepareRun(1, Excitation::Step);
  for (int r = 0; r < kRunSamples; ++r) {
    EXPECT_EQ(Curve(kCurve1, r), Curve(kCurve2, r));
    EXPECT_LT(Value(kCurve2, r, s.ValuePerSample), 1.0);
    if (r > 0) {
      EXPECT_GE(Curve(kCurve2, r), Curve(kCurve2, r - 1));
    }
  }
  EXPECT_STREQ(s.NazevGrafu, "Přechodová charakteristika hydraulického systému");
  EXPECT_STREQ(s.PopisX, "t [s]");
  EXPECT_STREQ(s.PopisY, "y [m]");
  EXPECT_FLOAT_EQ(s.MeritkoX, 21.0f);
  EXPECT_FLOAT_EQ(s.MeritkoY, 1.0f);
  // The top of the plot, 1 m, is the full scale.
  EXPECT_DOUBLE_EQ(s.YMaxChange * s.ValuePerSample, 1.0);
  EXPECT_DOUBLE_EQ(s.TimeStep, 0.05);
  EXPECT_TRUE(model.FRunning);
  EXPECT_EQ(model.FTick, 0);
  // The tank draws whole centimetres.
  RevealAll(s);
  EXPECT_EQ(Picture(0), 0);
  EXPECT_EQ(Picture(1), 3);
  EXPECT_EQ(Picture(420), 99);
  EXPECT_EQ(Picture(400), 99);
}

TEST_F(ModelTest, TankDrainsFromItsInitialLevel) {
  SetPositions(model, 1, {{1, 50}, {4, 0}});
  const RunChartSettings s = model.PrepareRun(1, Excitation::Step);
  const double unit = s.ValuePerSample;
  EXPECT_DOUBLE_EQ(Value(kCurve2, 0, unit), 0.5);
  // Euler steps of 0.05 s on y' = -y / (R S): y_r = 0.5 (1 - 0.05 / 1.5)^r,
  // truncated to the sample unit on the chart, to centimetres in the tank.
  RevealAll(s);
  for (int r = 1; r < kRunSamples; ++r) {
    const double exact = 0.5 * std::pow(1.0 - 0.05 / 1.5, r);
    ASSERT_LE(Curve(kCurve2, r), Curve(kCurve2, r - 1));
    ASSERT_LE(Value(kCurve2, r, unit), exact + 1e-6) << r;
    // Under one unit the sample is -1, on the axis: never 0, which the chart leaves out.
    ASSERT_GT(Value(kCurve2, r, unit), exact - (Curve(kCurve2, r) == -1 ? 2 : 1) * unit - 1e-6) << r;
    ASSERT_NE(Curve(kCurve2, r), 0) << r;
    ASSERT_LE(Picture(r), 100 * exact + 1e-3) << r;
    ASSERT_GT(Picture(r), 100 * exact - 1.0 - 1e-3) << r;
  }
  EXPECT_EQ(Curve(kCurve2, 420), -1);  // drained below one unit: on the axis
}

TEST_F(ModelTest, EmptyTankWithNoInflowStaysEmpty) {
  SetPositions(model, 1, {{4, 0}});
  model.PrepareRun(1, Excitation::Step);
  // A level of 0 is a line along the axis: samples of -1, which the chart
  // draws on the axis (samples of 0 it would leave out).
  for (int r = 0; r < kRunSamples; ++r) {
    ASSERT_EQ(Curve(kCurve1, r), -1);
    ASSERT_EQ(Curve(kCurve2, r), -1);
  }
}

TEST_F(ModelTest, StoredLevelTruncatesLikeItsSingleValue) {
  // 0.29 in single precision lies just below 0.29.
  SetPositions(model, 1, {{1, 29}});
  const RunChartSettings s = model.PrepareRun(1, Excitation::Step);
  model.RevealStep(s.YMaxChange);
  EXPECT_EQ(Picture(0), 28);
}

// ---- Mode 2: thermal ----

TEST_F(ModelTest, ThermalWithDefaultsHeatsTowardEightyDegrees) {
  const RunChartSettings s = model.PrepareRun(2, Excitation::Step);
  // Against the exact 20 + 60 (1 - e^(-t / T)) with the time constant
  // T = C / k of 0.2 kg of water (4180 J/(kg·°C)) under k = 10 W/°C, the
  // Euler steps stay within a degree, read on the chart and in the thermometer.
  RevealAll(s);
  const double timeConstant = 0.2 * 4180.0 / 10.0;
  for (int r = 0; r < kRunSamples; ++r) {
    const double exact = 20 + 60 * (1 - std::exp(-1.5 * r / timeConstant));
    EXPECT_NEAR(Value(kCurve2, r, s.ValuePerSample), exact, 1.0);
    EXPECT_NEAR(Picture(r), exact, 1.0);
  }
  // Each 1.5 s step first adds 600 W · 1.5 s / 836 J/°C = 1.08 °C.
  EXPECT_EQ(Picture(0), 20);
  EXPECT_EQ(Picture(1), 21);
  EXPECT_EQ(Picture(2), 22);
  EXPECT_EQ(Picture(3), 23);
  EXPECT_EQ(Picture(420), 79);
  EXPECT_STREQ(s.NazevGrafu, "Přechodová charakteristika tepelného systému");
  EXPECT_STREQ(s.PopisY, "T [°C]");
  EXPECT_FLOAT_EQ(s.MeritkoX, 630.0f);  // 420 steps of 1.5 s
  EXPECT_FLOAT_EQ(s.MeritkoY, 100.0f);
  EXPECT_DOUBLE_EQ(s.YMaxChange * s.ValuePerSample, 100.0);
}

TEST_F(ModelTest, ThermalStartsAtItsInitialTemperature) {
  SetPositions(model, 2, {{2, 20}, {3, 0}, {4, 90}});
  const RunChartSettings s = model.PrepareRun(2, Excitation::Step);
  EXPECT_DOUBLE_EQ(Value(kCurve2, 0, s.ValuePerSample), 40.0);
  EXPECT_EQ(Curve(kCurve1, 0), Curve(kCurve2, 0));
  // Steady state 40 + 100 / 100 = 41 °C, reached from below.
  EXPECT_NEAR(Value(kCurve2, 420, s.ValuePerSample), 41.0, s.ValuePerSample + 1e-3);
  RevealAll(s);
  EXPECT_EQ(Picture(420), 40);
  EXPECT_GE(Picture(20), 40);
}

// ---- Mode 3: first-order mechanical ----

struct FirstOrderCase {
  int dPos, bPos;
  Excitation e;
};

TEST_F(ModelTest, FirstOrderMatchesAnIndependentIntegration) {
  const FirstOrderCase cases[] = {
      {18, 18, Excitation::Step},   {18, 18, Excitation::Impulse}, {38, 0, Excitation::Step},
      {38, 0, Excitation::Impulse}, {0, 18, Excitation::Step},     {0, 18, Excitation::Impulse},
  };
  for (const FirstOrderCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "D pos " << c.dPos << " B pos " << c.bPos
                                    << (c.e == Excitation::Step ? " step" : " impulse"));
    SetPositions(model, 3, {{1, c.dPos}, {2, c.bPos}});
    const RunChartSettings s = model.PrepareRun(3, c.e);
    const auto ref = FirstOrderReference(params.B1, params.D1, c.e, s.TimeStep);
    const bool step = c.e == Excitation::Step;
    ExpectSettledAxis(ref, step ? 1 / params.D1 : 0.0, step ? 1 / params.D1 : 1 / params.B1,
                      s.MeritkoX);
    EXPECT_EQ(model.FResponse[0], 0.0f);
    EXPECT_EQ(Curve(kCurve2, 0), -1);  // 0 on the axis
    for (int r = 1; r < kRunSamples; ++r) {
      ASSERT_NEAR(model.FResponse[r], ref[r], 1e-5 * std::max(1.0, std::abs(ref[r]))) << r;
      // The sample, read in metres, is the reference within a sample unit.
      // (Two units where a value under one is drawn on the axis as -1.)
      ASSERT_NEAR(Value(kCurve2, r, s.ValuePerSample), ref[r],
                  (Curve(kCurve2, r) == -1 ? 2 : 1) * s.ValuePerSample + 1e-5) << r;
    }
  }
}

TEST_F(ModelTest, FirstOrderStepIsScaledToItsFinalValue) {
  SetPositions(model, 3, {{1, 8}});  // D = 1
  const RunChartSettings s = model.PrepareRun(3, Excitation::Step);
  EXPECT_STREQ(s.NazevGrafu, "Přechodová charakteristika mechanického systému");
  // B = 2: the time constant 2 s, settled within 2 % after 7.8 s.
  EXPECT_FLOAT_EQ(s.MeritkoX, 10.0f);
  EXPECT_FLOAT_EQ(s.MeritkoY, 1.0f);
  EXPECT_DOUBLE_EQ(s.YMaxChange * s.ValuePerSample, 1.0);
}

TEST_F(ModelTest, FirstOrderImpulseIsScaledToItsOwnPeak) {
  // B smaller than D: the peak 1/B lies far above the step's final value 1/D.
  SetPositions(model, 3, {{1, 38}, {2, 3}});  // D = 4, B = 0.5
  const RunChartSettings s = model.PrepareRun(3, Excitation::Impulse);
  EXPECT_STREQ(s.NazevGrafu, "Impulsní charakteristika mechanického systému");
  const float peak = *std::max_element(model.FResponse.begin(), model.FResponse.end());
  EXPECT_EQ(peak, model.FResponse[1]);
  // The round full scale above the peak, just below 1/B = 2.
  EXPECT_FLOAT_EQ(s.MeritkoY, 2.0f);
  EXPECT_GE(s.YMaxChange, *std::max_element(data.begin() + kCurve2,
                                             data.begin() + kCurve2 + kRunSamples));
  EXPECT_GT(peak, s.MeritkoY / 3);
  // The whole reveal shows the response uncut.
  while (!model.RevealStep(s.YMaxChange)) {
  }
  for (int r = 0; r < kRunSamples; ++r) ASSERT_EQ(Curve(kCurve1, r), Curve(kCurve2, r)) << r;
}

// ---- Mode 4: second-order mechanical ----

struct SecondOrderCase {
  int dPos, bPos, mPos;
  int expectedCase;
};

TEST_F(ModelTest, DampingCasesMatchAnIndependentIntegration) {
  const SecondOrderCase cases[] = {
      {7, 18, 9, kCritical},      // D = 1, B = 2, m = 1: ζ exactly 1
      {37, 18, 0, kOverdamped},   // D = 4, B = 2, m = 0.1
      {0, 18, 0, kOverdamped},    // the defaults of D and m with B = 2
      {0, 0, 0, kUnderdamped},    // the defaults
      {37, 0, 19, kUnderdamped},  // D = 4, B = 0.2, m = 2: lightly damped
  };
  for (const SecondOrderCase& c : cases) {
    for (const Excitation e : {Excitation::Step, Excitation::Impulse}) {
      SCOPED_TRACE(testing::Message() << c.dPos << "/" << c.bPos << "/" << c.mPos
                                      << (e == Excitation::Step ? " step" : " impulse"));
      SetPositions(model, 4, {{1, c.dPos}, {2, c.bPos}, {4, c.mPos}});
      const RunChartSettings s = model.PrepareRun(4, e);
      EXPECT_EQ(model.FDampingCase, c.expectedCase);
      const auto ref = SecondOrderReference(params.m2, params.B2, params.D2, e, s.TimeStep);
      if (e == Excitation::Step) ExpectSettledAxis(ref, 1 / params.D2, 1 / params.D2, s.MeritkoX);
      EXPECT_EQ(model.FResponse[0], 0.0f);
      for (int r = 1; r < kRunSamples; ++r) {
        ASSERT_NEAR(model.FResponse[r], ref[r], 2e-5 * std::max(1.0, std::abs(ref[r]))) << r;
        ASSERT_NEAR(Value(kCurve2, r, s.ValuePerSample), ref[r],
                    (Curve(kCurve2, r) == -1 ? 2 : 1) * s.ValuePerSample + 2e-5 * std::max(1.0, std::abs(ref[r])))
            << r;
      }
    }
  }
}

// The chart leaves samples of 0 out: a shown response has none, so that a
// tail that dies out around zero (the underdamped impulse response) is one
// line along the axis, not dashes.
TEST_F(ModelTest, AShownResponseHasNoZeroSampleToBreakIt) {
  const struct {
    int mode, dPos, bPos, mPos;
  } cases[] = {{3, 0, 0, 0}, {4, 0, 0, 0}, {4, 37, 0, 19}, {4, 7, 18, 9}};
  for (const auto& c : cases)
    for (const Excitation e : {Excitation::Step, Excitation::Impulse}) {
      SCOPED_TRACE(testing::Message() << "mode " << c.mode << (e == Excitation::Step ? " step" : " impulse"));
      if (c.mode == 4) SetPositions(model, c.mode, {{1, c.dPos}, {2, c.bPos}, {4, c.mPos}});
      else SetPositions(model, c.mode, {{1, c.dPos}, {2, c.bPos}});
      RevealAll(model.PrepareRun(c.mode, e));
      int nearAxis = 0;
      for (int r = 1; r < kRunSamples; ++r) {
        ASSERT_NE(Curve(kCurve1, r), 0) << r;
        nearAxis += std::abs(Curve(kCurve1, r)) <= 1 ? 1 : 0;
      }
      if (c.mode == 4 && c.dPos == 0 && e == Excitation::Impulse) EXPECT_GT(nearAxis, 50) << "a tail along the axis";
    }
}

TEST_F(ModelTest, CriticalDampingNeedsExactlyOne) {
  SetPositions(model, 4, {{1, 7}, {2, 18}, {4, 9}});
  model.PrepareRun(4, Excitation::Step);
  EXPECT_EQ(model.FZeta, 1.0f);
  EXPECT_EQ(model.FDampingCase, kCritical);
  // D = 1, B = 2, m = 1.1: ζ just below 1 is underdamped.
  SetPositions(model, 4, {{4, 10}});
  model.PrepareRun(4, Excitation::Step);
  EXPECT_LT(model.FZeta, 1.0f);
  EXPECT_EQ(model.FDampingCase, kUnderdamped);
  EXPECT_FLOAT_EQ(model.FRootFactor, std::sqrt(1.0f - model.FZeta * model.FZeta));
}

TEST_F(ModelTest, OverdampedTimeConstantsAreOrdered) {
  SetPositions(model, 4, {{1, 37}, {2, 18}, {4, 0}});
  model.PrepareRun(4, Excitation::Step);
  EXPECT_GT(model.FT1, model.FT2);
  EXPECT_NEAR(double(model.FT1) * model.FT2, double(model.FT0) * model.FT0, 1e-6);
  EXPECT_FLOAT_EQ(model.FGain, 0.25f);
}

TEST_F(ModelTest, UnderdampedImpulseGoesNegativeAndIsScaledToItsLargestSwing) {
  SetPositions(model, 4, {{1, 37}, {2, 0}, {4, 19}});
  const RunChartSettings s = model.PrepareRun(4, Excitation::Impulse);
  EXPECT_STREQ(s.NazevGrafu, "Impulsní charakteristika mechanického systému 2. řádu");
  const auto [lo, hi] = std::minmax_element(model.FResponse.begin(), model.FResponse.end());
  EXPECT_LT(*lo, 0.0f);
  const auto [slo, shi] =
      std::minmax_element(data.begin() + kCurve2, data.begin() + kCurve2 + kRunSamples);
  EXPECT_LT(*slo, 0);
  // Every sample, of either sign, lies within the round full scale above
  // the largest swing.
  EXPECT_GE(s.YMaxChange, std::max(*shi, -*slo));
  EXPECT_GE(s.MeritkoY, std::max(*hi, -*lo));
  EXPECT_GT(std::max(*hi, -*lo), s.MeritkoY / 3);
  EXPECT_FLOAT_EQ(s.MeritkoY, 0.5f);
  // ζ = 0.2 / (2 √8) = 0.035 and T0 = √0.5: the swings die within 2 % of the
  // first one only after 42 s, the longest axis.
  EXPECT_FLOAT_EQ(s.MeritkoX, 42.0f);
  EXPECT_STREQ(s.PopisY, "y [m]");
}

TEST_F(ModelTest, SecondOrderStepTitleAndScale) {
  const RunChartSettings s = model.PrepareRun(4, Excitation::Step);
  EXPECT_STREQ(s.NazevGrafu, "Přechodová charakteristika mechanického systému 2. řádu");
  // The defaults D = 0.3, B = 0.2, m = 0.1 overshoot 1/D to 3.69 m: the
  // round full scale is 5 m, and ζ = 0.58 with T0 = 0.58 s settles within
  // 2 % after about 4 s, on a 5 s axis (not 42 s).
  EXPECT_FLOAT_EQ(s.MeritkoY, 5.0f);
  EXPECT_GE(s.YMaxChange, *std::max_element(data.begin() + kCurve2,
                                             data.begin() + kCurve2 + kRunSamples));
  EXPECT_FLOAT_EQ(s.MeritkoX, 5.0f);
}

TEST_F(ModelTest, SampleZeroOfEveryRunIsItsInitialOutput) {
  SetPositions(model, 1, {{1, 37}});
  SetPositions(model, 2, {{2, 13}});
  // 0.37 m, 33 °C and the springs at rest.
  const std::pair<int, double> expected[] = {{1, 0.37}, {2, 33}, {3, 0}, {4, 0}};
  for (const auto& [mode, sample0] : expected) {
    for (const Excitation e : {Excitation::Step, Excitation::Impulse}) {
      data.fill(-5);
      const RunChartSettings s = model.PrepareRun(mode, e);
      EXPECT_NEAR(Value(kCurve1, 0, s.ValuePerSample), sample0, s.ValuePerSample) << mode;
      EXPECT_EQ(Curve(kCurve2, 0), Curve(kCurve1, 0)) << mode;
      // Curve 3 belongs to the sample responses and is left alone.
      EXPECT_EQ(Curve(kCurve3, 0), -5);
    }
  }
}

TEST(Excitation, OnlyTheSecondEntryIsTheImpulse) {
  EXPECT_EQ(ExcitationFromIndex(-1), Excitation::Step);
  EXPECT_EQ(ExcitationFromIndex(0), Excitation::Step);
  EXPECT_EQ(ExcitationFromIndex(1), Excitation::Impulse);
}

// ---- Reveal ----

TEST_F(ModelTest, RevealShowsTwoMoreSamplesThanTicksDone) {
  const RunChartSettings s = model.PrepareRun(2, Excitation::Step);
  ASSERT_FALSE(model.RevealStep(s.YMaxChange));
  EXPECT_EQ(model.FTick, 1);
  EXPECT_DOUBLE_EQ(Value(kCurve1, 0, s.ValuePerSample), 20.0);
  EXPECT_EQ(Curve(kCurve1, 1), Curve(kCurve2, 1));
  EXPECT_EQ(Curve(kCurve1, 2), 0);
  // The thermometer reads whole degrees of the same samples.
  const std::int32_t* picture = model.PictureSamples();
  EXPECT_EQ(picture[0], 20);
  EXPECT_EQ(picture[1], 21);  // 20 + 600 · 1.5 / (0.2 · 4180)
  EXPECT_EQ(picture[2], 0);
  for (int tick = 1; tick < 100; ++tick) model.RevealStep(s.YMaxChange);
  for (int i = 0; i < kRunSamples; ++i) {
    ASSERT_EQ(Curve(kCurve1, i), i <= 100 ? Curve(kCurve2, i) : 0) << i;
  }
}

TEST_F(ModelTest, RunHas421TicksAndStaysRunningAfterTheLast) {
  const RunChartSettings s = model.PrepareRun(1, Excitation::Step);
  int ticks = 0;
  bool ended = false;
  while (!ended) {
    ended = model.RevealStep(s.YMaxChange);
    ++ticks;
    if (ticks == 420) {
      // The tick with p = 419 has shown every sample.
      for (int i = 0; i < kRunSamples; ++i) ASSERT_EQ(Curve(kCurve1, i), Curve(kCurve2, i));
      EXPECT_FALSE(ended);
    }
    ASSERT_LE(ticks, 421);
  }
  EXPECT_EQ(ticks, 421);
  EXPECT_EQ(model.FTick, 421);
  EXPECT_TRUE(model.FRunning);
  // A stray tick after the end reads and writes nothing beyond the run.
  EXPECT_TRUE(model.RevealStep(s.YMaxChange));
  EXPECT_EQ(model.FTick, 421);
  model.Stop();
  EXPECT_FALSE(model.FRunning);
  EXPECT_EQ(model.PictureSamples()[420], 99);
  EXPECT_EQ(model.PictureSamples()[1], 3);
}

TEST_F(ModelTest, FullScaleHoldsTheStepThatSettlesJustAboveOneOverD) {
  // D = 0.2, B = 0.2: 1 / 0.2f lies just below 5, the settled samples are 5 m.
  SetPositions(model, 3, {{1, 0}, {2, 0}});
  const RunChartSettings s = model.PrepareRun(3, Excitation::Step);
  EXPECT_GE(s.YMaxChange, *std::max_element(data.begin() + kCurve2,
                                             data.begin() + kCurve2 + kRunSamples));
  EXPECT_FLOAT_EQ(s.MeritkoY, 5.0f);
  while (!model.RevealStep(s.YMaxChange)) {
    for (int i = 0; i < kRunSamples; ++i) ASSERT_LE(Curve(kCurve1, i), s.YMaxChange);
  }
  // Nothing is cut: the reveal ends with the whole response.
  for (int i = 0; i < kRunSamples; ++i) ASSERT_EQ(Curve(kCurve1, i), Curve(kCurve2, i));
}

// Over the parameter ranges of every mode: a sample unit is at most one pixel
// of the 369-pixel chart (full scale at least 164), the full scale holds every
// sample, MeritkoY is the full scale in metres or degrees, and each sample
// is its output truncated to the sample unit.
TEST_F(ModelTest, EverySampleIsFineAndInsideItsFullScale) {
  constexpr int kHalfPlot = 369 / 2 - 20;
  int runs = 0;
  for (int mode = 1; mode <= 4; ++mode) {
    const int maxima[4] = {ParameterFor(mode, 1)->maxPosition, ParameterFor(mode, 2)->maxPosition,
                           ParameterFor(mode, 3) ? ParameterFor(mode, 3)->maxPosition : 0,
                           ParameterFor(mode, 4) ? ParameterFor(mode, 4)->maxPosition : 0};
    for (int a = 0; a <= maxima[0]; a += std::max(1, maxima[0] / 4)) {
      for (int b = 0; b <= maxima[1]; b += std::max(1, maxima[1] / 3)) {
        for (int c = 0; c <= maxima[2]; c += std::max(1, maxima[2] / 2)) {
          for (int d = 0; d <= maxima[3]; d += std::max(1, maxima[3] / 3)) {
            model.ParameterFromPosition(mode, 1, a);
            model.ParameterFromPosition(mode, 2, b);
            model.ParameterFromPosition(mode, 3, c);
            model.ParameterFromPosition(mode, 4, d);
            for (const Excitation e : {Excitation::Step, Excitation::Impulse}) {
              SCOPED_TRACE(testing::Message() << "mode " << mode << " " << a << "/" << b << "/"
                                              << c << "/" << d);
              const RunChartSettings s = model.PrepareRun(mode, e);
              ++runs;
              ASSERT_GE(s.YMaxChange, kHalfPlot);
              // ... and small: the next coarser sample unit would not reach it.
              ASSERT_LT(s.YMaxChange, kHalfPlot * 5 / 2 + 1);
              ASSERT_NEAR(s.MeritkoY, s.YMaxChange * s.ValuePerSample, 1e-6 * s.MeritkoY);
              ASSERT_NEAR(s.MeritkoX, 420 * s.TimeStep, 1e-4);
              for (int r = 0; r < kRunSamples; ++r) {
                const std::int32_t v = Curve(kCurve2, r);
                ASSERT_LE(std::abs(v), s.YMaxChange) << r;
                const double y = model.FOutput[r];
                ASSERT_LT(std::abs(v * s.ValuePerSample - y), (v == -1 ? 2 : 1) * s.ValuePerSample * (1 + 1e-6)) << r;
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(runs, 200);
}

TEST_F(ModelTest, ChartValuesAreTheRevealedPartOfTheRun) {
  SetPositions(model, 3, {{1, 8}});
  const RunChartSettings s = model.PrepareRun(3, Excitation::Step);
  // Nothing revealed yet; the complete response is curve 1 (index 1).
  EXPECT_TRUE(std::isnan(model.ChartValue(0, 0)));
  EXPECT_DOUBLE_EQ(model.ChartValue(1, 200), model.FResponse[200]);
  EXPECT_TRUE(std::isnan(model.ChartValue(2, 200)));
  for (int i = 0; i < 30; ++i) model.RevealStep(s.YMaxChange);
  for (int i = 0; i <= 30; ++i) ASSERT_DOUBLE_EQ(model.ChartValue(0, i), model.FResponse[i]);
  EXPECT_TRUE(std::isnan(model.ChartValue(0, 31)));
  // D = 1, B = 2: the step approaches 1 m with the time constant 2 s, here
  // on the 10 s axis (1 - e^(-30 · 10 / 420 / 2)) m.
  EXPECT_NEAR(model.ChartValue(0, 30), 1.0 - std::exp(-30 * 10.0 / 420 / 2), 1e-6);
  EXPECT_TRUE(std::isnan(model.ChartValue(0, -1)));
  EXPECT_TRUE(std::isnan(model.ChartValue(3, 0)));
  model.Stop();
  EXPECT_TRUE(std::isnan(model.ChartValue(0, 10)));
}

TEST_F(ModelTest, PreparingAgainRestartsAtTickZero) {
  RunChartSettings s = model.PrepareRun(1, Excitation::Step);
  for (int i = 0; i < 50; ++i) model.RevealStep(s.YMaxChange);
  SetPositions(model, 1, {{4, 0}});
  s = model.PrepareRun(1, Excitation::Step);
  EXPECT_EQ(model.FTick, 0);
  EXPECT_TRUE(model.FRunning);
  EXPECT_EQ(Curve(kCurve1, 10), -1);  // recomputed: nothing flows in, the level 0 on the axis
}

// ---- Sample responses ----

TEST_F(ModelTest, SampleResponsesAreThreeStepResponsesOnTheirOwnScale) {
  model.PrepareRun(4, Excitation::Impulse);
  const auto response = model.FResponse;
  const int damping = model.FDampingCase;
  const ContinuousParameters before = params;

  const std::optional<SampleChartSettings> s = model.RequestSamples(false);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->ShowLines);
  // The underdamped set (ζ = 0.35, T0 = 1.41 s) settles within 2 % last,
  // after about 16 s: a 20 s axis.
  EXPECT_FLOAT_EQ(s->MeritkoX, 20.0f);
  // The top of the plot is 1.5 m, above the overshoot to 1.30 m.
  ASSERT_TRUE(s->YMaxChange);
  EXPECT_FLOAT_EQ(s->MeritkoY, 1.5f);
  EXPECT_NEAR(*s->YMaxChange * s->ValuePerSample, 1.5, 1e-9);
  EXPECT_EQ(model.FSamplesShown, 1);

  const struct {
    int offset;
    double m, B, D;
  } sets[] = {{kCurve1, 0.1, 2, 1}, {kCurve2, 1, 2, 1}, {kCurve3, 2, 1, 1}};
  for (int c = 0; c < 3; ++c) {
    const auto& set = sets[c];
    const auto ref = SecondOrderReference(set.m, set.B, set.D, Excitation::Step, s->TimeStep);
    if (c == 2) ExpectSettledAxis(ref, 1.0, 1.0, s->MeritkoX);
    // Its damping ratio, from the fixed m, B and D.
    EXPECT_NEAR(SampleResponse(c).zeta, set.B / (2 * std::sqrt(set.D * set.m)), 1e-6);
    EXPECT_EQ(Curve(set.offset, 0), 0);
    for (int r = 1; r < kRunSamples; ++r) {
      // The sample read in metres is the reference within a sample unit.
      ASSERT_NEAR(Curve(set.offset, r) * s->ValuePerSample, ref[r],
                  (Curve(set.offset, r) == -1 ? 2 : 1) * s->ValuePerSample + 2e-5)
          << set.offset << " " << r;
      // Where a sample after the first two is 0 the chart draws nothing, and
      // declares nothing.
      if (r > 1 && Curve(set.offset, r) == 0)
        ASSERT_TRUE(std::isnan(model.ChartValue(c, r))) << c << " " << r;
      else
        ASSERT_NEAR(model.ChartValue(c, r), ref[r], 2e-5) << c << " " << r;
    }
  }
  // The overshoot of the underdamped curve stays under the top of the scale.
  const int top = *std::max_element(data.begin() + kCurve3, data.begin() + kCurve3 + kRunSamples);
  EXPECT_GT(top * s->ValuePerSample, 1.0);
  EXPECT_LT(top, *s->YMaxChange);
  EXPECT_EQ(model.FResponse, response);
  EXPECT_EQ(model.FDampingCase, damping);
  EXPECT_EQ(std::memcmp(&before, &params, sizeof params), 0);
}

TEST_F(ModelTest, SecondSampleRequestClearsTheCurvesAndScales) {
  model.RequestSamples(false);
  const std::optional<SampleChartSettings> s = model.RequestSamples(false);
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->ShowLines);
  EXPECT_EQ(s->MeritkoX, 0.0f);
  EXPECT_EQ(s->MeritkoY, 0.0f);
  EXPECT_FALSE(s->YMaxChange);
  EXPECT_EQ(model.FSamplesShown, 0);
  for (const int offset : {kCurve1, kCurve2, kCurve3}) {
    for (int r = 0; r < kRunSamples; ++r) ASSERT_EQ(Curve(offset, r), 0);
    EXPECT_EQ(Curve(offset, kRunSamples), 777);  // beyond the drawn samples: untouched
  }
  // And a third builds them again.
  ASSERT_TRUE(model.RequestSamples(false)->ShowLines);
  EXPECT_EQ(model.FSamplesShown, 1);
}

TEST_F(ModelTest, SampleRequestWhileTheTimerRunsDoesNothing) {
  model.PrepareRun(1, Excitation::Step);
  const auto before = data;
  EXPECT_FALSE(model.RequestSamples(true));
  EXPECT_EQ(model.FSamplesShown, 0);
  EXPECT_EQ(data, before);
  model.RequestSamples(false);
  EXPECT_FALSE(model.RequestSamples(true));
  EXPECT_EQ(model.FSamplesShown, 1);
}
