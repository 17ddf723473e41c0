#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "round_top.h"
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

// A signal of random components from the scroll-bar maps, seeded.
TTrigSignal RandomSignal(std::mt19937& rng) {
  TTrigSignal s;
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  s.SineCount = pick(0, 5);
  s.CosineCount = pick(s.SineCount == 0 ? 1 : 0, 5);
  s.DcLevel = pick(0, 10);
  // Few distinct omegas, so that components often share one.
  const int omegas[] = {pick(0, 99), pick(0, 99), pick(0, 99)};
  for (int n = 1; n <= s.ComponentCount(); ++n) {
    s.Store(n, {TTrigSignal::AmplitudeFromPosition(pick(0, 200)),
                TTrigSignal::OmegaFromPosition(omegas[pick(0, 2)]),
                TTrigSignal::PhaseFromPosition(pick(0, 36))});
  }
  return s;
}

// c0 + sum of the components as real parts of plain complex exponentials:
// C sin(x) = Re(C e^(j(x - pi/2))), C cos(x) = Re(C e^(jx)).
double PlainSum(const TTrigSignal& s, double t) {
  std::complex<double> sum = s.DcLevel;
  for (int slot = 0; slot < kTrigSlots; ++slot) {
    const TTrigComponent& c = s.Slots[slot];
    const double shift = slot < kTrigCosineSlot ? std::numbers::pi / 2 : 0.0;
    sum += c.Amplitude * std::exp(std::complex<double>(
                             0, c.Omega * t + c.PhaseDeg * std::numbers::pi / 180 - shift));
  }
  return sum.real();
}

// The chart's one-pixel resolution: a 329-pixel plot's half height.
constexpr int kSignalHalfHeight = 329 / 2 - 20;

TEST(TrigSignalCurve, SamplesFollowTheSumAndTheTopLabelIsItsLargestMagnitude) {
  std::mt19937 rng(51);
  for (int n = 0; n < 40; ++n) {
    const TTrigSignal s = RandomSignal(rng);
    std::array<std::int32_t, kTrigSamples> samples{};
    const TTrigSignalResult r = s.SignalCurve(samples);
    SCOPED_TRACE(testing::Message() << "case " << n);
    double largest = 0;
    for (int j = 0; j < kTrigSamples; ++j) {
      // The time of index j as the X axis labels it: MeritkoX at 420.
      const double t = r.Scales.MeritkoX * j / 420.0;
      const double want = PlainSum(s, t);
      largest = std::max(largest, std::fabs(want));
      // Within a tenth of a pixel of the value at that time.
      ASSERT_NEAR(samples[j] * r.Scales.YPerSample, want, r.Scales.MeritkoY / kSignalHalfHeight / 10)
          << j;
    }
    // The top line is labelled with the round number over the largest |value|.
    EXPECT_GE(r.Scales.MeritkoY, RoundTopOver(largest * (1 - 1e-5)) * (1 - 1e-6));
    EXPECT_LE(r.Scales.MeritkoY, RoundTopOver(largest * (1 + 1e-5)) * (1 + 1e-6));
    EXPECT_NEAR(r.Scales.MeritkoY, r.Scales.FullScale * r.Scales.YPerSample, 1e-5 * largest);
    EXPECT_GE(r.Scales.FullScale, kSignalHalfHeight);
    for (int j = 0; j < kTrigSamples; ++j) ASSERT_LE(std::abs(samples[j]), r.Scales.FullScale);
    // 1.5 longest periods, from every component set.
    double longest = 2 * std::numbers::pi / 10;
    for (const TTrigComponent& c : s.Slots)
      if (c.Amplitude != 0) longest = std::max(longest, 2 * std::numbers::pi / c.Omega);
    EXPECT_NEAR(r.Scales.MeritkoX, 1.5 * longest, 1e-5 * longest);
  }
}

TEST(TrigSignalCurve, NegativePeakAndDcReadOffTheTopLabel) {
  struct Case {
    const char* name;
    int dc;
    std::vector<std::pair<int, TTrigComponent>> slots;
    double top;  // the largest |c0 + sum|
  };
  std::vector<std::pair<int, TTrigComponent>> ten;
  for (int slot = 10; slot < 20; ++slot) ten.push_back({slot, {1.0, 1.0 + (slot - 10), 0.0}});
  const Case cases[] = {
      // -cos t - cos 2t reaches -2 at t = 0
      {"TwoNegativeCosines", 0, {{10, {-1.0, 1.0, 0.0}}, {11, {-1.0, 2.0, 0.0}}}, 2.0},
      // 3 + 2 sin 5t peaks at 5
      {"DcAndSine", 3, {{0, {2.0, 5.0, 0.0}}}, 5.0},
      // -10 sin 0.1t over 1.5 periods: its trough -10 at t = 5 pi
      {"SlowNegativeSine", 0, {{0, {-10.0, 0.1, 0.0}}}, 10.0},
      // ten cosines and c0 = 10: 10 + 10 * 1 at t = 0
      {"TenCosinesAndDc", 10, ten, 20.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTrigSignal s;
    s.DcLevel = c.dc;
    for (const auto& [slot, comp] : c.slots) s.Slots[slot] = comp;
    std::array<std::int32_t, kTrigSamples> samples{};
    const TTrigSignalResult r = s.SignalCurve(samples);
    EXPECT_NEAR(r.Scales.MeritkoY, c.top, 1e-4);
    // The extreme sits on the top or bottom frame line.
    const int extreme = *std::max_element(samples.begin(), samples.end(),
                                          [](int a, int b) { return std::abs(a) < std::abs(b); });
    EXPECT_NEAR(std::abs(extreme) * r.Scales.YPerSample, c.top, 1e-4);
  }
}

// The two-sided lines of a signal by a numerical transform: every omega the
// bars give is a multiple of 0.1, so over one common period of 20 pi seconds
// X(w) = (1/N) sum f(t_n) e^(-jwt_n) is exactly the line at w.
constexpr int kTransformPoints = 4096;
constexpr double kCommonPeriod = 20 * std::numbers::pi;

std::vector<double> SignalOverCommonPeriod(const TTrigSignal& s) {
  std::vector<double> f(kTransformPoints);
  for (int i = 0; i < kTransformPoints; ++i)
    f[i] = PlainSum(s, kCommonPeriod * i / kTransformPoints);
  return f;
}

std::complex<double> NumericalLine(const std::vector<double>& f, double w) {
  std::complex<double> sum = 0;
  for (int i = 0; i < kTransformPoints; ++i) {
    const double t = kCommonPeriod * i / kTransformPoints;
    sum += f[i] * std::exp(std::complex<double>(0, -w * t));
  }
  return sum / static_cast<double>(kTransformPoints);
}

// The omega that index i of a 350-pixel spectrum stands for as labelled: stem
// i at x = 40 + i, the axis at x = 175 and the +Wmax label at x = 175 + 2 * 67.
double LabelledOmega(float meritkoX, int i) {
  return (40 + i - 175) * static_cast<double>(meritkoX) / (2 * 67);
}

TEST(TrigSpectra, LinesAreTheTwoSidedTransformOfTheWholeSignal) {
  std::mt19937 rng(77);
  for (int n = 0; n < 25; ++n) {
    const TTrigSignal s = RandomSignal(rng);
    SCOPED_TRACE(testing::Message() << "case " << n);
    std::array<std::int32_t, kTrigLines> a;
    std::array<std::int32_t, kTrigLines> p;
    a.fill(7);
    p.fill(7);
    const TTrigSpectraResult r = s.Spectra(a, p);
    std::array<double, kTrigLines> wantA{}, wantP{};
    double top = s.DcLevel, pmax = 0;
    wantA[135] = s.DcLevel;
    const std::vector<double> f = SignalOverCommonPeriod(s);
    for (int m = 1; m <= 100; ++m) {
      const double w = 0.1 * m;
      const std::complex<double> x = NumericalLine(f, w);
      if (std::abs(x) < 1e-6) continue;
      double phase = std::arg(x) * 180 / std::numbers::pi;
      if (phase <= -180 + 1e-6) phase = 180;
      // The index whose labelled omega is nearest to w, and its mirror.
      int best = 136;
      for (int i = 136; i < kTrigLines; ++i)
        if (std::fabs(LabelledOmega(r.Amplitude.MeritkoX, i) - w) <
            std::fabs(LabelledOmega(r.Amplitude.MeritkoX, best) - w))
          best = i;
      // Half way between two columns either is within half a pixel: take the one drawn.
      const double off = std::fabs(LabelledOmega(r.Amplitude.MeritkoX, best) - w);
      if (best + 1 < kTrigLines && a[best] == 0 &&
          std::fabs(std::fabs(LabelledOmega(r.Amplitude.MeritkoX, best + 1) - w) - off) < 1e-6)
        ++best;
      const int mirror = 270 - best;
      wantA[best] = wantA[mirror] = std::abs(x);
      wantP[best] = phase;
      wantP[mirror] = -phase;
      top = std::max(top, std::abs(x));
      pmax = std::max(pmax, std::fabs(phase));
    }
    for (int i = 0; i < kTrigLines; ++i) {
      ASSERT_NEAR(a[i] * r.Amplitude.YPerSample, wantA[i], 1e-6 + r.Amplitude.YPerSample) << i;
      ASSERT_NEAR(p[i] * r.Phase.YPerSample, wantP[i], 1e-4 + r.Phase.YPerSample) << i;
      ASSERT_NEAR(r.AmplitudeValue[i], wantA[i], 1e-6) << i;
      ASSERT_NEAR(r.PhaseValue[i], wantP[i], 1e-4) << i;
    }
    // The axes' tops: the round number over the largest line, and the largest |phase| drawn.
    EXPECT_GE(r.Amplitude.MeritkoY, RoundTopOver(top * (1 - 1e-5)) * (1 - 1e-6));
    EXPECT_LE(r.Amplitude.MeritkoY, RoundTopOver(top * (1 + 1e-5)) * (1 + 1e-6));
    if (pmax > 0) {
      EXPECT_NEAR(r.Phase.MeritkoY, pmax, 1e-4);
    }
    double wmax = 0.1;
    for (const TTrigComponent& c : s.Slots)
      if (c.Amplitude != 0) wmax = std::max(wmax, c.Omega);
    // The omega axis ends a round step beyond the highest line (at least 5 %),
    // so the lines at +-wmax stand inside the frame, not on it.
    EXPECT_GE(r.Amplitude.MeritkoX, wmax * 1.05 * (1 - 1e-6));
    EXPECT_LE(r.Amplitude.MeritkoX, wmax * 1.05 * 4 / 3 * (1 + 1e-6));
    EXPECT_EQ(r.Phase.MeritkoX, r.Amplitude.MeritkoX);
    // A full scale of at least the plot's half height: 92 pixels.
    EXPECT_GE(r.Amplitude.FullScale, 92);
    EXPECT_GE(r.Phase.FullScale, 92);
  }
}

TEST(TrigSpectra, NamedCases) {
  struct Want {
    double omega, value, phase;
  };
  struct Case {
    const char* name;
    int dc;
    std::vector<std::pair<int, TTrigComponent>> slots;
    std::vector<Want> lines;  // at +omega, lowest first
    double amplitudeTop, phaseTop;
  };
  const Case cases[] = {
      // 3 - 2 sin 5t = 3 + 2 cos(5t + 90): DC 3 on top, the +-5 lines 1.0
      {"NegativeSineAndDc", 3, {{0, {-2.0, 5.0, 0.0}}}, {{5.0, 1.0, 90.0}}, 3.0, 90.0},
      // sin t is cos(t - 90), cos t is cos t: different phase spectra
      {"Sine", 0, {{0, {1.0, 1.0, 0.0}}}, {{1.0, 0.5, -90.0}}, 0.5, 90.0},
      {"Cosine", 0, {{10, {1.0, 1.0, 0.0}}}, {{1.0, 0.5, 0.0}}, 0.5, 180.0},
      // 2 sin 2t + 2 sin 2t: one line of the two-sided value 2
      {"TwoAtOneOmega", 0, {{0, {2.0, 2.0, 0.0}}, {1, {2.0, 2.0, 0.0}}}, {{2.0, 2.0, -90.0}}, 2.0,
       90.0},
      // 2 sin t - 2 sin t cancel: drawn in neither spectrum
      {"Cancelled", 0, {{0, {2.0, 1.0, 0.0}}, {1, {-2.0, 1.0, 0.0}}}, {}, 1.0, 180.0},
      // -cos t = cos(t + 180): phase 180 at +omega, -180 at -omega
      {"NegativeCosine", 0, {{10, {-1.0, 1.0, 0.0}}}, {{1.0, 0.5, 180.0}}, 0.5, 180.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTrigSignal s;
    s.DcLevel = c.dc;
    for (const auto& [slot, comp] : c.slots) s.Slots[slot] = comp;
    std::array<std::int32_t, kTrigLines> a{}, p{};
    const TTrigSpectraResult r = s.Spectra(a, p);
    std::array<TTrigLine, kTrigSlots> lines;
    ASSERT_EQ(s.Lines(lines), static_cast<int>(c.lines.size()));
    int drawn = 0;
    for (int i = 0; i < kTrigLines; ++i)
      if (a[i] != 0 && i != 135) ++drawn;
    EXPECT_EQ(drawn, 2 * static_cast<int>(c.lines.size()));
    for (size_t k = 0; k < c.lines.size(); ++k) {
      EXPECT_NEAR(lines[k].Omega, c.lines[k].omega, 1e-12);
      EXPECT_NEAR(lines[k].Value, c.lines[k].value, 1e-12);
      EXPECT_NEAR(lines[k].PhaseDeg, c.lines[k].phase, 1e-9);
      const int plus = 135 + lines[k].Offset, minus = 135 - lines[k].Offset;
      EXPECT_NEAR(a[plus] * r.Amplitude.YPerSample, c.lines[k].value, r.Amplitude.YPerSample);
      EXPECT_EQ(a[minus], a[plus]);
      EXPECT_NEAR(p[plus] * r.Phase.YPerSample, c.lines[k].phase, r.Phase.YPerSample);
      EXPECT_EQ(p[minus], -p[plus]);
    }
    EXPECT_NEAR(a[135] * r.Amplitude.YPerSample, c.dc, r.Amplitude.YPerSample);
    EXPECT_FLOAT_EQ(r.Amplitude.MeritkoY, static_cast<float>(RoundTopOver(c.amplitudeTop)));
    EXPECT_FLOAT_EQ(r.Phase.MeritkoY, static_cast<float>(c.phaseTop));
  }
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
  ComponentCurve({7.5, 3.3, 90.0}, TTrigKind::Sine, a);
  ComponentCurve({0.2, 0.1, 0.0}, TTrigKind::Cosine, b);
  // sin(x + 90 degrees) = cos x, whatever C and omega
  for (int i = 0; i < kTrigSamples; ++i) EXPECT_NEAR(a[i], b[i], 1) << i;
  const TTrigScales s = ComponentCurve({7.5, 3.3, 90.0}, TTrigKind::Sine, a);
  EXPECT_FLOAT_EQ(s.MeritkoY, 7.5f);
  EXPECT_FLOAT_EQ(s.MeritkoX, static_cast<float>(kTwoPi / 3.3 * 1.5));
}

// A negative amplitude is drawn as the component is, upside down, under the
// label |C|: every sample reads C sin(x) off the axis, the top line |C|.
TEST(TrigComponentCurve, NegativeAmplitudeIsDrawnAsItIs) {
  std::array<std::int32_t, kTrigSamples> samples{};
  const TTrigScales s = ComponentCurve({-2.5, 3.0, 30.0}, TTrigKind::Sine, samples);
  EXPECT_FLOAT_EQ(s.MeritkoY, 2.5f);
  EXPECT_GT(s.YPerSample, 0.0);
  for (int i = 0; i < kTrigSamples; ++i) {
    // 1.5 periods over 420 steps, the phase in degrees.
    const double x = 1.5 * 2 * std::numbers::pi * i / 420.0 + 30.0 * std::numbers::pi / 180;
    ASSERT_NEAR(samples[i] * s.YPerSample, -2.5 * std::sin(x), s.YPerSample) << i;
  }
}

}  // namespace
