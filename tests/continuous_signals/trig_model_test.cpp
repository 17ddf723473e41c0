#include <gtest/gtest.h>

#include <cmath>

#include "numeric.h"
#include "trig_model.h"

using namespace orvel;

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct MapCase {
  double (*map)(int);
  int position;
  double value;
};

class TrigMapTest : public testing::TestWithParam<MapCase> {};

TEST_P(TrigMapTest, PositionGivesValue) {
  const MapCase& c = GetParam();
  EXPECT_DOUBLE_EQ(c.map(c.position), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, TrigMapTest,
    testing::Values(MapCase{&TTrigSignal::AmplitudeFromPosition, 0, -10.0},
                    MapCase{&TTrigSignal::AmplitudeFromPosition, 99, -0.1},
                    MapCase{&TTrigSignal::AmplitudeFromPosition, 100, 0.1},
                    MapCase{&TTrigSignal::AmplitudeFromPosition, 101, 0.1},
                    MapCase{&TTrigSignal::AmplitudeFromPosition, 102, 0.2},
                    MapCase{&TTrigSignal::AmplitudeFromPosition, 200, 10.0},
                    MapCase{&TTrigSignal::OmegaFromPosition, 0, 0.1},
                    MapCase{&TTrigSignal::OmegaFromPosition, 99, 10.0},
                    MapCase{&TTrigSignal::PhaseFromPosition, 0, 0.0},
                    MapCase{&TTrigSignal::PhaseFromPosition, 36, 180.0}));

TEST(TrigMap, NoPositionGivesAZeroAmplitudeOrOmega) {
  for (int p = 0; p <= 200; ++p) EXPECT_NE(TTrigSignal::AmplitudeFromPosition(p), 0.0) << p;
  for (int p = 0; p <= 99; ++p) EXPECT_GT(TTrigSignal::OmegaFromPosition(p), 0.0) << p;
}

// Counts 3 sine and 2 cosine: numbers 1..3 go to slots 0..2, 4..5 to 10..11.
TEST(TrigSlots, NumbersMapToSineThenCosineSlots) {
  TTrigSignal s;
  s.SineCount = 3;
  s.CosineCount = 2;
  const int expected[] = {-1, 0, 1, 2, 10, 11, -1};
  for (int n = 0; n <= 6; ++n) EXPECT_EQ(s.SlotOf(n), expected[n]) << n;
  EXPECT_EQ(TTrigSignal::KindOfSlot(2), TTrigKind::Sine);
  EXPECT_EQ(TTrigSignal::KindOfSlot(10), TTrigKind::Cosine);
}

TEST(TrigSlots, StoreOverwritesAndIgnoresNumbersOutsideTheCounts) {
  TTrigSignal s;
  s.SineCount = 0;
  s.CosineCount = 2;
  EXPECT_TRUE(s.Store(2, {1.0, 2.0, 3.0}));
  EXPECT_TRUE(s.Store(2, {-4.0, 5.0, 6.0}));
  EXPECT_EQ(s.Slots[11], (TTrigComponent{-4.0, 5.0, 6.0}));
  EXPECT_FALSE(s.Store(0, {1.0, 1.0, 1.0}));
  EXPECT_FALSE(s.Store(3, {1.0, 1.0, 1.0}));
  for (int i = 0; i < kTrigSlots; ++i) {
    if (i == 11) continue;
    EXPECT_EQ(s.Slots[i], TTrigComponent{}) << i;
  }
  s.CosineCount = 0;  // after the counts are cleared no number names a slot
  EXPECT_FALSE(s.Store(1, {1.0, 1.0, 1.0}));
}

struct PeriodCase {
  TTrigComponent component;
  float period;
};

class TrigPeriodTest : public testing::TestWithParam<PeriodCase> {};

TEST_P(TrigPeriodTest, LongestPeriod) {
  TTrigSignal s;
  s.Slots[3] = {1.0, 10.0, 0.0};
  s.Slots[12] = GetParam().component;
  EXPECT_EQ(s.LongestPeriod(), GetParam().period);
}

INSTANTIATE_TEST_SUITE_P(
    Periods, TrigPeriodTest,
    testing::Values(PeriodCase{{1.0, 10.0, 0.0}, 0.62831855f},
                    PeriodCase{{1.0, 1.0, 0.0}, 6.2831855f},
                    // a negative amplitude still counts here
                    PeriodCase{{-0.5, 0.5, 0.0}, static_cast<float>(kTwoPi / 0.5)},
                    // an unset slot does not
                    PeriodCase{{0.0, 0.1, 0.0}, 0.62831855f}));

TEST(TrigSignalCurve, OneSineOfOmegaOne) {
  TTrigSignal s;
  s.SineCount = 1;
  s.Store(1, {1.0, 1.0, 0.0});
  std::array<std::int32_t, kTrigSamples> samples{};
  const TTrigSignalResult r = s.SignalCurve(samples);
  EXPECT_FLOAT_EQ(r.Scales.MeritkoX, 9.424778f);
  EXPECT_EQ(samples[0], 0);
  const float period = 6.2831855f;
  for (int j : {1, 70, 140, 210, 300, 419}) {
    const double t = static_cast<float>(1.5 * period * j * (1.0 / 420.0));
    EXPECT_EQ(samples[j], Trunc(static_cast<double>(static_cast<float>(std::sin(t))) * 1000.0))
        << j;
  }
  EXPECT_LT(samples[210], -990);  // three quarters of the period: the trough
  // the peak near pi/2 rounds to 1 in single precision at most
  EXPECT_LE(r.Scales.MeritkoY, 1.0f);
  EXPECT_GT(r.Scales.MeritkoY, 0.999f);
  EXPECT_EQ(r.Scales.MeritkoY, r.Maximum);
}

TEST(TrigSignalCurve, DcLevelShiftsSamplesAndScale) {
  TTrigSignal s;
  s.CosineCount = 2;
  s.DcLevel = 4;
  s.Store(1, {2.0, 1.0, 0.0});
  s.Store(2, {-0.5, 1.0, 0.0});
  std::array<std::int32_t, kTrigSamples> samples{};
  const TTrigSignalResult r = s.SignalCurve(samples);
  EXPECT_EQ(samples[0], 5500);  // 1000 * (4 + 2 - 0.5)
  EXPECT_FLOAT_EQ(r.Maximum, 1.5f);
  EXPECT_FLOAT_EQ(r.Scales.MeritkoY, 5.5f);
}

// A whole table of spectra: each case lists its slots and the lines expected.
struct Line {
  int index;
  int value;
};
struct SpectraCase {
  const char* name;
  int dc;
  std::vector<std::pair<int, TTrigComponent>> slots;
  std::vector<Line> amplitude;
  std::vector<Line> phase;
  TTrigSpectraResult scales;
};

class TrigSpectraTest : public testing::TestWithParam<SpectraCase> {};

TEST_P(TrigSpectraTest, LinesAndScales) {
  const SpectraCase& c = GetParam();
  TTrigSignal s;
  s.DcLevel = c.dc;
  for (const auto& [slot, component] : c.slots) s.Slots[slot] = component;
  std::array<std::int32_t, kTrigLines> a{};
  std::array<std::int32_t, kTrigLines> p{};
  const TTrigSpectraResult r = s.Spectra(a, p);
  std::array<std::int32_t, kTrigLines> wantA{};
  std::array<std::int32_t, kTrigLines> wantP{};
  for (const Line& l : c.amplitude) wantA[l.index] = l.value;
  for (const Line& l : c.phase) wantP[l.index] = l.value;
  EXPECT_EQ(a, wantA);
  EXPECT_EQ(p, wantP);
  EXPECT_FLOAT_EQ(r.Amplitude.MeritkoX, c.scales.Amplitude.MeritkoX);
  EXPECT_FLOAT_EQ(r.Amplitude.MeritkoY, c.scales.Amplitude.MeritkoY);
  EXPECT_FLOAT_EQ(r.Phase.MeritkoX, c.scales.Phase.MeritkoX);
  EXPECT_FLOAT_EQ(r.Phase.MeritkoY, c.scales.Phase.MeritkoY);
}

INSTANTIATE_TEST_SUITE_P(
    Spectra, TrigSpectraTest,
    testing::Values(
        SpectraCase{"SineWithDc", 3, {{0, {2.0, 5.0, 0.0}}},
                    {{0, 200}, {271, 200}, {135, 300}}, {}, {{5.0f, 2.5f}, {5.0f, 0.0f}}},
        // 0.3 is not exact in single precision: the line misses the ends
        SpectraCase{"OmegaNotExactInSingle", 0,
                    {{0, {1.0, TTrigSignal::OmegaFromPosition(2), 45.0}}},
                    {{1, 100}, {270, 100}}, {{1, -4500}, {270, 4500}},
                    {{0.3f, 0.5f}, {0.3f, 45.0f}}},
        // sine and cosine at the same omega: the later (cosine) slot wins
        SpectraCase{"SameOmegaCosineWins", 0,
                    {{0, {1.0, 2.0, 10.0}}, {10, {3.0, 2.0, 20.0}}, {1, {0.5, 1.0, 90.0}}},
                    {{0, 300}, {271, 300}, {68, 50}, {203, 50}},
                    {{0, -2000}, {271, 2000}, {68, -9000}, {203, 9000}},
                    {{2.0f, 1.5f}, {2.0f, 90.0f}}},
        // a negative amplitude is in neither spectrum nor in Wmax and Amax
        SpectraCase{"NegativeAmplitudeLeftOut", 0,
                    {{0, {-8.0, 10.0, 30.0}}, {11, {0.5, 1.0, 0.0}}},
                    {{0, 50}, {271, 50}}, {}, {{1.0f, 0.25f}, {1.0f, 0.0f}}},
        SpectraCase{"OnlyDc", 7, {}, {{135, 700}}, {}, {{0.1f, 3.55f}, {0.1f, 0.0f}}}),
    [](const testing::TestParamInfo<SpectraCase>& info) { return std::string(info.param.name); });

TEST(TrigSpectra, LeavesOtherIndicesAsTheyWere) {
  TTrigSignal s;
  s.Slots[0] = {1.0, 5.0, 0.0};
  std::array<std::int32_t, kTrigLines> a;
  std::array<std::int32_t, kTrigLines> p;
  a.fill(7);
  p.fill(7);
  s.Spectra(a, p);
  EXPECT_EQ(a[0], 100);
  EXPECT_EQ(a[135], 7);
  EXPECT_EQ(a[100], 7);
  EXPECT_EQ(p[0], 0);
  EXPECT_EQ(p[1], 7);
}

TEST(TrigComponentCurve, DefaultsAsCosineAndSine) {
  std::array<std::int32_t, kTrigSamples> cosine{};
  std::array<std::int32_t, kTrigSamples> sine{};
  const TTrigScales cs = ComponentCurve(kTrigDefaultComponent, TTrigKind::Cosine, cosine);
  const TTrigScales ss = ComponentCurve(kTrigDefaultComponent, TTrigKind::Sine, sine);
  EXPECT_EQ(cosine[0], 1300);
  EXPECT_EQ(sine[0], 0);
  EXPECT_EQ(sine[70], 1300);
  EXPECT_EQ(sine[140], 0);
  EXPECT_EQ(sine[210], -1300);
  EXPECT_EQ(sine[350], 1300);
  EXPECT_FLOAT_EQ(ss.MeritkoY, 0.1f);
  EXPECT_FLOAT_EQ(ss.MeritkoX, 94.24778f);
  EXPECT_EQ(cs.MeritkoX, ss.MeritkoX);
}

TEST(TrigComponentCurve, ShapeIgnoresAmplitudeAndOmegaButNotPhase) {
  std::array<std::int32_t, kTrigSamples> a{};
  std::array<std::int32_t, kTrigSamples> b{};
  ComponentCurve({-7.5, 3.3, 90.0}, TTrigKind::Sine, a);
  ComponentCurve({0.2, 0.1, 0.0}, TTrigKind::Cosine, b);
  // sin(x + 90 degrees) = cos x; a negative amplitude does not invert the curve
  for (int i = 0; i < kTrigSamples; ++i) EXPECT_NEAR(a[i], b[i], 1) << i;
  const TTrigScales s = ComponentCurve({-7.5, 3.3, 90.0}, TTrigKind::Sine, a);
  EXPECT_FLOAT_EQ(s.MeritkoY, -7.5f);
  EXPECT_FLOAT_EQ(s.MeritkoX, static_cast<float>(kTwoPi / 3.3 * 1.5));
}

}  // namespace
