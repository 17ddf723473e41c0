#pragma once
// The three first-order difference-equation models of TForm4, without any
// window: savings with yearly interest (Mode 1), a population with birth and
// death coefficients and immigration (Mode 2) and a warehouse stock (Mode 3).
// Scroll positions map to the parameters, K steps give the result, 51 steps
// give the chart.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "chart_units.h"

namespace orvel {

inline constexpr int kDifferenceBars = 5;
// Steps shown in the chart and the distance of their stems in curve 1.
inline constexpr int kDifferenceChartSteps = 51;
inline constexpr int kDifferenceChartStride = 7;
inline constexpr int kDifferenceChartData = 1500;
inline constexpr int kDifferenceCurveSamples = 421;

using DifferenceChartData = std::span<std::int32_t, kDifferenceChartData>;

// One parameter set shared by the three modes; each mode reads what it needs.
struct DifferenceParameters {
  std::int32_t InitialState = 0;  // y(0)
  float InputPerStep = 0.0f;      // u
  float InterestPercent = 1.0f;   // P
  float BirthCoefficient = 0.0f;  // b
  float DeathCoefficient = 0.0f;  // d
  float OutputPerStep = 0.0f;     // v
  std::int32_t StepCount = 1;     // K

  void Reset() { *this = DifferenceParameters{}; }
  bool operator==(const DifferenceParameters&) const = default;
};

// The maximum "Počítat" gives a bar (1 to 5) in a mode (1 to 3); 0 for a bar
// the mode does not use.
int DifferenceBarMaximum(int mode, int bar);
// How many bars a mode shows: 5 in Mode 2, 4 otherwise.
int DifferenceBarCount(int mode);

// The value a bar's position gives its parameter, as the settings column
// shows it; nothing for a bar the mode does not use.
std::optional<double> DifferenceParameterValue(int mode, int bar, int position);
// The unit of that value (in Czech, translated by the window; "" for a pure
// number): "Kč", "%", "ks", "roky", "týdny".
const char* DifferenceParameterUnit(int mode, int bar);

// Sets the parameter of a bar from its position; false (nothing changed)
// for a bar the mode does not use.
bool SetDifferenceParameter(DifferenceParameters& params, int mode, int bar, int position);

// The value of a bar's parameter as the settings column shows it, with its
// unit ("100 [Kč]", "0.05", "1.0 [%]"); empty for a bar the mode does not use.
std::string DifferenceValueText(const DifferenceParameters& params, int mode, int bar);
// The unit the value texts of `mode` end with (" [Kč]"; empty for none).
const char* DifferenceUnit(int mode);

// One step of the recurrence: y(k) to y(k+1). The warehouse's production
// reaches the stock two weeks late, u(k-2), and nothing was produced before
// week 0. An unknown mode keeps y.
double DifferenceStep(int mode, const DifferenceParameters& params, int k, double y);

// y(steps), starting from y(0).
double DifferenceStateAfter(int mode, const DifferenceParameters& params, int steps);

// What one computation hands to the window.
struct DifferenceRun {
  double Result = 0.0;  // y(K)
  // y(0)..y(50), the states the chart shows.
  std::array<double, kDifferenceChartSteps> Values{};
  // Curve-1 samples of the values, in whole numbers of SampleUnit.
  std::array<std::int32_t, kDifferenceChartSteps> Samples{};
  double SampleUnit = 1.0;
  // The value of the chart's top line: the round full scale over the
  // largest sample (1 when all are 0) times the unit.
  float MeritkoY = 0.0f;
  // That full scale in samples, for the chart's YMaxChange (0 when all are 0).
  std::int32_t YMaxChange = 0;
};

DifferenceRun ComputeDifferenceRun(int mode, const DifferenceParameters& params);

// Writes the samples of a run into curve 1 at the indices 7 n.
void WriteDifferenceCurve(const DifferenceRun& run, DifferenceChartData data);
// What the chart's samples of a run stand for: y(n) at index 7 n, the
// abscissa of index i is i / 7 steps. No run: nothing declared (an empty chart).
graf::ChartUnits DifferenceChartUnits(const DifferenceRun* run);
// The label of the X axis's right end for a stem chart of snapped width W:
// the abscissa of index W - 80.
float DifferenceMeritkoX(int snappedWidth);
// Curve-1 entries 0..420 back to 0.
void ClearDifferenceCurve(DifferenceChartData data);

// The sentence under the legend: "V 5. roce je výsledný stav našeho účtu: 1010 [Kč]".
std::string DifferenceResultLine(int mode, int steps, double result);

}  // namespace orvel
