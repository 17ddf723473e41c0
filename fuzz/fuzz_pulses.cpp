// The pulse fills for any pick, parameters and bar positions.
#include <array>

#include "fuzz_input.h"
#include "pulses_model.h"

// One choice is carried through the whole input, so each fill sees the sum of the changes made
// before it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  static std::array<std::int32_t, orvel::kPulseChartData> g1, g2;
  orvel::SamplePulseChoice choice;
  orvel::PickPulse(choice, in.ConsumeIntegralInRange<int>(-1, 5));
  // Every pass draws at least the flag below, so the loop ends with the input.
  while (in.remaining_bytes() > 0) {
    if (in.ConsumeBool()) {
      (void)orvel::SetPulseParameter(choice, in.ConsumeIntegralInRange<int>(0, 4),
                                     in.ConsumeIntegralInRange<int>(-1000, 1000));
    } else {
      // Written straight into the fields, past SetPulseParameter, so the fill also meets NaN,
      // infinities and huge values.
      double* fields[] = {&choice.Amplitude, &choice.PulseWidth, &choice.SpectrumWidth,
                          &choice.CarrierOmega, &choice.GaussWidth};
      *fields[in.ConsumeIntegralInRange<int>(0, 4)] = orvel::fuzz::AnyDouble(in);
    }
    (void)orvel::ShowSampleSignal(choice, g1, g2);
  }
  return 0;
}
