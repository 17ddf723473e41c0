#include "sampled_model.h"

#include <array>
#include <cmath>

#include "numeric.h"

namespace orvel {
namespace {

// The overview charts hold 388 samples: one sine period fills a 275-pixel chart.
constexpr int kOverviewLength = 388;
// Over the 420 sampled indices one sine period, two rectangle periods, four ramps.
constexpr double kOverviewStep = 6.28 / 388;
constexpr double kSampledStep = 3.14 / 210;

std::int32_t Sine(double x) {
  return Trunc(100.0 * std::sin(x));
}
std::int32_t Cosine(double x) {
  return Trunc(100.0 * std::cos(x));
}

// Built once; the single-precision rounding at every step decides the samples.
const std::array<float, kExpSequenceLast + 1>& ExpTable() {
  static const std::array<float, kExpSequenceLast + 1> table = [] {
    std::array<float, kExpSequenceLast + 1> t{};
    t[0] = 1.0f;
    for (int n = 1; n <= kExpSequenceLast; ++n)
      t[n] = static_cast<float>(static_cast<double>(t[n - 1]) * 1.01);
    return t;
  }();
  return table;
}

std::int32_t ExpSample(int n) {
  return Trunc(ExpTable()[n]);
}

}  // namespace

void ClearDrawnSamples(SampleBuffer data) {
  for (int i = 0; i <= kSampledLastIndex; ++i) data[i] = 0;
}

void WritePeriodicOverview(int signal, SampleBuffer data) {
  for (int q = 0; q < kOverviewLength; ++q) {
    switch (signal) {
      case kSine:
        data[q] = Sine(q * kOverviewStep);
        break;
      case kCosine:
        data[q] = Cosine(q * kOverviewStep);
        break;
      case kRectangle:
        // Two periods of 194 samples: 97 high, 97 low.
        data[q] = (q / 97) % 2 == 0 ? 50 : -50;
        break;
      case kSawtooth:
        data[q] = q % 97;
        break;
      default:
        return;
    }
  }
}

float PeriodFromPosition(int position) {
  return static_cast<float>(position * 0.1 + 0.1);
}

std::int32_t PeriodicStep(int signal, float samplesPerPeriod) {
  std::int32_t d = Trunc(static_cast<double>(421.0f) / static_cast<double>(samplesPerPeriod));
  if (signal == kRectangle) d /= 2;
  if (signal == kSawtooth) d /= 4;
  return d;
}

int PeriodsShown(int signal) {
  switch (signal) {
    case kSine:
    case kCosine:
      return 1;
    case kRectangle:
      return 2;
    case kSawtooth:
      return 4;
    default:
      return 0;
  }
}

PeriodicChartSettings SamplePeriodic(int signal, float signalPeriod, float samplingPeriod,
                                     SampleBuffer data) {
  PeriodicChartSettings s;
  s.SamplesPerPeriod =
      static_cast<float>(static_cast<double>(signalPeriod) / static_cast<double>(samplingPeriod));
  ClearDrawnSamples(data);
  s.Step = PeriodicStep(signal, s.SamplesPerPeriod);
  switch (signal) {
    case kSine:
      WriteEveryStep(data, s.Step, [](int i) { return Sine(i * kSampledStep); });
      s.YMaxChange = 100;
      break;
    case kCosine:
      WriteEveryStep(data, s.Step, [](int i) { return Cosine(i * kSampledStep); });
      s.YMaxChange = 100;
      break;
    case kRectangle:
      WriteEveryStep(data, s.Step,
                     [](int i) { return (i <= 104 || (i >= 211 && i <= 315)) ? 50 : -50; });
      s.YMaxChange = 50;
      break;
    case kSawtooth:
      WriteEveryStep(data, s.Step, [](int i) {
        if (i <= 105) return i;
        if (i <= 210) return i - 105;
        if (i <= 315) return i - 210;
        return i - 315;
      });
      s.YMaxChange = 105;
      break;
    default:
      break;
  }
  s.MeritkoX = static_cast<float>(PeriodsShown(signal) * static_cast<double>(signalPeriod));
  return s;
}

float ExpSequence(int n) {
  if (n < 0) n = 0;
  if (n > kExpSequenceLast) n = kExpSequenceLast;
  return ExpTable()[n];
}

void WriteNonPeriodicOverview(int signal, SampleBuffer data) {
  switch (signal) {
    case kLinearRising:
      for (int q = 0; q < kOverviewLength; ++q) data[q] = q;
      break;
    case kLinearFalling:
      for (int q = 0; q < kOverviewLength; ++q) data[q] = kOverviewLength - 1 - q;
      break;
    case kExpRising:
      data[0] = 1;
      for (int q = 1; q <= kOverviewLength; ++q) data[q] = ExpSample(q);
      break;
    case kExpFalling:
      for (int k = 0; k < kOverviewLength; ++k) data[k] = ExpSample(kOverviewLength - k);
      break;
    default:
      break;
  }
}

float SamplingPeriodFromPosition(int position) {
  return static_cast<float>((position + 1) * 0.1);
}

std::int32_t NonPeriodicStep(float samplingPeriod) {
  return Trunc(static_cast<double>(420.0f) /
               (static_cast<double>(20.0f) / static_cast<double>(samplingPeriod)));
}

std::optional<std::int32_t> SampleNonPeriodic(int signal, float samplingPeriod, SampleBuffer data) {
  ClearDrawnSamples(data);
  const std::int32_t d = NonPeriodicStep(samplingPeriod);
  switch (signal) {
    case kLinearRising:
      WriteEveryStep(data, d, [](int i) { return i; });
      return 0;
    case kLinearFalling:
      WriteEveryStep(data, d, [](int i) { return kSampledLastIndex - i; });
      return 0;
    case kExpRising:
      WriteEveryStep(data, d, [](int j) { return ExpSample(j + 1); });
      return 66;
    case kExpFalling:
      WriteEveryStep(data, d, [](int k) { return ExpSample(kSampledLastIndex + 2 - k); });
      return 66;
    default:
      return std::nullopt;
  }
}

}  // namespace orvel
