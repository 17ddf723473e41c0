#pragma once
// The four sample pulses and their spectra, without any window: the choice
// the chooser makes and the plot window reads, the scroll-bar map of each
// pulse's parameters, and the fill routines that write a time signal and a
// spectrum into two chart buffers.
#include <cstdint>
#include <optional>
#include <span>

namespace orvel {

// Chart buffer layout: curve 1 only, samples 0 to 420, time or frequency 0 at 210.
inline constexpr int kPulseChartData = 1500;
inline constexpr int kPulseSamples = 421;
inline constexpr int kPulseCentre = 210;

using PulseChartData = std::span<std::int32_t, kPulseChartData>;

enum PulseSelection : int {
  kNoPulse = 0,
  kRectangularPulse = 1,
  kRectangularSpectrum = 2,
  kHfPulse = 3,
  kGaussPulse = 4,
};

// What the chooser hands to the plot window. The two windows are created
// apart, so they meet here.
struct SamplePulseChoice {
  int Selection = kNoPulse;  // 0 until the first pick, never cleared afterwards
  double Amplitude = 0;      // A, shown as "U"
  double PulseWidth = 0;     // tau
  double SpectrumWidth = 0;  // omega_m
  double CarrierOmega = 0;   // omega_0 of the HF pulse
  double GaussWidth = 0;     // a
  // A pick the plot window has not set its bars up for yet; a chooser closed
  // without a pick leaves it false.
  bool PickPending = false;
};

// The one choice of the program, kept for as long as it runs.
inline SamplePulseChoice& PulseChoice() {
  static SamplePulseChoice choice;
  return choice;
}

// A double-click on picture `selection` (1 to 4): the selection and the
// pulse's parameters at their pick values. Anything else changes nothing.
void PickPulse(SamplePulseChoice& choice, int selection);

// One scroll bar of a pulse: value = factor * position + offset.
struct PulseBar {
  double SamplePulseChoice::*field;
  double factor;
  double offset;
  int maxPosition;
  const char* unit;  // of the value shown beside the bar; empty for a pure number
};

// The parameter bar 1, 2 or 3 sets for a selection, if it sets one.
std::optional<PulseBar> PulseBarFor(int selection, int bar);

// The value a bar's position stands for, as the window shows it; nothing for
// a bar without a parameter in that selection.
std::optional<double> PulseParameterValue(int selection, int bar, int position);

// Maps a bar position to its parameter, stores it and returns it.
std::optional<double> SetPulseParameter(SamplePulseChoice& choice, int bar, int position);

// What one chart's samples stand for: its full scale, the value of one unit
// of a sample and the abscissa step from one index to the next (index 210
// stands for 0). The axis labels come from the same numbers.
struct PulseAxis {
  std::int32_t FullScale = 0;
  double YPerSample = 1.0;
  double Dx = 1.0;
  float MeritkoX() const { return static_cast<float>(kPulseCentre * Dx); }
  float MeritkoY() const { return static_cast<float>(FullScale * YPerSample); }
};

// What a fill routine gives its two charts.
struct PulseFullScales {
  PulseAxis Graf1;
  PulseAxis Graf2;
};

// What one chart shows for a selection. The texts are UTF-8 literals that
// live for the whole program.
struct PulseChartSettings {
  float MeritkoX = 0;
  float MeritkoY = 0;
  const char* PopisX = "";
  const char* PopisY = "";
  const char* NazevGrafu = "";
  std::int32_t YMaxChange = 0;
  PulseAxis Axis;
};

struct PulseSettings {
  PulseChartSettings Graf1;
  PulseChartSettings Graf2;
};

// The fill routines: they write samples 0 to 420 of curve 1 (and nothing
// else) over what the buffers hold. Sample 210 + k stands for k * Dx; every
// index holds the signal or spectrum at the abscissa it stands for, and the
// time signal and the spectrum of one choice are a Fourier pair.
PulseFullScales FillRectangularPulse(double A, double tau, PulseChartData graf1,
                                     PulseChartData graf2);
PulseFullScales FillRectangularSpectrum(double omegaM, PulseChartData graf1, PulseChartData graf2);
PulseFullScales FillHfPulse(double A, double tau, double omega0, PulseChartData graf1,
                            PulseChartData graf2);
PulseFullScales FillGaussPulse(double A, double a, PulseChartData graf1, PulseChartData graf2);

// The exact value (in the chart's Y units) that sample `index` (0..420) of
// chart 1 or 2 stands for; NaN without a selection.
double PulseTrueValue(const SamplePulseChoice& choice, int chart, int index);

// The whole recomputation after a parameter change: clears samples 0 to 420
// of both charts, fills them for the selection and returns what both charts
// are to show. No selection: the charts stay cleared and nothing is returned.
std::optional<PulseSettings> ShowSampleSignal(const SamplePulseChoice& choice, PulseChartData graf1,
                                              PulseChartData graf2);

}  // namespace orvel
