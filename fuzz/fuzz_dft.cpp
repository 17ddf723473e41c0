// The series and the DFT of any samples and sample count, and their charts.
#include <array>
#include <cmath>

#include "dft_model.h"
#include "fuzz_input.h"

// Nothing checks the results: an input fails only by a crash, an exception or a sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int mode = in.ConsumeIntegralInRange<int>(0, 3);
  // The count stays a float, so fractions, negatives and NaN also reach ComputeDftSpectrum.
  const float count = in.ConsumeBool() ? static_cast<float>(in.ConsumeIntegralInRange<int>(0, 11))
                                       : orvel::fuzz::AnyFloat(in);
  orvel::DftArray samples{};
  // Once the input runs out, ConsumeBool gives false and AnyFloat reads zero bits, so the
  // remaining samples are 0.0.
  for (float& f : samples)
    f = in.ConsumeBool() ? orvel::DftSampleFromPosition(in.ConsumeIntegralInRange<int>(-5, 205))
                         : orvel::fuzz::AnyFloat(in);
  orvel::DftSpectrum spectrum;
  orvel::ComputeDftSpectrum(mode, count, samples, spectrum);
  (void)orvel::DftScaleFor(samples);
  (void)orvel::DftScaleFor(spectrum.Amplitudes);
  // Static, so b and c still hold the previous input's charts when FillDftCharts runs.
  static std::array<std::int32_t, orvel::kDftChartData> a, b, c;
  const int w1 = in.ConsumeIntegralInRange<int>(275, 500), w2 = in.ConsumeIntegralInRange<int>(275, 500);
  orvel::FillDftCharts(samples, spectrum, w1, a, w2, b, c);
  orvel::ClearDftChart(a);
  return 0;
}
