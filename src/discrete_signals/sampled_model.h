#pragma once
// The sample signals of the two sampling windows, without any window: the four
// overview signals of each window, the scroll-bar maps of the periods and the
// sampled sequence written as stems into curve 1 of a chart buffer. Nothing
// here allocates; every sequence goes straight into the caller's buffer.
//
// Every index 0..420 of a chart stands for a time (x0 = 0, a fixed step per
// index), and every stored sample is the signal's value times a fixed number
// of Data units, so that the charts' labels can be computed from the same
// numbers the samples come from.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

namespace orvel {

// A chart's whole buffer (three curves of 500) and the part of curve 1 that is drawn.
inline constexpr int kSampledBufferSize = 1500;
inline constexpr int kSampledLastIndex = 420;
using SampleBuffer = std::span<std::int32_t, kSampledBufferSize>;

// Zeroes the drawn part of curve 1 (indices 0..420).
void ClearDrawnSamples(SampleBuffer data);

// What a sampling writes besides the samples: where the stems stand and what
// they stand for.
struct SampledStems {
  // The signal's value (in its own units) at the time of the stem that stands
  // at each index; NaN where no stem stands.
  std::array<double, kSampledLastIndex + 1> Value{};
  // The sampling time k · Ts of that stem, in seconds; NaN where none stands.
  std::array<double, kSampledLastIndex + 1> Time{};
  int Count = 0;
  // The time that one index stands for, in seconds.
  double SecondsPerIndex = 0.0;
  // The chart's full scale in Data units, 0 automatic; none for an unknown
  // signal, which leaves the chart's as it was.
  std::optional<std::int32_t> YMaxChange;
};

// Puts stem k = 0, 1, ... at the index nearest to k * Ts, while k * Ts lies
// inside the span (420 indices of `secondsPerIndex`), with value(k, k * Ts)
// times `unitsPerValue` rounded to whole Data units. Clears curve 1 first.
// A sampling period that is not positive writes the stem at 0 only.
template <typename Signal>
SampledStems WriteStems(SampleBuffer data, double secondsPerIndex, double samplingPeriod,
                        double unitsPerValue, Signal value);

// ---- Periodic signals (the window of periodic signals) ----

// The chosen periodic signal; the numbers are those of its overview chart.
enum PeriodicSignal : int {
  kNoPeriodic = 0,
  kSine = 1,
  kCosine = 2,
  kRectangle = 5,
  kSawtooth = 6
};

// Data units per unit of a periodic signal (amplitude 1, so full scale 1000).
inline constexpr double kPeriodicUnits = 1000.0;

// The value of a periodic signal `phase` periods after t = 0 (amplitude 1):
// sin and cos of 2*pi*phase, the rectangle +1 on the first half of each period
// and -1 on the second, the sawtooth rising from 0 to 1 over each period. At a
// jump the value just after it. Phases within single-precision noise of a
// half period count as that half period. An unknown signal gives NaN.
double PeriodicValue(int signal, double phase);

// Signal periods over the 420 indices: 1 for the sine and cosine, 2 for the
// rectangle, 4 for the sawtooth (0 for an unknown signal).
int PeriodsShown(int signal);

// The overview charts span these periods over 0..420 on an axis of 2*pi
// (index i stands for 2*pi*i/420).
inline constexpr double kOverviewAxis = 6.283185307179586;
double PeriodicOverviewValue(int signal, int index);
// Writes every index 0..420 of the overview chart of `signal` (in
// kPeriodicUnits); an unknown signal writes nothing.
void WritePeriodicOverview(int signal, SampleBuffer data);

// Both period bars: position * 0.1 + 0.1 seconds (0.1 .. 10.0).
float PeriodFromPosition(int position);

// Clears curve 1 and samples `signal` of period T every Ts seconds (both in
// seconds) over PeriodsShown(signal) * T, fixed full scale of amplitude 1.
SampledStems SamplePeriodic(int signal, float signalPeriod, float samplingPeriod,
                            SampleBuffer data);

// ---- Non-periodic signals (the window of non-periodic signals) ----

enum NonPeriodicSignal : int {
  kNoNonPeriodic = 0,
  kLinearRising = 1,
  kLinearFalling = 2,
  kExpRising = 3,
  kExpFalling = 4
};

// The time axis of every chart of the window: 20 s over the 420 indices.
inline constexpr double kNonPeriodicSpan = 20.0;
// Data units per unit of a non-periodic signal (top value 10, so 1000).
inline constexpr double kNonPeriodicUnits = 100.0;

// The value at time t (seconds, 0..20): the lines rise from 0 to 10 and fall
// from 10 to 0; the exponentials grow by 1.01 every 1/21 s, rising to 10 at
// 20 s and falling from 10 at 0 s. NaN for an unknown signal.
double NonPeriodicValue(int signal, double t);

// Index i of the overview charts stands for i * 20 / 420 seconds.
double NonPeriodicOverviewValue(int signal, int index);
// Writes every index 0..420 of the overview chart of `signal` (in
// kNonPeriodicUnits); an unknown signal writes nothing.
void WriteNonPeriodicOverview(int signal, SampleBuffer data);

// The sampling bar: (position + 1) * 0.1 seconds (0.1 .. 10.0).
float SamplingPeriodFromPosition(int position);

// Clears curve 1 and samples `signal` every Ts seconds over the 20 s: the
// lines with an automatic full scale, the exponentials with a fixed one of
// 10. An unknown signal only clears (no full scale).
SampledStems SampleNonPeriodic(int signal, float samplingPeriod, SampleBuffer data);

// Clears curve 1: no stem, no full scale.
SampledStems NoStems(SampleBuffer data);

// ---- implementation of the template ----

// Whole Data units of a value (rounded, saturating, NaN as 0).
std::int32_t ToUnits(double value, double unitsPerValue);
// The stems' count within a span: 1 + the largest k with k * Ts inside it,
// allowing the single-precision noise of the two periods.
int StemCountWithin(double span, double samplingPeriod);
// The index nearest to time t; a time half way between two indices (within
// single-precision noise) takes the later one, so equal times a period apart
// land equally.
int NearestIndex(double t, double secondsPerIndex);

template <typename Signal>
SampledStems WriteStems(SampleBuffer data, double secondsPerIndex, double samplingPeriod,
                        double unitsPerValue, Signal value) {
  SampledStems s = NoStems(data);
  s.SecondsPerIndex = secondsPerIndex;
  const int count = StemCountWithin(secondsPerIndex * kSampledLastIndex, samplingPeriod);
  for (int k = 0; k < count; ++k) {
    const double t = k * samplingPeriod;
    const int i = NearestIndex(t, secondsPerIndex);
    if (i < 0 || i > kSampledLastIndex) continue;
    const double v = value(k, t);
    if (std::isnan(s.Value[i])) ++s.Count;
    s.Value[i] = v;
    s.Time[i] = t;
    data[i] = ToUnits(v, unitsPerValue);
  }
  return s;
}

}  // namespace orvel
