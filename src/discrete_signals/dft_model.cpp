#include "dft_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// A sample or an amplitude in whole Data units, rounded, so that 0.7 (which
// single precision stores just below it) is drawn at 0.7.
std::int32_t DataUnits(float value) {
  return Trunc(std::round(static_cast<double>(value) * kDftUnits));
}

template <typename Convert>
void WriteLines(const DftArray& values, int plotWidth, DftChartData chart, Convert convert) {
  for (int m = 0; m < kDftMaxSamples; ++m) chart[DftLineIndex(m, plotWidth)] = convert(values[m]);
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
      im = ZeroIfNoise(static_cast<float>(static_cast<double>(im) - std::sin(theta) * f));
    }
    spectrum.Amplitudes[m] =
        static_cast<float>(std::sqrt(static_cast<double>(re) * re + static_cast<double>(im) * im));
    spectrum.Phases[m] = DftPhaseDegrees(re, im);
  }
}

DftAmplitudeScale DftScaleFor(const DftArray& values) {
  double highest = 0;
  for (const float v : values) highest = std::max(highest, std::fabs(static_cast<double>(v)));
  // No line reaches above the top: the round scale holds the largest one.
  const double top = NiceCeiling(highest > 0 ? highest : 1.0);
  return {static_cast<float>(top), Trunc(std::round(top * kDftUnits))};
}

int DftLineIndex(int m, int plotWidth) {
  return Trunc(std::round(static_cast<double>(m) * plotWidth / kDftAxis));
}

double DftLineValueAt(const DftArray& values, int plotWidth, int index) {
  for (int m = 0; m < kDftMaxSamples; ++m)
    if (DftLineIndex(m, plotWidth) == index) return values[m];
  return std::numeric_limits<double>::quiet_NaN();
}

void FillDftCharts(const DftArray& samples, const DftSpectrum& spectrum, int samplePlotWidth,
                   DftChartData sampleChart, int spectrumPlotWidth, DftChartData amplitudeChart,
                   DftChartData phaseChart) {
  WriteLines(samples, samplePlotWidth, sampleChart, DataUnits);
  WriteLines(spectrum.Amplitudes, spectrumPlotWidth, amplitudeChart, DataUnits);
  WriteLines(spectrum.Phases, spectrumPlotWidth, phaseChart,
             [](float degrees) { return Trunc(degrees); });
}

void ClearDftChart(DftChartData chart) {
  std::fill_n(chart.begin(), kDftClearedEntries, 0);
}

}  // namespace orvel
