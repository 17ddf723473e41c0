/*
 * Pins down conversion to 32-bit integers, integer division and the choice of a round full scale,
 * each with literal inputs and no shared state. Inputs that plain C++ would leave undefined are
 * checked as ordinary results: the integer functions clamp to the nearest limit or give 0, and the
 * scale falls back to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "numeric.h"

using orvel::Div;
using orvel::Trunc;

TEST(Trunc, TruncatesTowardZero) {
  struct Case {
    double in;
    std::int32_t out;
  } cases[] = {{2.9, 2}, {-2.9, -2}, {0.999999, 0}, {-0.5, 0}, {-0.0, 0}, {164.0 - 144.0, 20},
               {2147483646.9, 2147483646}, {-2147483647.9, -2147483647}};
  for (const auto& c : cases) EXPECT_EQ(Trunc(c.in), c.out) << c.in;
}

TEST(Trunc, OutOfRangeAndNotANumberAreDefined) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(Trunc(std::nan("")), 0);
  EXPECT_EQ(Trunc(INFINITY), kMax);
  EXPECT_EQ(Trunc(-INFINITY), kMin);
  EXPECT_EQ(Trunc(1e300), kMax);
  EXPECT_EQ(Trunc(-1e300), kMin);
  // 2147483648.0 is one past the largest 32-bit value and clamps to 2147483647, while
  // -2147483648.0 below is itself the smallest value and passes unchanged.
  EXPECT_EQ(Trunc(2147483648.0), kMax);
  EXPECT_EQ(Trunc(-2147483648.0), kMin);
}

TEST(Div, TruncatesAndNeverTraps) {
  EXPECT_EQ(Div(7, 2), 3);
  EXPECT_EQ(Div(-7, 2), -3);
  EXPECT_EQ(Div(7, -2), -3);
  EXPECT_EQ(Div(5, 0), 0);
  // The true quotient, 2147483648, does not fit in 32 bits, and the built-in division would be
  // undefined here.
  EXPECT_EQ(Div(std::numeric_limits<std::int32_t>::min(), -1), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Div(std::int64_t{1} << 40, 1), std::numeric_limits<std::int32_t>::max());
}

TEST(NiceCeiling, IsTheSmallestRoundFullScaleAtLeastTheValue) {
  const struct {
    double in, out;
  } cases[] = {{0.75, 1.0}, {1.0, 1.0}, {1.01, 2.0}, {2.2, 2.5}, {2.5, 2.5}, {3.33, 5.0},
               {5.0, 5.0}, {7.5, 10.0}, {0.0125, 0.02}, {0.3f, 0.5}, {80, 100}, {0.1f, 0.1},
               {1900, 2000}, {0.0, 1.0}, {-3, 1.0}};
  // The tolerance is relative, 2e-14 for 0.02. The 0.1f row is really 0.1000000015 and must still
  // give 0.1, not 0.2.
  for (const auto& c : cases) EXPECT_NEAR(orvel::NiceCeiling(c.in), c.out, c.out * 1e-12) << c.in;
  EXPECT_EQ(orvel::NiceCeiling(std::nan("")), 1.0);
  EXPECT_EQ(orvel::NiceCeiling(INFINITY), 1.0);
  // The ends of the double range end too (a denormal once looped for ever).
  for (const double v : {std::numeric_limits<double>::denorm_min(), 1e-320,
                         std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                         9e307}) {
    const double top = orvel::NiceCeiling(v);
    EXPECT_TRUE(std::isfinite(top)) << v;
    EXPECT_GE(top, v * (1 - 1e-6)) << v;
  }
}
