#pragma once
// Fourier-series approximation of six periodic waveforms: the partial sum of
// the first n terms (curve 1) against the waveform itself, summed from a long
// series (curve 2), as chart samples round(1000 * value). No Qt here.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvel::fourier {

inline constexpr int kChartData = 1500;
inline constexpr int kCurveLength = 500;
inline constexpr int kApproximationBase = 0;
inline constexpr int kReferenceBase = 500;

inline constexpr int kWaveforms = 6;
inline constexpr int kMinTerms = 1;
inline constexpr int kMaxTerms = 1000;

// Grid A (sawtooth, arches): samples 0..420 at x = i / 33.4.
inline constexpr int kGridAPoints = 421;
// Grid B (the odd-harmonic waveforms): x from 0.01 in steps of 0.01 up to
// 4.1 pi, written at index trunc(33.5 x); about three x share an index and
// the last one written stays.
inline constexpr int kGridBPoints = 1288;
inline constexpr int kGridBLastIndex = 431;

// A chart sample is round(1000 * value): on the 409-pixel chart one unit is
// about a tenth of a pixel.
inline constexpr double kSamplesPerUnit = 1000.0;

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

// The last index the waveform's grid writes: 420 (grid A) or 431 (grid B);
// -1 for a selection outside 1..6.
int GridLastIndex(int selection);
// The x that index i stands for is i times this: 1/33.4 (grid A); on grid B
// index i holds the last x of [i/33.5, (i+1)/33.5). 0 outside 1..6.
double GridStep(int selection);

// What the chart's automatic full scale makes of the two curves: the largest
// magnitude of samples 0..420, at least 1.
std::int32_t FullScale(ChartData data);

// The partial sums of one waveform, kept so that moving the bar costs no
// term at all: summing the reference series visits every partial sum of
// 1..1000 terms on the way, each formed in the order a fresh sum would form
// it, so the kept values are the very numbers a fresh computation gives.
class FourierModel {
 public:
  // Both curves for n terms (clamped to 1..1000): the approximation into
  // curve 1, the reference into curve 2, on the waveform's grid (other indices
  // stay as they are). False, writing nothing, for a selection outside 1..6.
  // Whatever of the waveform's sums is not summed yet is summed first; then
  // this only copies.
  bool Approximate(int selection, int n, ChartData data);

  // Keeps the sums of `selection` from now on (those of another waveform are
  // let go) without summing anything yet; nothing for one outside 1..6 or
  // the waveform already kept.
  void Prepare(int selection);
  // Sums up to `terms` more terms of the kept waveform's series, so that the
  // work can be spread over idle moments. True once every term is summed.
  bool SumSome(int terms);
  bool Summed() const;

  // The value (not yet scaled and truncated) behind the samples of the last
  // Approximate: curve 0 the approximation, 1 the reference, at index
  // 0..GridLastIndex; NaN for anything else or before any computation.
  double Value(int curve, int index) const;

  // The waveform whose sums are kept (0: none) and the terms last shown.
  int KeptSelection() const { return selection_; }
  int Terms() const { return terms_; }

  // Lets go of the kept sums (about 1.7 MB).
  void Forget();

 private:
  int selection_ = 0;
  int terms_ = 0;
  int points_ = 0;
  // The next term to add, the running sums and the abscissae while summing.
  int nextTerm_ = 1;
  std::vector<float> sums_;
  std::vector<double> x_;
  // values_[(k - 1) * points_ + i]: the value at index i after k terms.
  std::vector<float> values_;
  std::vector<float> reference_;
};

// One computation from scratch, as a scroll event with no kept sums does it.
// Returns the scale that labels the chart's top grid line (full scale / 1000);
// nothing for a selection outside 1..6.
std::optional<float> ApproximateWaveform(int selection, int n, ChartData data);

}  // namespace orvel::fourier
