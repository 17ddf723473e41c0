#pragma once
// The discrete Fourier series (Mode 1) and the DFT (Mode 2) of at most ten
// samples, without any window: the sample value of a scroll position, the
// spectrum, the amplitude chart's scale and the chart values the window draws.
// Everything lives in fixed arrays; nothing is allocated.
#include <array>
#include <cstdint>
#include <span>

namespace orvel {

inline constexpr int kDftMaxSamples = 10;
// The X axis of every chart spans ten lines: line m stands at the index
// nearest to m tenths of the plot width (stems stand at x = 40 + index).
inline constexpr float kDftAxis = 10.0f;
// The chart buffer, and the part of curve 1 that clearing a chart zeroes.
inline constexpr int kDftChartData = 1500;
inline constexpr int kDftClearedEntries = 416;
// Data units per unit of a sample or an amplitude (ten-thousandths, so that a
// line stays within a pixel of its value on the smallest full scale, 0.01);
// phases are whole degrees.
inline constexpr double kDftUnits = 10000.0;
// The design scale of the amplitude chart (and of the sample chart): 10.
inline constexpr float kDftDesignMeritkoY = 10.0f;
inline constexpr std::int32_t kDftDesignYMaxChange = 100000;

using DftArray = std::array<float, kDftMaxSamples>;
using DftChartData = std::span<std::int32_t, kDftChartData>;

// f = (position - 100) * 0.1: positions 0..200 give -10.0..+10.0.
float DftSampleFromPosition(int position);
// N is the position of its bar: 0..10 samples.
inline float DftSampleCountFromPosition(int position) { return static_cast<float>(position); }

struct DftSpectrum {
  DftArray CosSums{};     // Re(m)
  DftArray SinSums{};     // Im(m)
  DftArray Amplitudes{};  // |c(m)| or |X(m)|
  DftArray Phases{};      // degrees, in (-180, +180]
};

// The angle of re + j*im in degrees, in (-180, +180]; 0 for the origin.
float DftPhaseDegrees(float re, float im);

// Mode 2: X(m) = sum f(k) e^(-j 2 pi m k / N); any other mode the series
// c(m) = X(m) / N. Lines from N on are 0. N outside 1..10 gives all zeros.
void ComputeDftSpectrum(int mode, float sampleCount, const DftArray& samples,
                        DftSpectrum& spectrum);

struct DftAmplitudeScale {
  float MeritkoY = kDftDesignMeritkoY;
  std::int32_t YMaxChange = kDftDesignYMaxChange;
};

// A chart's scale fitted to its lines: MeritkoY the value at the top, the
// smallest round full scale (1, 2, 2.5, 5 times a power of ten) that holds
// the highest line, 1 where every line is 0; YMaxChange the same in Data
// units. Used for the samples and, in both modes, for the amplitudes.
DftAmplitudeScale DftScaleFor(const DftArray& values);

// The index of line m (0..9) in a chart whose plot is `plotWidth` pixels wide
// (its width less 80).
int DftLineIndex(int m, int plotWidth);
// values[m] where line m stands, NaN at every other index.
double DftLineValueAt(const DftArray& values, int plotWidth, int index);

// Writes curve 1 of the three charts at their ten line indices: the samples
// and the amplitudes in hundredths (rounded), the phases in whole degrees
// (truncated toward zero). The two spectra share one width.
void FillDftCharts(const DftArray& samples, const DftSpectrum& spectrum, int samplePlotWidth,
                   DftChartData sampleChart, int spectrumPlotWidth, DftChartData amplitudeChart,
                   DftChartData phaseChart);

// Zeroes entries 0..415 of curve 1.
void ClearDftChart(DftChartData chart);

}  // namespace orvel
