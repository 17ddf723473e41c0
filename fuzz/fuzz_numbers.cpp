// Text to number and number to text: any text, any value, any precision. A
// text is too large exactly when its value is beyond the double range, by the
// C library's long double reading as an independent judge.
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "../tests/support/extreme_numbers.h"
#include "fuzz_input.h"
#include "number_format.h"

namespace {

// The magnitude the C library reads, in long double (range far beyond double's).
long double CMagnitude(const std::string& text) {
  return std::fabs(std::strtold(text.c_str(), nullptr));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::setlocale(LC_NUMERIC, "C");
  for (const std::string& text : orvel::extreme::Overflowing()) {
    bool large = false;
    try {
      orvel::StrToFloat(text);
    } catch (const orvel::ENumberTooLarge&) {
      large = true;
    }
    orvel::fuzz::Require(large);
  }
  for (const std::string& text : orvel::extreme::Underflowing())
    orvel::fuzz::Require(orvel::StrToFloat(text) == 0.0);
  for (const auto& c : orvel::extreme::HugeDigitsInRange())
    orvel::fuzz::Require(std::fabs(orvel::StrToFloat(c.text) - c.value) <= 1e-15 * std::fabs(c.value));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int precision = in.ConsumeIntegralInRange<int>(-2, 20);
  const int digits = in.ConsumeIntegralInRange<int>(-2, 20);
  const double value = orvel::fuzz::AnyDouble(in);
  const std::string text = in.ConsumeRemainingBytesAsString();
  orvel::fuzz::Require(!orvel::FloatToStrF(value, precision, digits).empty());
  orvel::fuzz::Require(!orvel::FloatToStr(value).empty());
  const bool plain = orvel::DecimalSeparator() == "." && text.find('\0') == std::string::npos;
  try {
    const double v = orvel::StrToFloat(text);
    // What the fields accept must print again, and is a finite number.
    orvel::fuzz::Require(std::isfinite(v));
    orvel::fuzz::Require(!orvel::FloatToStrF(v, 7, 3).empty());
    if (plain) orvel::fuzz::Require(CMagnitude(text) <= static_cast<long double>(DBL_MAX) * 1.0000001L);
  } catch (const orvel::ENumberTooLarge&) {
    // Never a number the double range holds called too large.
    if (plain) orvel::fuzz::Require(CMagnitude(text) > static_cast<long double>(DBL_MAX));
  } catch (const std::exception&) {
  }
  try {
    (void)orvel::CStrToFloat(text);
  } catch (const std::exception&) {
  }
  return 0;
}
