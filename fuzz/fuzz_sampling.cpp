// The sampled signals of both sampling windows for any signal and periods,
// and the scroll-bar maps for any position.
#include <array>

#include "fuzz_input.h"
#include "sampled_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  static std::array<std::int32_t, orvel::kSampledBufferSize> buffer;
  const int signal = in.ConsumeIntegralInRange<int>(-1, 7);
  // Bar positions: their ranges and a little beyond.
  const int p1 = in.ConsumeIntegralInRange<int>(-100, 200);
  const int p2 = in.ConsumeIntegralInRange<int>(-100, 200);
  const float T = in.ConsumeBool() ? orvel::PeriodFromPosition(p1) : orvel::fuzz::AnyFloat(in);
  const float Ts = in.ConsumeBool() ? orvel::PeriodFromPosition(p2) : orvel::fuzz::AnyFloat(in);
  orvel::WritePeriodicOverview(signal, buffer);
  (void)orvel::SamplePeriodic(signal, T, Ts, buffer);
  orvel::WriteNonPeriodicOverview(signal, buffer);
  const float ts = in.ConsumeBool() ? orvel::SamplingPeriodFromPosition(p2) : Ts;
  (void)orvel::SampleNonPeriodic(signal, ts, buffer);
  return 0;
}
