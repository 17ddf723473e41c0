#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "sampled_model.h"

using namespace orvel;

namespace {

// A chart buffer pre-filled with a marker, so that every sample a routine
// writes, and every one it must leave alone, shows.
constexpr std::int32_t kMarker = 7777;
constexpr double kPi = 3.14159265358979323846;

struct Buffer {
  std::array<std::int32_t, kSampledBufferSize> data;
  Buffer() { data.fill(kMarker); }
  SampleBuffer span() { return SampleBuffer(data); }
  // Indices 0..420 that hold a non-zero sample: the stems a chart draws.
  std::vector<int> Drawn() const {
    std::vector<int> out;
    for (int i = 0; i <= kSampledLastIndex; ++i)
      if (data[i] != 0) out.push_back(i);
    return out;
  }
  bool BeyondDrawnUntouched() const {
    for (int i = kSampledLastIndex + 1; i < kSampledBufferSize; ++i)
      if (data[i] != kMarker) return false;
    return true;
  }
};

// The indices where a sampling put a stem, in order.
std::vector<int> StemIndices(const SampledStems& s) {
  std::vector<int> out;
  for (int i = 0; i <= kSampledLastIndex; ++i)
    if (!std::isnan(s.Value[i])) out.push_back(i);
  return out;
}

long Round(double v) {
  return std::lround(v);
}

// A periodic signal at the time k * Ts, from whole tenths of a second: the
// phase is (k * ts) mod t over t exactly, so no rounding decides a jump.
double PeriodicAt(int signal, long k, long tsTenths, long tTenths) {
  const long r = (k * tsTenths) % tTenths;
  const double f = static_cast<double>(r) / tTenths;
  switch (signal) {
    case kSine:
      return std::sin(2 * kPi * f);
    case kCosine:
      return std::cos(2 * kPi * f);
    case kRectangle:
      return 2 * r < tTenths ? 1.0 : -1.0;
    default:
      return f;
  }
}

int Periods(int signal) {
  return signal == kRectangle ? 2 : signal == kSawtooth ? 4 : 1;
}

}  // namespace

TEST(PeriodMaps, BarPositionsGiveTenthsOfASecond) {
  EXPECT_FLOAT_EQ(PeriodFromPosition(0), 0.1f);
  EXPECT_FLOAT_EQ(PeriodFromPosition(1), 0.2f);
  EXPECT_EQ(PeriodFromPosition(49), 5.0f);
  EXPECT_EQ(PeriodFromPosition(9), 1.0f);
  EXPECT_EQ(PeriodFromPosition(99), 10.0f);
  EXPECT_FLOAT_EQ(SamplingPeriodFromPosition(0), 0.1f);
  EXPECT_EQ(SamplingPeriodFromPosition(9), 1.0f);
  EXPECT_EQ(SamplingPeriodFromPosition(99), 10.0f);
}

TEST(PeriodicValue, ShapesAndJumps) {
  struct Case {
    int signal;
    double phase;
    double value;
  };
  const Case cases[] = {
      {kSine, 0.0, 0.0},       {kSine, 0.25, 1.0},        {kSine, 0.75, -1.0},
      {kSine, 2.125, std::sqrt(0.5)},                     {kCosine, 0.0, 1.0},
      {kCosine, 0.5, -1.0},    {kCosine, 1.0 / 3, -0.5},  {kRectangle, 0.0, 1.0},
      {kRectangle, 0.4999, 1.0},                          {kRectangle, 0.5, -1.0},
      {kRectangle, 0.9999, -1.0},                         {kRectangle, 3.0, 1.0},
      {kSawtooth, 0.0, 0.0},   {kSawtooth, 0.75, 0.75},   {kSawtooth, 0.9999, 0.9999},
      {kSawtooth, 1.0, 0.0},   {kSawtooth, 2.5, 0.5},
      // A whole period computed in single precision lands on the jump.
      {kSawtooth, 53 * static_cast<double>(0.1f) / static_cast<double>(5.3f), 0.0},
      {kRectangle, 25 * static_cast<double>(0.1f) / static_cast<double>(5.0f), -1.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(PeriodicValue(c.signal, c.phase), c.value, 1e-9)
        << c.signal << " at " << c.phase;
  }
  EXPECT_TRUE(std::isnan(PeriodicValue(kNoPeriodic, 0.3)));
  EXPECT_TRUE(std::isnan(PeriodicValue(3, 0.3)));
}

TEST(PeriodicOverview, EveryIndexHoldsTheSignalOverItsPeriods) {
  for (int signal : {kSine, kCosine, kRectangle, kSawtooth}) {
    SCOPED_TRACE(signal);
    Buffer b;
    WritePeriodicOverview(signal, b.span());
    const int period = kSampledLastIndex / Periods(signal);  // indices per period
    for (int i = 0; i <= kSampledLastIndex; ++i) {
      const int r = i % period;
      double v = 0;
      if (signal == kSine) v = std::sin(2 * kPi * i / kSampledLastIndex);
      if (signal == kCosine) v = std::cos(2 * kPi * i / kSampledLastIndex);
      if (signal == kRectangle) v = 2 * r < period ? 1 : -1;
      if (signal == kSawtooth) v = static_cast<double>(r) / period;
      ASSERT_EQ(b.data[i], Round(1000 * v)) << i;
      ASSERT_NEAR(PeriodicOverviewValue(signal, i), v, 1e-9) << i;
    }
    EXPECT_TRUE(b.BeyondDrawnUntouched());
    // The small charts are 177 high: one Data unit stays below a pixel.
    int top = 0;
    for (int i = 0; i <= kSampledLastIndex; ++i) top = std::max(top, std::abs(b.data[i]));
    EXPECT_GE(top, 177 / 2 - 20);
  }
}

TEST(PeriodicOverview, UnknownSignalWritesNothing) {
  Buffer b;
  WritePeriodicOverview(kNoPeriodic, b.span());
  WritePeriodicOverview(3, b.span());
  for (std::int32_t v : b.data) ASSERT_EQ(v, kMarker);
}

// Stem k stands at the index nearest k * Ts on an axis of PeriodsShown * T
// over 420 indices, while k * Ts lies on the axis, with the signal's value
// at k * Ts in thousandths.
TEST(SamplePeriodic, StemsStandTsApartWithTheSignalsValues) {
  struct Case {
    int signal;
    int tPosition;
    int tsPosition;
  };
  std::vector<Case> cases = {
      {kSine, 49, 0},      {kCosine, 49, 0},  {kRectangle, 49, 0}, {kSawtooth, 49, 0},
      {kSawtooth, 52, 0},  {kSawtooth, 49, 4}, {kSawtooth, 99, 0}, {kRectangle, 99, 0},
      {kSine, 0, 99},      {kCosine, 0, 99},  {kSine, 0, 0},       {kRectangle, 0, 0},
      {kCosine, 99, 99},   {kSine, 9, 9},     {kRectangle, 2, 0},  {kSawtooth, 9, 2},
  };
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> position(0, 99);
  const int signals[] = {kSine, kCosine, kRectangle, kSawtooth};
  for (int n = 0; n < 60; ++n) cases.push_back({signals[n % 4], position(random), position(random)});

  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "signal " << c.signal << ", T bar " << c.tPosition
                                    << ", Ts bar " << c.tsPosition);
    const long tTenths = c.tPosition + 1;
    const long tsTenths = c.tsPosition + 1;
    const long spanTenths = Periods(c.signal) * tTenths;
    Buffer b;
    const SampledStems s = SamplePeriodic(c.signal, PeriodFromPosition(c.tPosition),
                                          PeriodFromPosition(c.tsPosition), b.span());
    ASSERT_TRUE(s.YMaxChange.has_value());
    EXPECT_EQ(*s.YMaxChange, 1000);
    EXPECT_NEAR(s.SecondsPerIndex * 420, spanTenths / 10.0, 1e-5);
    EXPECT_TRUE(b.BeyondDrawnUntouched());

    const std::vector<int> stems = StemIndices(s);
    const long expectedCount = spanTenths / tsTenths + 1;
    ASSERT_EQ(static_cast<long>(stems.size()), expectedCount);
    EXPECT_EQ(s.Count, expectedCount);
    EXPECT_EQ(stems.front(), 0);
    for (long k = 0; k < expectedCount; ++k) {
      const int i = stems[k];
      // The index nearest to k * Ts: within half an index of it.
      EXPECT_LE(std::abs(i - 420.0 * k * tsTenths / spanTenths), 0.5 + 1e-9) << "stem " << k;
      const double v = PeriodicAt(c.signal, k, tsTenths, tTenths);
      EXPECT_NEAR(s.Value[i], v, 1e-6) << "stem " << k;
      EXPECT_EQ(b.data[i], Round(1000 * v)) << "stem " << k;
    }
    // Nothing between the stems.
    for (int i = 0; i <= kSampledLastIndex; ++i) {
      if (std::isnan(s.Value[i])) {
        ASSERT_EQ(b.data[i], 0) << i;
      }
    }
  }
}

TEST(SamplePeriodic, FirstViewHasFiftyStemsPerPeriod) {
  Buffer b;
  const SampledStems s = SamplePeriodic(kSine, 5.0f, 0.1f, b.span());
  int inFirstPeriod = 0;
  for (int i : StemIndices(s))
    if (i * s.SecondsPerIndex < 5.0 - 1e-9) ++inFirstPeriod;
  EXPECT_EQ(inFirstPeriod, 50);
  // Stem 1 at 0.1 s: sin(2 pi / 50) in thousandths, at index 8.4 rounded.
  EXPECT_EQ(b.data[8], Round(1000 * std::sin(2 * kPi / 50)));
  // Stem 12 at 1.2 s, index 100.8 rounded.
  EXPECT_EQ(b.data[101], Round(1000 * std::sin(2 * kPi * 12 / 50)));
  EXPECT_EQ(b.data[100], 0);
}

TEST(SamplePeriodic, SawtoothRepeatsEveryPeriod) {
  // T 5.0 and Ts 0.5: four periods of 105 indices, ten stems each.
  Buffer b;
  const SampledStems s = SamplePeriodic(kSawtooth, 5.0f, 0.5f, b.span());
  EXPECT_EQ(s.Count, 41);
  for (int i = 0; i + 105 <= kSampledLastIndex; ++i) {
    ASSERT_EQ(b.data[i], b.data[i + 105]) << i;
    ASSERT_EQ(std::isnan(s.Value[i]), std::isnan(s.Value[i + 105])) << i;
  }
  // Every period starts just after the jump, at 0, and climbs by 0.1.
  for (int p = 0; p <= 4; ++p) EXPECT_EQ(s.Value[105 * p], 0.0) << p;
  EXPECT_EQ(b.data[95], 900);
}

TEST(SamplePeriodic, SawtoothAtT53KeepsTsBetweenStems) {
  // Four ramps of 5.3 s over 21.2 s: a stem every 0.1 s, 213 in all, never two
  // within 0.05 s.
  Buffer b;
  const SampledStems s = SamplePeriodic(kSawtooth, PeriodFromPosition(52), 0.1f, b.span());
  const std::vector<int> stems = StemIndices(s);
  ASSERT_EQ(stems.size(), 213u);
  for (size_t k = 1; k < stems.size(); ++k) {
    const double gap = (stems[k] - stems[k - 1]) * s.SecondsPerIndex;
    EXPECT_NEAR(gap, 0.1, s.SecondsPerIndex) << k;
  }
  // Stem 53 (5.3 s) is the start of the second ramp.
  EXPECT_EQ(b.data[stems[53]], 0);
  EXPECT_EQ(b.data[stems[52]], Round(1000 * 52.0 / 53));
}

TEST(SamplePeriodic, NewSamplingClearsTheOldStems) {
  Buffer b;
  SamplePeriodic(kSawtooth, 10.0f, 0.1f, b.span());
  const SampledStems s = SamplePeriodic(kSawtooth, 0.1f, 10.0f, b.span());
  // Only the stem at t = 0, where the sawtooth is 0.
  EXPECT_EQ(s.Count, 1);
  EXPECT_TRUE(b.Drawn().empty());
}

TEST(SamplePeriodic, UnknownSignalOnlyClears) {
  Buffer b;
  SamplePeriodic(kCosine, 5.0f, 0.1f, b.span());
  const SampledStems s = SamplePeriodic(kNoPeriodic, 5.0f, 0.1f, b.span());
  EXPECT_FALSE(s.YMaxChange.has_value());
  EXPECT_EQ(s.Count, 0);
  EXPECT_TRUE(b.Drawn().empty());
  EXPECT_TRUE(StemIndices(s).empty());
}

TEST(SamplePeriodic, DegeneratePeriodsStayInsideTheBuffer) {
  // No bar position gives these; the model still neither traps nor writes
  // outside curve 1.
  const std::pair<float, float> periods[] = {
      {5.0f, 0.0f}, {0.0f, 0.1f}, {5.0f, -1.0f}, {1000.0f, 0.1f}, {5.0f, 1e-9f},
      {std::nanf(""), 0.1f}, {5.0f, std::nanf("")}};
  for (const auto& [t, ts] : periods) {
    SCOPED_TRACE(testing::Message() << t << " " << ts);
    Buffer b;
    const SampledStems s = SamplePeriodic(kCosine, t, ts, b.span());
    EXPECT_TRUE(b.BeyondDrawnUntouched());
    EXPECT_LE(s.Count, 421);
    for (int i = 0; i <= kSampledLastIndex; ++i) ASSERT_LE(std::abs(b.data[i]), 1000) << i;
  }
}

TEST(NonPeriodicValue, LinesAndExponentials) {
  // The exponentials by repeated multiplication: 1.01 per index, 21 indices a second.
  double rising = 10.0;
  for (int n = 0; n < 420; ++n) rising /= 1.01;  // at t = 0
  struct Case {
    int signal;
    double t;
    double value;
  };
  const Case cases[] = {
      {kLinearRising, 0, 0},   {kLinearRising, 7, 3.5},   {kLinearRising, 20, 10},
      {kLinearFalling, 0, 10}, {kLinearFalling, 13, 3.5}, {kLinearFalling, 20, 0},
      {kExpRising, 0, rising}, {kExpRising, 20, 10},      {kExpRising, 20 - 1.0 / 21, 10 / 1.01},
      {kExpFalling, 0, 10},    {kExpFalling, 20, rising}, {kExpFalling, 2.0 / 21, 10 / 1.0201},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(NonPeriodicValue(c.signal, c.t), c.value, 1e-9) << c.signal << " at " << c.t;
  }
  EXPECT_TRUE(std::isnan(NonPeriodicValue(kNoNonPeriodic, 1.0)));
}

TEST(NonPeriodicOverview, EveryIndexHoldsTheSignalInHundredths) {
  for (int signal : {kLinearRising, kLinearFalling, kExpRising, kExpFalling}) {
    SCOPED_TRACE(signal);
    Buffer b;
    WriteNonPeriodicOverview(signal, b.span());
    // Index i is i / 21 seconds.
    double growth = 1.0;  // 1.01^i
    for (int i = 0; i <= kSampledLastIndex; ++i) {
      double v = 0;
      if (signal == kLinearRising) v = 10.0 * i / 420;
      if (signal == kLinearFalling) v = 10.0 * (420 - i) / 420;
      if (signal == kExpFalling) v = 10.0 / growth;
      if (signal == kExpRising) v = 10.0 / std::pow(1.01, 420 - i);
      ASSERT_EQ(b.data[i], Round(100 * v)) << i;
      growth *= 1.01;
    }
    EXPECT_TRUE(b.BeyondDrawnUntouched());
  }
  Buffer none;
  WriteNonPeriodicOverview(kNoNonPeriodic, none.span());
  for (std::int32_t v : none.data) ASSERT_EQ(v, kMarker);
}

TEST(SampleNonPeriodic, StemsStandTsApartOverTwentySeconds) {
  for (int signal : {kLinearRising, kLinearFalling, kExpRising, kExpFalling}) {
    for (int position : {0, 1, 4, 9, 28, 49, 66, 98, 99}) {
      SCOPED_TRACE(testing::Message() << "signal " << signal << ", bar " << position);
      const long tsTenths = position + 1;
      Buffer b;
      const SampledStems s = SampleNonPeriodic(signal, SamplingPeriodFromPosition(position), b.span());
      ASSERT_TRUE(s.YMaxChange.has_value());
      const bool exponential = signal == kExpRising || signal == kExpFalling;
      EXPECT_EQ(*s.YMaxChange, exponential ? 1000 : 0);
      EXPECT_TRUE(b.BeyondDrawnUntouched());
      const std::vector<int> stems = StemIndices(s);
      const long expectedCount = 200 / tsTenths + 1;
      ASSERT_EQ(static_cast<long>(stems.size()), expectedCount);
      for (long k = 0; k < expectedCount; ++k) {
        const int i = stems[k];
        const double t = k * tsTenths / 10.0;
        EXPECT_LE(std::abs(i - 21.0 * t), 0.5 + 1e-9) << "stem " << k;
        double v = NonPeriodicValue(signal, t);  // the exponentials checked on their own above
        if (signal == kLinearRising) v = t / 2;
        if (signal == kLinearFalling) v = 10 - t / 2;
        // Ts is a single-precision number of seconds.
        EXPECT_NEAR(s.Value[i], v, 1e-5 * std::max(1.0, v)) << "stem " << k;
        EXPECT_NEAR(b.data[i], 100 * v, 0.5 + 1e-3) << "stem " << k;
        // Neighbouring exponential stems differ by 1.01 per 1/21 s.
        if (exponential && k > 0) {
          const double ratio = s.Value[i] / s.Value[stems[k - 1]];
          const double step = std::pow(1.01, 2.1 * tsTenths);
          EXPECT_NEAR(signal == kExpRising ? ratio : 1 / ratio, step, 1e-6 * step);
        }
      }
      // The fixed full scale holds every exponential stem.
      for (int i = 0; exponential && i <= kSampledLastIndex; ++i) {
        ASSERT_LE(b.data[i], *s.YMaxChange) << i;
      }
    }
  }
}

TEST(SampleNonPeriodic, EveryBarPositionHoldsAFullScaleOfAPixelPerUnit) {
  for (int signal : {kLinearRising, kLinearFalling}) {
    for (int position = 0; position <= 99; ++position) {
      Buffer b;
      SampleNonPeriodic(signal, SamplingPeriodFromPosition(position), b.span());
      int top = 0;
      for (int i = 0; i <= kSampledLastIndex; ++i) top = std::max(top, std::abs(b.data[i]));
      ASSERT_GE(top, 345 / 2 - 20) << signal << " " << position;
    }
  }
}

TEST(SampleNonPeriodic, UnknownSignalClearsAndKeepsTheScale) {
  Buffer b;
  SampleNonPeriodic(kLinearRising, 0.1f, b.span());
  const SampledStems s = SampleNonPeriodic(kNoNonPeriodic, 0.1f, b.span());
  EXPECT_FALSE(s.YMaxChange.has_value());
  EXPECT_TRUE(b.Drawn().empty());
  EXPECT_EQ(s.Count, 0);
}
