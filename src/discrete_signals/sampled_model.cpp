/*
 * Computes the signals of the sampling windows and turns them into integer chart data. The
 * sampling functions hand a step per index and a value function to WriteStems, which clears the
 * buffer through NoStems, gets its loop bound from StemCountWithin, places each stem with
 * NearestIndex and scales it with ToUnits. Periodic signals are evaluated by phase, non-periodic
 * ones by seconds. No state is kept between calls: results go into the caller's buffer and the
 * returned SampledStems.
 */
#include "sampled_model.h"

#include <algorithm>
#include <cmath>

#include "numeric.h"

namespace orvel {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// Periods come from single-precision values: a phase this close to a half
// period is that half period (a jump of the rectangle or the sawtooth).
constexpr double kPhaseNoise = 1e-6;
// No bar gives more stems than indices; a degenerate period must not loop for long.
constexpr int kMostStems = 10 * (kSampledLastIndex + 1);

// x, or the nearest multiple of one half where x lies within noise of it.
double SnapToHalf(double x) {
  const double halves = std::round(2.0 * x);
  // The tolerance grows with the phase, because the error of a quotient grows with its size.
  const bool near = std::abs(2.0 * x - halves) <= kPhaseNoise * std::max(1.0, std::abs(2.0 * x));
  return near ? halves / 2.0 : x;
}

// The fraction of a period, a phase within noise of a half period taken as it.
double PeriodFraction(double phase) {
  // Snapping must come before the floor: with T = 5.3 and Ts = 0.1 as floats, k = 53 gives a phase
  // of about 0.99999998, and the sawtooth would show nearly 1 instead of falling to 0.
  const double p = SnapToHalf(phase);
  return p - std::floor(p);
}

// 1.01 to the power of the index the time t stands for (21 indices a second).
double GrowthAt(double t) {
  return std::pow(1.01, t * (kSampledLastIndex / kNonPeriodicSpan));
}

}  // namespace

SampledStems NoStems(SampleBuffer data) {
  ClearDrawnSamples(data);
  SampledStems none;
  // NaN marks an index as free, and WriteStems relies on it to count an index once when several
  // stems land there.
  none.Value.fill(std::numeric_limits<double>::quiet_NaN());
  none.Time.fill(std::numeric_limits<double>::quiet_NaN());
  return none;
}

void ClearDrawnSamples(SampleBuffer data) {
  for (int i = 0; i <= kSampledLastIndex; ++i) data[i] = 0;
}

std::int32_t ToUnits(double value, double unitsPerValue) {
  return Trunc(std::round(value * unitsPerValue));
}

int StemCountWithin(double span, double samplingPeriod) {
  // The negated comparisons also catch NaN, so the division below always has a positive divisor.
  if (!(samplingPeriod > 0.0) || !(span >= 0.0)) return 1;
  // For a span of 5 s and Ts = 0.1f the quotient is about 49.9999993; the factor lifts it past 50,
  // so the stem at the very end is kept and the count is 51.
  const double last = std::floor(span / samplingPeriod * (1.0 + kPhaseNoise));
  // The limit is applied before the cast, since a huge quotient would not fit an int.
  return static_cast<int>(std::min<double>(last, kMostStems - 1)) + 1;
}

int NearestIndex(double t, double secondsPerIndex) {
  if (!(secondsPerIndex > 0.0)) return 0;
  // At 1/21 s per index, t = 0.5 s falls at 10.5 and goes to index 11.
  return Trunc(std::floor(SnapToHalf(t / secondsPerIndex) + 0.5));
}

// ---- Periodic signals ----

double PeriodicValue(int signal, double phase) {
  const double f = PeriodFraction(phase);
  switch (signal) {
    case kSine:
      return std::sin(kTwoPi * f);
    case kCosine:
      return std::cos(kTwoPi * f);
    case kRectangle:
      return f < 0.5 ? 1.0 : -1.0;
    case kSawtooth:
      return f;
    default:
      return std::numeric_limits<double>::quiet_NaN();
  }
}

// Zero doubles as the mark of an unknown signal, so a new signal needs a case both here and in
// PeriodicValue.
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

double PeriodicOverviewValue(int signal, int index) {
  return PeriodicValue(signal, static_cast<double>(PeriodsShown(signal)) * index /
                                   kSampledLastIndex);
}

void WritePeriodicOverview(int signal, SampleBuffer data) {
  if (PeriodsShown(signal) == 0) return;
  for (int i = 0; i <= kSampledLastIndex; ++i)
    data[i] = ToUnits(PeriodicOverviewValue(signal, i), kPeriodicUnits);
}

float PeriodFromPosition(int position) {
  return static_cast<float>(position * 0.1 + 0.1);
}

SampledStems SamplePeriodic(int signal, float signalPeriod, float samplingPeriod,
                            SampleBuffer data) {
  const double t = signalPeriod;
  const double ts = samplingPeriod;
  const int periods = PeriodsShown(signal);
  if (periods == 0 || !(t > 0.0)) {
    return NoStems(data);
  }
  SampledStems s = WriteStems(data, periods * t / kSampledLastIndex, ts, kPeriodicUnits,
                              [&](int k, double) { return PeriodicValue(signal, k * ts / t); });
  // The scale is fixed because sparse stems can miss the peaks.
  s.YMaxChange = static_cast<std::int32_t>(kPeriodicUnits);
  return s;
}

// ---- Non-periodic signals ----

double NonPeriodicValue(int signal, double t) {
  const double top = 10.0;
  switch (signal) {
    case kLinearRising:
      return top * t / kNonPeriodicSpan;
    case kLinearFalling:
      return top * (1.0 - t / kNonPeriodicSpan);
    case kExpRising:
      return top * GrowthAt(t) / GrowthAt(kNonPeriodicSpan);
    case kExpFalling:
      return top / GrowthAt(t);
    default:
      return std::numeric_limits<double>::quiet_NaN();
  }
}

double NonPeriodicOverviewValue(int signal, int index) {
  return NonPeriodicValue(signal, index * kNonPeriodicSpan / kSampledLastIndex);
}

void WriteNonPeriodicOverview(int signal, SampleBuffer data) {
  if (std::isnan(NonPeriodicValue(signal, 0.0))) return;
  for (int i = 0; i <= kSampledLastIndex; ++i)
    data[i] = ToUnits(NonPeriodicOverviewValue(signal, i), kNonPeriodicUnits);
}

float SamplingPeriodFromPosition(int position) {
  return static_cast<float>((position + 1) * 0.1);
}

SampledStems SampleNonPeriodic(int signal, float samplingPeriod, SampleBuffer data) {
  if (std::isnan(NonPeriodicValue(signal, 0.0))) {
    return NoStems(data);
  }
  SampledStems s =
      WriteStems(data, kNonPeriodicSpan / kSampledLastIndex, samplingPeriod, kNonPeriodicUnits,
                 [signal](int, double t) { return NonPeriodicValue(signal, t); });
  if (signal == kExpRising || signal == kExpFalling)
    s.YMaxChange = static_cast<std::int32_t>(10.0 * kNonPeriodicUnits);
  else
    s.YMaxChange = 0;
  return s;
}

}  // namespace orvel
