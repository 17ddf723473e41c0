#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "sampled_model.h"

using namespace orvel;

namespace {

// A chart buffer pre-filled with a marker, so that every sample a routine
// writes, and every one it must leave alone, shows.
constexpr std::int32_t kMarker = 7777;

struct Buffer {
  std::array<std::int32_t, kSampledBufferSize> data;
  Buffer() { data.fill(kMarker); }
  SampleBuffer span() { return SampleBuffer(data); }
  // Indices 1..420 that hold a non-zero sample: the stems a chart draws.
  std::vector<int> Stems() const {
    std::vector<int> out;
    for (int i = 1; i <= kSampledLastIndex; ++i)
      if (data[i] != 0) out.push_back(i);
    return out;
  }
  bool BeyondDrawnUntouched() const {
    for (int i = kSampledLastIndex + 1; i < kSampledBufferSize; ++i)
      if (data[i] != kMarker) return false;
    return true;
  }
};

}  // namespace

TEST(PeriodicOverview, SamplesAtTheTurningPoints) {
  struct Case {
    int signal;
    std::vector<std::pair<int, int>> samples;  // index, value
  };
  const Case cases[] = {
      // The crest stays just below 100 and truncates to 99; trunc gives 0 at 194.
      {kSine, {{0, 0}, {1, 1}, {97, 99}, {194, 0}, {291, -99}, {387, -1}}},
      {kCosine, {{0, 100}, {97, 0}, {194, -99}, {387, 99}}},
      {kRectangle,
       {{0, 50}, {96, 50}, {97, -50}, {193, -50}, {194, 50}, {290, 50}, {291, -50}, {387, -50}}},
      {kSawtooth, {{0, 0}, {96, 96}, {97, 0}, {193, 96}, {194, 0}, {291, 0}, {387, 96}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signal);
    Buffer b;
    WritePeriodicOverview(c.signal, b.span());
    for (const auto& [i, v] : c.samples) EXPECT_EQ(b.data[i], v) << "index " << i;
    // Samples 388 and beyond are never written.
    for (int i = 388; i < kSampledBufferSize; ++i) ASSERT_EQ(b.data[i], kMarker) << i;
  }
}

TEST(PeriodicOverview, SineFullScaleIs99) {
  Buffer b;
  WritePeriodicOverview(kSine, b.span());
  int top = 0;
  for (int i = 0; i < 388; ++i) top = std::max(top, std::abs(b.data[i]));
  EXPECT_EQ(top, 99);
}

TEST(PeriodicOverview, UnknownSignalWritesNothing) {
  Buffer b;
  WritePeriodicOverview(kNoPeriodic, b.span());
  WritePeriodicOverview(3, b.span());
  for (std::int32_t v : b.data) ASSERT_EQ(v, kMarker);
}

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

TEST(SamplePeriodic, StemsForThePeriods) {
  struct Case {
    const char* name;
    int signal;
    int tPosition;
    int tsPosition;
    std::int32_t step;
    int stems;
    int firstIndex;  // -1: no stem
    int firstValue;
    std::int32_t yMax;
    float meritkoX;  // the time the 420 indices span
  };
  const Case cases[] = {
      {"sine at the first opening", kSine, 49, 0, 8, 52, 8, 11, 100, 5.0f},
      {"cosine at the first opening", kCosine, 49, 0, 8, 52, 8, 99, 100, 5.0f},
      {"rectangle: step halved, two periods", kRectangle, 49, 0, 4, 105, 4, 50, 50, 10.0f},
      {"sawtooth: step quartered to 1, four ramps", kSawtooth, 99, 0, 1, 420, 1, 1, 105, 40.0f},
      {"c = 0.01: nothing sampled", kSine, 0, 99, 42100, 0, -1, 0, 100, 0.1f},
      {"both periods 1.0: d = 421", kCosine, 9, 9, 421, 0, -1, 0, 100, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Buffer b;
    const float t = PeriodFromPosition(c.tPosition);
    const PeriodicChartSettings s =
        SamplePeriodic(c.signal, t, PeriodFromPosition(c.tsPosition), b.span());
    EXPECT_EQ(s.Step, c.step);
    ASSERT_TRUE(s.YMaxChange.has_value());
    EXPECT_EQ(*s.YMaxChange, c.yMax);
    EXPECT_FLOAT_EQ(s.MeritkoX, c.meritkoX);
    EXPECT_EQ(b.data[0], 0);
    EXPECT_TRUE(b.BeyondDrawnUntouched());
    const std::vector<int> stems = b.Stems();
    EXPECT_EQ(static_cast<int>(stems.size()), c.stems);
    if (c.firstIndex >= 0 && !stems.empty()) {
      EXPECT_EQ(stems.front(), c.firstIndex);
      EXPECT_EQ(b.data[c.firstIndex], c.firstValue);
    }
    for (int i : stems) ASSERT_EQ(i % c.step, 0) << i;
  }
}

TEST(SamplePeriodic, ShapesOverTheWholeAxis) {
  Buffer b;
  SamplePeriodic(kRectangle, 10.0f, 0.1f, b.span());  // c = 100, d = 4 / 2 = 2
  EXPECT_EQ(b.data[104], 50);
  EXPECT_EQ(b.data[106], -50);
  EXPECT_EQ(b.data[210], -50);
  EXPECT_EQ(b.data[212], 50);
  EXPECT_EQ(b.data[314], 50);
  EXPECT_EQ(b.data[316], -50);
  EXPECT_EQ(b.data[420], -50);
  EXPECT_EQ(b.data[105], 0);  // not a multiple of 2

  SamplePeriodic(kSawtooth, 10.0f, 0.1f, b.span());
  const std::pair<int, int> ramps[] = {{105, 105}, {106, 1}, {210, 105}, {211, 1},
                                       {315, 105}, {316, 1}, {420, 105}};
  for (const auto& [i, v] : ramps) EXPECT_EQ(b.data[i], v) << i;

  SamplePeriodic(kSine, 10.0f, 0.1f, b.span());  // d = 4: the sine over 420 samples
  EXPECT_EQ(b.data[104], 99);
  EXPECT_EQ(b.data[316], -99);
  EXPECT_EQ(b.data[420], 0);  // 3.14 falls just short of a whole period: -0.3 truncates to 0
}

TEST(SamplePeriodic, NewSamplingClearsTheOldStems) {
  Buffer b;
  SamplePeriodic(kSawtooth, 10.0f, 0.1f, b.span());
  SamplePeriodic(kSawtooth, 0.1f, 10.0f, b.span());
  EXPECT_TRUE(b.Stems().empty());
}

TEST(SamplePeriodic, UnknownSignalOnlyClears) {
  Buffer b;
  const PeriodicChartSettings s = SamplePeriodic(kNoPeriodic, 5.0f, 0.1f, b.span());
  EXPECT_FALSE(s.YMaxChange.has_value());
  EXPECT_TRUE(b.Stems().empty());
  EXPECT_EQ(s.MeritkoX, 0.0f);
}

TEST(SamplePeriodic, DegeneratePeriodsStayInsideTheBuffer) {
  // No bar position gives these; the model still neither traps nor writes
  // outside curve 1.
  Buffer b;
  const PeriodicChartSettings zero = SamplePeriodic(kSine, 5.0f, 0.0f, b.span());
  EXPECT_GE(zero.Step, 0);
  EXPECT_TRUE(b.BeyondDrawnUntouched());
  const PeriodicChartSettings none = SamplePeriodic(kSine, 0.0f, 0.1f, b.span());
  EXPECT_TRUE(b.Stems().empty());
  EXPECT_GT(none.Step, 420);
  SamplePeriodic(kSawtooth, 1000.0f, 0.1f, b.span());  // c = 10000: d = 0
  EXPECT_EQ(b.Stems().size(), 420u);
  EXPECT_TRUE(b.BeyondDrawnUntouched());
}

TEST(ExpSequence, SinglePrecisionSteps) {
  EXPECT_EQ(ExpSequence(0), 1.0f);
  EXPECT_EQ(static_cast<int>(ExpSequence(69)), 1);
  EXPECT_EQ(static_cast<int>(ExpSequence(70)), 2);
  EXPECT_EQ(static_cast<int>(ExpSequence(388)), 47);
  EXPECT_EQ(static_cast<int>(ExpSequence(401)), 54);
  EXPECT_EQ(static_cast<int>(ExpSequence(421)), 65);
  for (int n = 1; n <= kExpSequenceLast; ++n)
    ASSERT_EQ(ExpSequence(n), static_cast<float>(static_cast<double>(ExpSequence(n - 1)) * 1.01))
        << n;
}

TEST(NonPeriodicOverview, FourSignals) {
  struct Case {
    int signal;
    std::vector<std::pair<int, int>> samples;
    int lastWritten;
  };
  const Case cases[] = {
      {kLinearRising, {{0, 0}, {1, 1}, {387, 387}}, 387},
      {kLinearFalling, {{0, 387}, {386, 1}, {387, 0}}, 387},
      {kExpRising, {{0, 1}, {1, 1}, {69, 1}, {70, 2}, {388, 47}}, 388},
      {kExpFalling, {{0, 47}, {318, 2}, {319, 1}, {387, 1}}, 387},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signal);
    Buffer b;
    WriteNonPeriodicOverview(c.signal, b.span());
    for (const auto& [i, v] : c.samples) EXPECT_EQ(b.data[i], v) << "index " << i;
    for (int i = c.lastWritten + 1; i < kSampledBufferSize; ++i) ASSERT_EQ(b.data[i], kMarker) << i;
  }
}

TEST(NonPeriodicStep, TwentyOneTimesTheSamplingPeriod) {
  const std::pair<int, int> cases[] = {{0, 2},    {1, 4},    {4, 10},  {9, 21},
                                       {49, 105}, {98, 207}, {99, 210}};
  for (const auto& [position, step] : cases)
    EXPECT_EQ(NonPeriodicStep(SamplingPeriodFromPosition(position)), step) << position;
}

TEST(SampleNonPeriodic, StemsAndFullScale) {
  struct Case {
    const char* name;
    int signal;
    int position;
    std::int32_t yMax;
    std::vector<std::pair<int, int>> samples;
    int stems;
  };
  const Case cases[] = {
      {"rising, Ts 0.1", kLinearRising, 0, 0, {{2, 2}, {4, 4}, {3, 0}, {420, 420}}, 210},
      {"rising, Ts 10.0", kLinearRising, 99, 0, {{210, 210}, {420, 420}}, 2},
      // The last stem of the falling line has height 0.
      {"falling, Ts 10.0", kLinearFalling, 99, 0, {{210, 210}, {420, 0}}, 1},
      {"exp rising, Ts 1.0", kExpRising, 9, 66, {{21, 1}, {420, 65}}, 20},
      {"exp falling, Ts 1.0", kExpFalling, 9, 66, {{21, 54}, {399, 1}, {420, 1}}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Buffer b;
    const std::optional<std::int32_t> yMax =
        SampleNonPeriodic(c.signal, SamplingPeriodFromPosition(c.position), b.span());
    ASSERT_TRUE(yMax.has_value());
    EXPECT_EQ(*yMax, c.yMax);
    EXPECT_EQ(b.data[0], 0);
    for (const auto& [i, v] : c.samples) EXPECT_EQ(b.data[i], v) << "index " << i;
    EXPECT_EQ(static_cast<int>(b.Stems().size()), c.stems);
    // Sample 421 belongs to no stem and is never written.
    EXPECT_TRUE(b.BeyondDrawnUntouched());
  }
}

TEST(SampleNonPeriodic, TallestFallingExponentialStemIs54) {
  Buffer b;
  SampleNonPeriodic(kExpFalling, 1.0f, b.span());
  int top = 0;
  for (int i = 0; i <= kSampledLastIndex; ++i) top = std::max(top, b.data[i]);
  EXPECT_EQ(top, 54);
}

TEST(SampleNonPeriodic, UnknownSignalClearsAndKeepsTheScale) {
  Buffer b;
  SampleNonPeriodic(kLinearRising, 0.1f, b.span());
  EXPECT_FALSE(SampleNonPeriodic(kNoNonPeriodic, 0.1f, b.span()).has_value());
  EXPECT_TRUE(b.Stems().empty());
}
