#include "numeric.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace orvel {

std::int32_t Trunc(double v) {
  if (std::isnan(v)) return 0;
  constexpr double kMax = 2147483647.0;
  constexpr double kMin = -2147483648.0;
  // Both limits are exact as doubles. They are tested before the cast because casting an
  // out-of-range double is undefined; infinities end here too.
  if (v >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (v <= kMin) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

std::int32_t ClampToInt32(std::int64_t v) {
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

std::int32_t Div(std::int64_t a, std::int64_t b) {
  if (b == 0) return 0;
  if (b == -1) return ClampToInt32(-a);
  return ClampToInt32(a / b);
}

double NiceCeiling(double v) {
  if (!(v > 0) || !std::isfinite(v)) return 1.0;
  // A hair of tolerance: a value that is round in single precision stays itself.
  const double target = v * (1 - 1e-6);
  double decade = std::pow(10.0, std::floor(std::log10(target)));
  // Near the ends of the double range the power of ten underflows to zero or
  // the next one overflows: the value itself is then the scale.
  if (!(decade > 0)) return v;
  for (; std::isfinite(decade); decade *= 10)
    for (const double m : {1.0, 2.0, 2.5, 5.0})
      if (m * decade >= target && std::isfinite(m * decade)) return m * decade;
  return v;
}

}  // namespace orvel
