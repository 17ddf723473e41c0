#pragma once
// Reading fuzz input as the numbers a model takes: mostly values of the sizes
// the windows use, sometimes any bit pattern (NaN, infinities, denormals).
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace orvel::fuzz {

inline float AnyFloat(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>());
    case 1: return in.ConsumeFloatingPointInRange<float>(-1e6f, 1e6f);
    case 2: return static_cast<float>(in.ConsumeIntegralInRange<int>(-1000, 1000)) * 0.001f;
    default: return static_cast<float>(in.ConsumeIntegralInRange<int>(-10000, 10000)) * 0.1f;
  }
}

inline double AnyDouble(FuzzedDataProvider& in) {
  if (in.ConsumeBool()) return std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
  return AnyFloat(in);
}

// A finding that is not a sanitizer report: the fuzzer keeps the input.
inline void Require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace orvel::fuzz
