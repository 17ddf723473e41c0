#pragma once
// The sample signals of the two sampling windows, without any window: the four
// overview signals of each window, the scroll-bar maps of the periods and the
// sampled sequence written as stems into curve 1 of a chart buffer. Nothing
// here allocates; every sequence goes straight into the caller's buffer.
#include <cstdint>
#include <optional>
#include <span>

namespace orvel {

// A chart's whole buffer (three curves of 500) and the part of curve 1 that is drawn.
inline constexpr int kSampledBufferSize = 1500;
inline constexpr int kSampledLastIndex = 420;
using SampleBuffer = std::span<std::int32_t, kSampledBufferSize>;

// Zeroes the drawn part of curve 1 (indices 0..420).
void ClearDrawnSamples(SampleBuffer data);

// The sampling step: a sample is written at every index 1..420 that is a
// multiple of `step`; index 0 never. A step below 1 (which no scroll-bar
// position gives) samples every index rather than dividing by zero.
template <typename Value>
void WriteEveryStep(SampleBuffer data, std::int32_t step, Value value) {
  if (step < 1) step = 1;
  for (std::int32_t i = step; i <= kSampledLastIndex; i += step) data[i] = value(i);
}

// ---- Periodic signals (the window of periodic signals) ----

// The chosen periodic signal; the numbers are those of its overview chart.
enum PeriodicSignal : int {
  kNoPeriodic = 0,
  kSine = 1,
  kCosine = 2,
  kRectangle = 5,
  kSawtooth = 6
};

// Samples 0..387 of the overview chart of `signal` (one period of the sine and
// cosine, two of the rectangle, four ramps of the sawtooth); 388..420 are left
// as they are. An unknown signal writes nothing.
void WritePeriodicOverview(int signal, SampleBuffer data);

// Both period bars: position * 0.1 + 0.1 seconds (0.1 .. 10.0).
float PeriodFromPosition(int position);

// What the sampled periodic signal hands to its chart besides the samples.
struct PeriodicChartSettings {
  std::optional<std::int32_t> YMaxChange;  // none for an unknown signal
  float MeritkoX = 0.0f;                   // the time the X axis spans, in seconds
  float SamplesPerPeriod = 0.0f;           // c = T / Ts
  std::int32_t Step = 0;                   // d: the index spacing of the stems
};

// The sampling step of a signal for c samples per period: trunc(421 / c),
// halved for the rectangle and quartered for the sawtooth (they draw two and
// four periods over the 420 samples).
std::int32_t PeriodicStep(int signal, float samplesPerPeriod);

// Signal periods over the 420 sampled indices: 1 for the sine and cosine, 2
// for the rectangle, 4 for the sawtooth (0 for an unknown signal).
int PeriodsShown(int signal);

// Clears curve 1 and writes the sampled signal for the period T and the
// sampling period Ts (both in seconds). The X axis is labelled with the time
// it spans, PeriodsShown * T, so that the stems stand Ts apart on it.
PeriodicChartSettings SamplePeriodic(int signal, float signalPeriod, float samplingPeriod,
                                     SampleBuffer data);

// ---- Non-periodic signals (the window of non-periodic signals) ----

enum NonPeriodicSignal : int {
  kNoNonPeriodic = 0,
  kLinearRising = 1,
  kLinearFalling = 2,
  kExpRising = 3,
  kExpFalling = 4
};

// p(n) for n = 0..421: p(0) = 1 and each further value the one before times
// 1.01, rounded to single precision at every step.
float ExpSequence(int n);
inline constexpr int kExpSequenceLast = 421;

// The overview samples of `signal` (0..387, the rising exponential 0..388).
void WriteNonPeriodicOverview(int signal, SampleBuffer data);

// The sampling bar: (position + 1) * 0.1 seconds (0.1 .. 10.0).
float SamplingPeriodFromPosition(int position);

// The stem spacing for the sampling period Ts: the X axis spans 20 s over 420
// samples, so d = trunc(420 / (20 / Ts)) = trunc(21 * Ts).
std::int32_t NonPeriodicStep(float samplingPeriod);

// Clears curve 1 and writes the sampled signal; returns the chart's new
// YMaxChange (0 automatic for the lines, 66 for the exponentials), or nothing
// for an unknown signal, which leaves it as it was.
std::optional<std::int32_t> SampleNonPeriodic(int signal, float samplingPeriod, SampleBuffer data);

}  // namespace orvel
