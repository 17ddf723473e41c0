// Text to number and number to text: any text, any value, any precision.
#include <string>

#include "fuzz_input.h"
#include "number_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int precision = in.ConsumeIntegralInRange<int>(-2, 20);
  const int digits = in.ConsumeIntegralInRange<int>(-2, 20);
  const double value = orvel::fuzz::AnyDouble(in);
  const std::string text = in.ConsumeRemainingBytesAsString();
  orvel::fuzz::Require(!orvel::FloatToStrF(value, precision, digits).empty());
  orvel::fuzz::Require(!orvel::FloatToStr(value).empty());
  try {
    const double v = orvel::StrToFloat(text);
    // What the fields accept must print again.
    orvel::fuzz::Require(!orvel::FloatToStrF(v, 7, 3).empty());
  } catch (const std::exception&) {
  }
  try {
    (void)orvel::CStrToFloat(text);
  } catch (const std::exception&) {
  }
  return 0;
}
