// The kept partial sums give, for every waveform and every n in whatever order
// the bar reaches it, exactly the samples of the computation written out the
// plain way: each x of the grid in turn, the reference series, then the first
// n terms, every term formed in full and added to a single-precision sum.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "fourier_model.h"

namespace orvel::fourier {
namespace {

using Data = std::array<std::int32_t, kChartData>;

double Term(int selection, int k, double x) {
  const int h = 2 * k - 1;
  switch (selection) {
    case 1:
      return std::sin(x * k) / k;
    case 2:
      return std::cos(2 * k * x) / (4 * k * k - 1);
    case 3:
      return std::sin(h * 0.5) * ((1.0 / (h * h)) * 5.092958178940651) * std::sin(h * x) * -1.0;
    case 4: {
      const double sign = k % 2 == 1 ? 1.0 : -1.0;
      return (16.0 / std::pow(3.141592653589793, 2)) * (1.0 / std::pow(static_cast<double>(h), 2)) *
             sign * std::sin(x * h) * -1.0;
    }
    case 5:
      return std::sin(h * x) * ((1.0 / static_cast<float>(h)) * 2.5464790894703255) * -1.0;
    default:
      return std::sin(h * x) * ((1.0 / static_cast<float>(h)) * 2.5464790894703255) *
             std::cos(h * 1.0471975511965976) * -1.0;
  }
}

std::int32_t Sample(int selection, float s) {
  // The nearest thousandth of y.
  double value = -static_cast<double>(s);
  if (selection == 1) value = static_cast<float>(3.14 - 2.0 * s);
  if (selection == 2) value = static_cast<float>(2 / std::numbers::pi - 4 / std::numbers::pi * s);
  return static_cast<std::int32_t>(std::round(1000.0 * value));
}

// Every sample the plain computation writes, for all n at once: at each x
// the running sum passes through the sum of the first n terms on its way to
// the reference, and the last x written at an index stays.
struct PlainSamples {
  int selection = 0;
  std::vector<std::array<std::int32_t, 432>> approximation;  // [n - 1][index]
  std::array<std::int32_t, 432> reference{};
  int last = 0;

  explicit PlainSamples(int w) : selection(w), approximation(kMaxTerms) {
    const int terms = w <= 2 ? 1999 : 2000;
    auto at = [&](int index, double x) {
      float s = 0.0f;
      for (int k = 1; k <= terms; ++k) {
        s = static_cast<float>(Term(w, k, x) + s);
        if (k <= kMaxTerms) approximation[k - 1][index] = Sample(w, s);
      }
      reference[index] = Sample(w, s);
      last = std::max(last, index);
    };
    if (w <= 2) {
      for (int i = 0; i <= 420; ++i) at(i, i * 0.029940119760479042);
    } else {
      for (float x = 0.01f; x <= 12.88052987971815; x = static_cast<float>(x + 0.01))
        at(static_cast<int>(x * 33.5), x);
    }
  }

  // The chart after a scroll event at n, starting from `before`.
  Data After(int n, const Data& before) const {
    Data d = before;
    for (int i = 0; i <= last; ++i) {
      d[kApproximationBase + i] = approximation[n - 1][i];
      d[kReferenceBase + i] = reference[i];
    }
    return d;
  }
};

// One sum formed from scratch, as a single scroll event without kept sums
// would form it; checks the all-at-once table above on a few n.
std::int32_t FreshSample(int selection, int n, double x) {
  float s = 0.0f;
  for (int k = 1; k <= n; ++k) s = static_cast<float>(Term(selection, k, x) + s);
  return Sample(selection, s);
}

TEST(FourierKeptSums, PlainTableAgreesWithFreshSums) {
  for (int w = 1; w <= kWaveforms; ++w) {
    const PlainSamples plain(w);
    EXPECT_EQ(plain.last, w <= 2 ? 420 : 431) << w;
    for (int n : {1, 2, 7, 1000}) {
      for (int i : {0, 137, 420}) {
        double x = i * 0.029940119760479042;
        if (w > 2) {
          for (float v = 0.01f; v <= 12.88052987971815; v = static_cast<float>(v + 0.01))
            if (static_cast<int>(v * 33.5) == i) x = v;
        }
        ASSERT_EQ(plain.approximation[n - 1][i], FreshSample(w, n, x)) << w << " " << n << " " << i;
      }
    }
  }
}

// Up one by one, down one by one, then jumps, with other waveforms chosen in
// between: every step equals the plain computation, sample for sample.
TEST(FourierKeptSums, EveryStepEqualsThePlainComputation) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> anyN(kMinTerms, kMaxTerms);
  FourierModel model;
  Data shown{};
  shown.fill(-3);
  for (int w : {3, 1, 6, 2, 5, 4}) {
    const PlainSamples plain(w);
    if (w % 2 == 0) {
      // Summed ahead in uneven portions, as idle moments allow.
      model.Prepare(w);
      int portions = 0;
      for (int portion = 1; !model.SumSome(portion); portion = portion * 3 % 97 + 1) ++portions;
      EXPECT_GT(portions, 10) << w;
      EXPECT_TRUE(model.Summed());
    } else if (w != 1) {
      // Interrupted part way: the first step sums the rest.
      model.Prepare(w);
      EXPECT_FALSE(model.SumSome(250));
      EXPECT_FALSE(model.Summed());
    }
    std::vector<int> walk;
    for (int n = 1; n <= kMaxTerms; ++n) walk.push_back(n);
    for (int n = kMaxTerms - 1; n >= 1; --n) walk.push_back(n);
    for (int j = 0; j < 300; ++j) walk.push_back(anyN(random));
    walk.insert(walk.end(), {1000, 1, 1000, 999, 500, 501, 2});
    for (std::size_t step = 0; step < walk.size(); ++step) {
      const int n = walk[step];
      const Data expected = plain.After(n, shown);
      ASSERT_TRUE(model.Approximate(w, n, ChartData(shown)));
      ASSERT_EQ(shown, expected) << "waveform " << w << " step " << step << " n " << n;
      ASSERT_EQ(model.Terms(), n);
    }
    // A fresh model that jumps straight to the end.
    FourierModel fresh;
    Data jumped = shown;
    ASSERT_TRUE(fresh.Approximate(w, kMaxTerms, ChartData(jumped)));
    ASSERT_EQ(jumped, plain.After(kMaxTerms, shown)) << w;
  }
}

// The values behind the samples are the ones they were truncated from.
TEST(FourierKeptSums, ValuesBehindTheSamples) {
  FourierModel model;
  EXPECT_TRUE(std::isnan(model.Value(0, 0)));
  Data d{};
  for (const auto& [w, n] : std::vector<std::pair<int, int>>{{1, 1}, {4, 300}, {6, 1000}}) {
    ASSERT_TRUE(model.Approximate(w, n, ChartData(d)));
    const int last = GridLastIndex(w);
    for (int i = 0; i <= last; ++i) {
      for (int curve : {0, 1}) {
        const double v = model.Value(curve, i);
        const std::int32_t sample = d[curve == 0 ? kApproximationBase + i : kReferenceBase + i];
        ASSERT_EQ(static_cast<std::int32_t>(std::round(1000.0 * v)), sample) << w << " " << curve << " " << i;
      }
    }
    EXPECT_TRUE(std::isnan(model.Value(0, last + 1)));
    EXPECT_TRUE(std::isnan(model.Value(2, 0)));
  }
  // The sawtooth after one term at x = 0: 3.14.
  ASSERT_TRUE(model.Approximate(1, 1, ChartData(d)));
  EXPECT_FLOAT_EQ(model.Value(0, 0), 3.14f);
  model.Forget();
  EXPECT_EQ(model.KeptSelection(), 0);
  EXPECT_TRUE(std::isnan(model.Value(0, 0)));
}

}  // namespace
}  // namespace orvel::fourier
