#include "dft_model.h"

#include <algorithm>
#include <cmath>

#include "numeric.h"

namespace orvel {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegreesPerRadian = 57.29577951308232;
// Partial sums closer to 0 than this are rounding noise of cancelling terms.
constexpr double kZeroBand = 0.001;

float ZeroIfNoise(float sum) {
  const double v = sum;
  return (v > -kZeroBand && v < kZeroBand) ? 0.0f : sum;
}

// How many lines and samples N stands for: the counters run while below N,
// and never past the ten places of the arrays.
int LineCount(float sampleCount) {
  if (!(static_cast<double>(sampleCount) > 0.0)) return 0;  // also NaN
  int n = 0;
  while (n < kDftMaxSamples && static_cast<double>(n) < static_cast<double>(sampleCount)) ++n;
  return n;
}

}  // namespace

float DftSampleFromPosition(int position) {
  return static_cast<float>(static_cast<double>(position - 100) * 0.1);
}

float DftPhaseDegrees(float re, float im) {
  float phi = 0.0f;
  if (re != 0.0f)
    phi = static_cast<float>(std::atan(static_cast<double>(im) / re) * kDegreesPerRadian);
  if (re == 0.0f) phi = im > 0.0f ? 90.0f : (im < 0.0f ? -90.0f : 0.0f);
  if (re < 0.0f && im != 0.0f) phi = static_cast<float>(static_cast<double>(phi) + 180.0);
  if (re > 0.0f && im < 0.0f) phi = static_cast<float>(static_cast<double>(phi) + 360.0);
  if (re < 0.0f && im == 0.0f) phi = 180.0f;
  if (phi > 180.0f) phi = static_cast<float>(static_cast<double>(phi) - 360.0);
  return phi;
}

void ComputeDftSpectrum(int mode, float sampleCount, const DftArray& samples,
                        DftSpectrum& spectrum) {
  spectrum = DftSpectrum{};
  const int n = LineCount(sampleCount);
  if (n == 0) return;
  const double step = kTwoPi / static_cast<double>(sampleCount);
  const double factor = mode == 2 ? 1.0 : 1.0 / static_cast<double>(sampleCount);
  for (int m = 0; m < n; ++m) {
    float& re = spectrum.CosSums[m];
    float& im = spectrum.SinSums[m];
    for (int k = 0; k < n; ++k) {
      const double theta = step * static_cast<double>(m * k);
      // The series scales each sample first, then adds it in.
      const double f =
          mode == 2 ? static_cast<double>(samples[k]) : factor * static_cast<double>(samples[k]);
      re = ZeroIfNoise(static_cast<float>(static_cast<double>(re) + std::cos(theta) * f));
      im = ZeroIfNoise(static_cast<float>(static_cast<double>(im) + std::sin(theta) * f));
    }
    spectrum.Amplitudes[m] =
        static_cast<float>(std::sqrt(static_cast<double>(re) * re + static_cast<double>(im) * im));
    spectrum.Phases[m] = DftPhaseDegrees(re, im);
  }
}

DftAmplitudeScale DftAmplitudeScaleFor(int mode, float sampleCount, const DftArray& samples,
                                       const DftSpectrum& spectrum) {
  if (mode != 2) return {};
  const int n = LineCount(sampleCount);
  std::int32_t top = 0;
  for (int k = 0; k < n; ++k) top = Trunc(static_cast<double>(top) + samples[k]);
  // The highest line as the chart draws it, and the smallest label that holds it.
  std::int32_t highest = 0;
  for (float a : spectrum.Amplitudes)
    highest = std::max(highest, Trunc(static_cast<double>(a) * 10.0));
  if (top <= 0 || static_cast<std::int64_t>(top) * 10 < highest)
    top = std::max<std::int32_t>(1, (highest + 9) / 10);
  return {static_cast<float>(top), top * 10};
}

void FillDftCharts(const DftArray& samples, const DftSpectrum& spectrum, DftChartData sampleChart,
                   DftChartData amplitudeChart, DftChartData phaseChart) {
  for (int m = 0; m < kDftMaxSamples; ++m) {
    const int i = kDftLineSpacing * m;
    sampleChart[i] = Trunc(static_cast<double>(samples[m]) * 10.0);
    amplitudeChart[i] = Trunc(static_cast<double>(spectrum.Amplitudes[m]) * 10.0);
    phaseChart[i] = Trunc(spectrum.Phases[m]);
  }
}

void ClearDftChart(DftChartData chart) {
  std::fill_n(chart.begin(), kDftClearedEntries, 0);
}

}  // namespace orvel
