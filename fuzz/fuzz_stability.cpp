// Both stability tests on any coefficients of any degree: no undefined
// behaviour, and the listing holds finite numbers only.
#include <cmath>

#include "fuzz_input.h"
#include "stability_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int n = in.ConsumeIntegralInRange<int>(-1, 11);
  orvel::StabilityCoefficients a{};
  for (float& c : a) c = orvel::fuzz::AnyFloat(in);
  const bool finite = [&] {
    for (float c : a)
      if (!std::isfinite(c)) return false;
    return true;
  }();
  for (const auto& result : {orvel::RouthSchurTest(a, n), orvel::JuryTest(a, n)}) {
    if (!finite) continue;
    for (const auto& row : result.Rows)
      for (float v : row) orvel::fuzz::Require(std::isfinite(v));
  }
  return 0;
}
