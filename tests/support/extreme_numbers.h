#pragma once
// Number texts at and beyond the ends of the double range, for the tests of
// the conversions and the fields and for the fuzz targets' checks.
#include <string>
#include <vector>

namespace orvel::extreme {

inline std::string Repeat(char c, int n) { return std::string(static_cast<size_t>(n), c); }

// Numbers whose magnitude no double holds: refused as too large.
inline std::vector<std::string> Overflowing() {
  return {"1e400",
          "-1e400",
          "1e309",
          "2e308",
          Repeat('9', 39 * 10),
          Repeat('9', 400),
          Repeat('9', 5000),
          "-" + Repeat('5', 5000),
          Repeat('2', 309),
          "1e99999999999999999999",
          "0." + Repeat('0', 300) + "1e700",
          Repeat('9', 400) + ".5"};
}

// Numbers below the smallest double: their nearest double is zero.
inline std::vector<std::string> Underflowing() {
  return {"1e-400", "-1e-400", "0." + Repeat('0', 400) + "1", "1e-99999999999999999999",
          Repeat('1', 300) + "e-800"};
}

// Many digits, but a value well inside the range: read as that value.
struct InRange {
  std::string text;
  double value;
};
inline std::vector<InRange> HugeDigitsInRange() {
  return {{Repeat('0', 5000) + "1", 1.0},
          {"1." + Repeat('0', 5000), 1.0},
          {"-" + Repeat('0', 400) + "2.5", -2.5},
          {"0." + Repeat('0', 299) + "1", 1e-300},
          {"1" + Repeat('0', 300), 1e300},
          {Repeat('0', 400) + "1e308", 1e308}};
}

}  // namespace orvel::extreme
