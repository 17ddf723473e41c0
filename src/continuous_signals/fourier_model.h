#pragma once
// Fourier-series approximation of six periodic waveforms: the partial sum of
// the first n terms (curve 1) against the waveform itself, summed from a long
// series (curve 2), as chart samples trunc(100 * value). No Qt here.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace orvel::fourier {

inline constexpr int kChartData = 1500;
inline constexpr int kCurveLength = 500;
inline constexpr int kApproximationBase = 0;
inline constexpr int kReferenceBase = 500;

inline constexpr int kWaveforms = 6;
inline constexpr int kMinTerms = 1;
inline constexpr int kMaxTerms = 1000;

// Grid A (sawtooth, arches): samples 0..419 at x = i / 33.4.
inline constexpr int kGridAPoints = 420;
// Grid B (the odd-harmonic waveforms): x from 0.01 in steps of 0.01 up to
// 4.1 pi, written at index trunc(33.5 x).
inline constexpr int kGridBPoints = 1288;
inline constexpr int kGridBLastIndex = 431;

// The samples of the chart: curve 1 at 0, curve 2 at 500.
using ChartData = std::span<std::int32_t, kChartData>;
using CurveData = std::span<std::int32_t, kCurveLength>;

// Title of the chart for waveform 1..6 (UTF-8), "" for anything else.
const char* WaveformTitle(int selection);
// Number of terms of the reference series: 1999 (waveforms 1, 2) or 2000.
int ReferenceTerms(int selection);
// The vertical scale set when the waveform is chosen: 2.0 for the odd-harmonic
// waveforms, nothing for the other two.
std::optional<float> MeritkoYWhenChosen(int selection);

// The last index the waveform's grid writes: 419 (grid A) or 431 (grid B);
// -1 for a selection outside 1..6.
int GridLastIndex(int selection);

// Fills curve `out` with the partial sum of `terms` terms of the waveform on
// its grid; indices outside the grid are left as they are. Nothing for a
// selection outside 1..6.
void SumSeries(int selection, int terms, CurveData out);

// What the chart's automatic full scale makes of the two curves: the largest
// magnitude of samples 0..420, at least 1.
std::int32_t FullScale(ChartData data);

// The whole computation of one scroll event: the reference into curve 2, the
// approximation by the first n terms (n clamped to 1..1000) into curve 1.
// Returns the vertical scale that labels the chart's top grid line with the
// value the top of the chart really stands for (full scale / 100); nothing
// for a selection outside 1..6.
std::optional<float> ApproximateWaveform(int selection, int n, ChartData data);

// The same computation, with the reference of the last waveform kept: it does
// not depend on n, so moving the bar only sums the n terms again.
class FourierModel {
 public:
  std::optional<float> Approximate(int selection, int n, ChartData data);

 private:
  std::array<std::int32_t, kCurveLength> reference_{};
  int referenceOf_ = 0;
};

}  // namespace orvel::fourier
