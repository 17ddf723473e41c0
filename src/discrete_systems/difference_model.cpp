/*
 * Turns scroll positions into model parameters, iterates the chosen recurrence and packs the
 * states as integer stems for the chart. Two tables indexed by mode - 1 and bar - 1 decide which
 * parameter a bar sets and how far it goes; ParamOf guards the first, and the conversions, units
 * and texts go through it. A position becomes a value in DifferenceParameterValue, is stored by
 * SetDifferenceParameter and is then read by DifferenceStep. ComputeDifferenceRun collects the
 * states, after which WriteDifferenceCurve and DifferenceChartUnits place and describe them at the
 * same curve indices. Nothing is kept between calls: the caller owns the parameters, the run and
 * the chart data.
 */
#include "difference_model.h"

#include "translation_marks.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "number_format.h"
#include "numeric.h"
#include "stem_units.h"

namespace orvel {
namespace {

// The parameter each bar sets, by mode (rows) and bar (columns).
enum class Param { None, InitialState, Input, Interest, Birth, Death, Output, Steps };

// The same parameter can sit on different bars: Input is bar 2 in modes 1 and 3 but bar 4 in mode
// 2. The columns must stay in step with kMaximum and with the label and key tables of the window.
constexpr Param kParamOf[3][kDifferenceBars] = {
    {Param::InitialState, Param::Input, Param::Interest, Param::Steps, Param::None},
    {Param::InitialState, Param::Birth, Param::Death, Param::Input, Param::Steps},
    {Param::InitialState, Param::Input, Param::Output, Param::Steps, Param::None},
};

// These are positions, not values. The 49 of a Steps bar gives K = 50, the last state the chart
// holds, and the 70 of the interest bar gives 0.1 * 70 + 1 = 8 %.
constexpr int kMaximum[3][kDifferenceBars] = {
    {100, 100, 70, 49, 0},
    {100, 10, 10, 100, 49},
    {1000, 100, 100, 49, 0},
};

// Units of the three modes, appended to money and piece counts.
constexpr const char* kUnit[3] = {QT_TRANSLATE_NOOP("orvel::TForm4", " [Kč]"), "",
                                  QT_TRANSLATE_NOOP("orvel::TForm4", " [ks]")};
// The same units as a reader names them; the population counts people and
// shows no unit.
constexpr const char* kBareUnit[3] = {QT_TRANSLATE_NOOP("orvel::TForm4", "Kč"), "",
                                      QT_TRANSLATE_NOOP("orvel::TForm4", "ks")};

bool ValidMode(int mode) {
  return mode >= 1 && mode <= 3;
}
bool ValidBar(int bar) {
  return bar >= 1 && bar <= kDifferenceBars;
}

// A result other than None proves that mode is 1 to 3, which the callers rely on when they index
// their own tables with mode - 1.
Param ParamOf(int mode, int bar) {
  if (!ValidMode(mode) || !ValidBar(bar)) return Param::None;
  return kParamOf[mode - 1][bar - 1];
}

// Seven significant digits, as every value of this window is shown; plainly
// while the number fits a line of the window.
std::string Fixed(double value, int decimals) {
  return ShownNumber(value, 7, decimals);
}

}  // namespace

int DifferenceBarMaximum(int mode, int bar) {
  if (!ValidMode(mode) || !ValidBar(bar)) return 0;
  return kMaximum[mode - 1][bar - 1];
}

// An invalid mode also gets 4, so a caller that indexes tables by mode has to check the mode
// itself.
int DifferenceBarCount(int mode) {
  return mode == 2 ? 5 : 4;
}

// The position is not checked against DifferenceBarMaximum; keeping it in range is up to the
// caller.
std::optional<double> DifferenceParameterValue(int mode, int bar, int position) {
  const double pos = position;
  // Stored quantities are single floats: the value is the one stored.
  auto single = [](double v) { return static_cast<double>(static_cast<float>(v)); };
  switch (ParamOf(mode, bar)) {
    case Param::InitialState: {
      // One position is worth 100 in mode 1, 1000 in mode 2 and 10 in mode 3, so position 100 in
      // mode 2 means 100000.
      static constexpr std::int32_t kStateFactor[3] = {100, 1000, 10};
      return kStateFactor[mode - 1] * pos;
    }
    case Param::Input:
      // Deposits and immigrants go in hundreds, products in tens.
      return single((mode == 3 ? 10.0 : 100.0) * pos);
    case Param::Interest:
      // Position 0 already means 1 %, the default of InterestPercent, so an untouched bar and a
      // fresh parameter set agree. Position 5 gives 1.5 %.
      return single(0.1 * pos + 1.0);
    case Param::Birth:
    case Param::Death:
      return single(0.01 * pos);
    case Param::Output:
      return single(10.0 * pos);
    case Param::Steps:
      // The offset keeps K at 1 or more: position 0 gives K = 1, the default of StepCount.
      return pos + 1.0;
    case Param::None:
      break;
  }
  return std::nullopt;
}

const char* DifferenceParameterUnit(int mode, int bar) {
  switch (ParamOf(mode, bar)) {
    case Param::InitialState:
    case Param::Input:
    case Param::Output:
      return kBareUnit[mode - 1];
    case Param::Interest:
      return "%";
    case Param::Steps:
      return mode == 3 ? QT_TRANSLATE_NOOP("orvel::TForm4", "týdny") : QT_TRANSLATE_NOOP("orvel::TForm4", "roky");
    case Param::Birth:
    case Param::Death:
    case Param::None:
      break;
  }
  return "";
}

// The value comes from DifferenceParameterValue, so what is stored and what is reported for a
// position cannot drift apart. The fractional values were already rounded to float there, and the
// casts below lose nothing more.
bool SetDifferenceParameter(DifferenceParameters& p, int mode, int bar, int position) {
  const std::optional<double> value = DifferenceParameterValue(mode, bar, position);
  if (!value) return false;
  switch (ParamOf(mode, bar)) {
    case Param::InitialState:
      p.InitialState = static_cast<std::int32_t>(*value);
      break;
    case Param::Input:
      p.InputPerStep = static_cast<float>(*value);
      break;
    case Param::Interest:
      p.InterestPercent = static_cast<float>(*value);
      break;
    case Param::Birth:
      p.BirthCoefficient = static_cast<float>(*value);
      break;
    case Param::Death:
      p.DeathCoefficient = static_cast<float>(*value);
      break;
    case Param::Output:
      p.OutputPerStep = static_cast<float>(*value);
      break;
    case Param::Steps:
      p.StepCount = static_cast<std::int32_t>(*value);
      break;
    case Param::None:
      break;
  }
  return true;
}

const char* DifferenceUnit(int mode) {
  return ValidMode(mode) ? kUnit[mode - 1] : "";
}

// Reads the stored parameters, not the bars, so a changed parameter must be stored before its text
// is asked for.
std::string DifferenceValueText(const DifferenceParameters& p, int mode, int bar) {
  const Param param = ParamOf(mode, bar);
  if (param == Param::None) return {};
  const std::string unit = kUnit[mode - 1];
  switch (param) {
    case Param::InitialState:
      return IntToStr(p.InitialState) + unit;
    case Param::Input:
      return Fixed(p.InputPerStep, 0) + unit;
    case Param::Interest:
      return Fixed(p.InterestPercent, 1) + " [%]";
    case Param::Birth:
      return Fixed(p.BirthCoefficient, 2);
    case Param::Death:
      return Fixed(p.DeathCoefficient, 2);
    case Param::Output:
      return Fixed(p.OutputPerStep, 0) + unit;
    case Param::Steps:
      return Fixed(p.StepCount, 0);
    case Param::None:
      break;
  }
  return {};
}

// Mode 1 with y = 1000, P = 1 and u = 100 gives 1.01 * 1000 + 100 = 1110. The float parameters are
// widened first, so the arithmetic runs in double.
double DifferenceStep(int mode, const DifferenceParameters& p, int k, double y) {
  switch (mode) {
    case 1:
      return (0.01 * static_cast<double>(p.InterestPercent) + 1.0) * y +
             static_cast<double>(p.InputPerStep);
    case 2:
      return (1.0 + static_cast<double>(p.BirthCoefficient) -
              static_cast<double>(p.DeathCoefficient)) *
                 y +
             static_cast<double>(p.InputPerStep);
    case 3: {
      // What is made in week k reaches the store in week k + 2.
      const double arriving = k >= 2 ? static_cast<double>(p.InputPerStep) : 0.0;
      const double next = y - static_cast<double>(p.OutputPerStep) + arriving;
      // A stock cannot fall below empty.
      return next < 0.0 ? 0.0 : next;
    }
    default:
      return y;
  }
}

double DifferenceStateAfter(int mode, const DifferenceParameters& p, int steps) {
  double y = p.InitialState;
  // k must count from 0, because mode 3 derives its delay from it. With steps at 0 or below the
  // initial state comes back unchanged.
  for (int k = 0; k < steps; ++k) y = DifferenceStep(mode, p, k, y);
  return y;
}

DifferenceRun ComputeDifferenceRun(int mode, const DifferenceParameters& p) {
  DifferenceRun run;
  run.Result = DifferenceStateAfter(mode, p, p.StepCount);
  double y = p.InitialState;
  for (int n = 0; n < kDifferenceChartSteps; ++n) {
    // The state is stored before the step, so Values[0] is y(0). The step after the last store is
    // computed and dropped.
    run.Values[n] = y;
    y = DifferenceStep(mode, p, n, y);
  }
  // Values must be complete here, since the scale depends on the whole run; Samples, SampleUnit
  // and YMaxChange hold just their defaults until this call.
  run.MeritkoY = ScaleStems(run.Values, run.Samples, run.SampleUnit, run.YMaxChange);
  return run;
}

void WriteDifferenceCurve(const DifferenceRun& run, DifferenceChartData data) {
  // The stems land on 0, 7, up to 350. Entries between them are not touched, so the caller clears
  // the curve first.
  for (int n = 0; n < kDifferenceChartSteps; ++n) data[kDifferenceChartStride * n] = run.Samples[n];
}

graf::ChartUnits DifferenceChartUnits(const DifferenceRun* run) {
  if (!run) return {};
  std::vector<int> indices;
  // These indices must match the ones WriteDifferenceCurve fills, or the declared values would
  // belong to other samples.
  for (int n = 0; n < kDifferenceChartSteps; ++n) indices.push_back(kDifferenceChartStride * n);
  return StemChartUnits(1.0 / kDifferenceChartStride, run->SampleUnit, std::move(indices),
                        {run->Values.begin(), run->Values.end()});
}

float DifferenceMeritkoX(int snappedWidth) {
  return StemMeritkoX(snappedWidth, 1.0 / kDifferenceChartStride);
}

void ClearDifferenceCurve(DifferenceChartData data) {
  std::fill(data.begin(), data.begin() + kDifferenceCurveSamples, 0);
}

// Plain Czech text; ResultSentence in the window builds the translatable one with the same digits,
// so a change of wording concerns both.
std::string DifferenceResultLine(int mode, int steps, double result) {
  const std::string k = IntToStr(steps);
  const std::string r = Fixed(result, 0);
  switch (mode) {
    case 1:
      return "V " + k + ". roce je výsledný stav našeho účtu: " + r + " [Kč]";
    case 2:
      return "V " + k + ". roce je výsledný stav populace: " + r;
    case 3:
      return "V " + k + ". týdnu je výsledný stav výrobků na skladě: " + r + " [ks]";
    default:
      return {};
  }
}

}  // namespace orvel
