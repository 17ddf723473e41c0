#include "continuous_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "graf_geometry.h"
#include "numeric.h"
#include "translation_marks.h"

namespace orvel {
namespace {

using P = ContinuousParameters;

// Bars 1 to 4 of each mode; an empty field means the bar sets nothing.
constexpr ParameterMap kNone{nullptr, 0, 0, 0, 0, ""};
constexpr ParameterMap kMaps[4][4] = {
    {{&P::y0, 0.01, 0.0, 100, 0, "m"},
     {&P::S, 0.1, 0.3, 7, 0, "m²"},
     {&P::R, 0.1, 0.5, 45, 45, "s/m²"},
     {&P::q1, 0.01, 0.0, 20, 20, "m³/s"}},
    {{&P::m, 0.1, 0.2, 6, 0, "kg"},
     {&P::Theta0, 1.0, 20.0, 20, 0, "°C"},
     {&P::P, 10.0, 100.0, 50, 50, "W"},
     {&P::k, 1.0, 10.0, 90, 0, "W/°C"}},
    {{&P::D1, 0.1, 0.2, 38, 18, "N/m"}, {&P::B1, 0.1, 0.2, 18, 18, "N·s/m"}, kNone, kNone},
    {{&P::D2, 0.1, 0.3, 37, 0, "N/m"}, {&P::B2, 0.1, 0.2, 18, 0, "N·s/m"}, kNone, {&P::m2, 0.1, 0.1, 19, 0, "kg"}},
};

// Seconds per sample of each mode, and what the pictures of modes 1 and 2
// read: the level in whole centimetres, the temperature in whole degrees,
// never above 100 (the top of the tank and of the thermometer's scale).
struct ModeScale {
  double timeStep;
  double pictureUnits;  // per unit of the output; 0: no picture samples
};
constexpr ModeScale kModeScales[4] = {
    {0.05, 100.0},  // tank, metres
    {1.5, 1.0},     // thermal, °C
    {0.05, 0.0},    // first-order spring
    {0.1, 0.0},     // second-order spring
};
constexpr std::int32_t kPictureTop = 100;
// The sample responses: the second-order system under a top of 1.5 m,
// above the underdamped overshoot to 1.30 m.
constexpr double kSampleTop = 1.5;
// The longest time axis of the mechanical systems: 420 samples of 0.1 s.
constexpr double kLongestSpan = 42.0;

const ModeScale& ScaleOf(int mode) {
  return kModeScales[std::clamp(mode, 1, 4) - 1];
}

// Samples per unit of the output: the first of 1, 2, 5, 10, 20, ... (and
// the tenths below) that puts `top` at `minimumFullScale` sample units or
// more, so that one unit is at most one pixel and the samples stay small.
double SamplesPerUnit(double top, int minimumFullScale) {
  if (!(top > 0) || !std::isfinite(top)) return 1.0;
  for (double decade = 1e-6; decade < 1e12; decade *= 10)
    for (const double m : {1.0, 2.0, 5.0})
      if (top * m * decade >= minimumFullScale) return m * decade;
  return 1.0;
}

constexpr int kCurveBase[3] = {kCurve1, kCurve2, kCurve3};

// The seconds a time axis spans to show a response y(t) until it stays within
// 2 % of `reference` around its final value (the step's end value, or 0 for an
// impulse), with a little room after it: a round span whose fifths are round,
// at most the longest span.
template <typename Response>
double SettledSpan(const Response& y, double final, double reference) {
  constexpr int kSteps = 4200;
  const double band = 0.02 * std::fabs(reference);
  double last = 0;
  for (int i = 1; i <= kSteps; ++i) {
    const double t = kLongestSpan * i / kSteps;
    if (std::fabs(y(t) - final) > band) last = t;
  }
  for (const double span : {1.0, 2.0, 2.5, 5.0, 10.0, 15.0, 20.0, 25.0, 30.0, 40.0})
    if (span >= 1.1 * last) return span;
  return kLongestSpan;
}

// A sample is the output rounded down to its unit (for the levels,
// temperatures and deflections at or above 0 the truncation of old): the
// chart's row, cut toward the top, then lies within a pixel of the value on
// both sides of the axis.
//
// A sample is never 0, which the chart leaves out as not yet shown: a value
// in [0, 1) units lies on the axis as one in [-1, 0) does, so that a tail
// around zero is one line along the axis, not dashes.
std::int32_t Sample(double perUnit, double value) {
  const std::int32_t sample = Trunc(std::floor(perUnit * value));
  return sample == 0 ? -1 : sample;
}

double Nan() {
  return std::numeric_limits<double>::quiet_NaN();
}

// The fixed parameter sets of the three sample responses: m, B, D and the case.
struct SampleSet {
  int offset;
  float m, B, D;
  int dampingCase;
};
constexpr SampleSet kSampleSets[3] = {
    {kCurve1, 0.1f, 2.0f, 1.0f, kOverdamped},
    {kCurve2, 1.0f, 2.0f, 1.0f, kCritical},
    {kCurve3, 2.0f, 1.0f, 1.0f, kUnderdamped},
};

}  // namespace

SampleResponseSet SampleResponse(int curve) {
  const SampleSet& set = kSampleSets[std::clamp(curve, 0, 2)];
  const double zeta = set.B / (2.0 * std::sqrt(double(set.D) * set.m));
  return {set.m, set.B, set.D, set.dampingCase, zeta};
}

const char* RunTitle(int mode, Excitation excitation) {
  const bool step = excitation == Excitation::Step;
  switch (mode) {
    case 1:
      return QT_TRANSLATE_NOOP("orvel::TGraf", "Přechodová charakteristika hydraulického systému");
    case 2:
      return QT_TRANSLATE_NOOP("orvel::TGraf", "Přechodová charakteristika tepelného systému");
    case 3:
      return step ? QT_TRANSLATE_NOOP("orvel::TGraf", "Přechodová charakteristika mechanického systému")
                  : QT_TRANSLATE_NOOP("orvel::TGraf", "Impulsní charakteristika mechanického systému");
    case 4:
      return step ? QT_TRANSLATE_NOOP("orvel::TGraf", "Přechodová charakteristika mechanického systému 2. řádu")
                  : QT_TRANSLATE_NOOP("orvel::TGraf", "Impulsní charakteristika mechanického systému 2. řádu");
    default:
      return "";
  }
}

const char* RunCaptionY(int mode) {
  if (mode < 1 || mode > 4) return "";
  return mode == 2 ? QT_TRANSLATE_NOOP("orvel::TGraf", "T [°C]") : QT_TRANSLATE_NOOP("orvel::TGraf", "y [m]");
}

Excitation ExcitationFromIndex(int selectedIndex) {
  return selectedIndex == 1 ? Excitation::Impulse : Excitation::Step;
}

std::optional<ParameterMap> ParameterFor(int mode, int bar) {
  if (mode < 1 || mode > 4 || bar < 1 || bar > 4) return std::nullopt;
  const ParameterMap& map = kMaps[mode - 1][bar - 1];
  if (map.field == nullptr) return std::nullopt;
  return map;
}

ContinuousModel::ContinuousModel(ContinuousParameters& params, ChartData data)
    : params_(params), data_(data) {
  ResetParameters();
}

std::optional<float> ParameterValue(int mode, int bar, int position) {
  const std::optional<ParameterMap> map = ParameterFor(mode, bar);
  if (!map) return std::nullopt;
  return static_cast<float>(map->a * position + map->b);
}

std::optional<float> ContinuousModel::ParameterFromPosition(int mode, int bar, int position) {
  const std::optional<float> value = ParameterValue(mode, bar, position);
  if (value) params_.*(ParameterFor(mode, bar)->field) = *value;
  return value;
}

void ContinuousModel::ResetParameters() {
  params_ = ContinuousParameters{};
  FRunning = false;
  FDampingCase = kNoCase;
  FSamplesShown = 0;
}

double ContinuousModel::LargestOutput() const {
  double top = 0;
  for (const float y : FOutput) top = std::max(top, std::fabs(double(y)));
  return top;
}

RunChartSettings ContinuousModel::PrepareRun(int mode, Excitation excitation) {
  RunChartSettings settings;
  if (mode < 1 || mode > 4) return settings;  // no system: nothing to run
  mode_ = mode;
  timeStep_ = ScaleOf(mode).timeStep;
  switch (mode) {
    case 1:
      settings = PrepareTank();
      break;
    case 2:
      settings = PrepareThermal();
      break;
    case 3:
      settings = PrepareFirstOrder(excitation);
      break;
    case 4:
      settings = PrepareSecondOrder(excitation);
      break;
    default:
      return settings;  // no system: nothing to run
  }
  FTick = 0;
  FRunning = true;
  revealed_ = false;
  curvesHoldRun_ = true;
  FPicture.fill(0);
  return settings;
}

RunChartSettings ContinuousModel::PrepareTank() {
  const ContinuousParameters& p = params_;
  float y = p.y0;
  const float reciprocalR = static_cast<float>(1.0 / p.R);
  Store(0, p.y0);
  for (int r = 1; r < kRunSamples; ++r) {
    const float delta =
        static_cast<float>((double(p.q1) - double(reciprocalR) * y) * (1.0 / p.S) * 0.05);
    y = static_cast<float>(double(y) + delta);
    Store(r, y);
  }
  // The top of the plot is the round level above the highest the run reaches
  // (the tank itself is 1 m deep).
  return WriteScaled(RunTitle(1, Excitation::Step), RunCaptionY(1), NiceCeiling(LargestOutput()));
}

RunChartSettings ContinuousModel::PrepareThermal() {
  const ContinuousParameters& p = params_;
  // Water holds about 4180 J per kilogram and degree.
  const float capacity = static_cast<float>(double(p.m) * 4180.0);
  float theta = p.Theta0;
  Store(0, p.Theta0);
  for (int r = 1; r < kRunSamples; ++r) {
    const float delta = static_cast<float>((double(p.P) - (double(theta) - p.Theta0) * p.k) *
                                           (1.0 / capacity) * 1.5);
    theta = static_cast<float>(double(theta) + delta);
    Store(r, theta);
  }
  // The top of the plot is the round temperature above the warmest sample.
  return WriteScaled(RunTitle(2, Excitation::Step), RunCaptionY(2), NiceCeiling(LargestOutput()));
}

RunChartSettings ContinuousModel::PrepareFirstOrder(Excitation excitation) {
  const double D = params_.D1;
  const double B = params_.B1;
  const bool isStep = excitation == Excitation::Step;
  // The response until it has settled: the step at 1/D, the impulse back at 0.
  const auto response = [&](double t) {
    const double E = std::exp(-D * t / B);
    return isStep ? (1.0 - E) / D : E / B;
  };
  timeStep_ = SettledSpan(response, isStep ? 1.0 / D : 0.0, isStep ? 1.0 / D : 1.0 / B) /
              (kRunSamples - 1);
  const double step = timeStep_;
  Store(0, 0.0f);
  FResponse[0] = 0;
  for (int r = 1; r < kRunSamples; ++r) {
    // B y' + D y = F has the time constant B / D.
    const double E = std::exp(-D * (step * r) / B);
    const float y = static_cast<float>(excitation == Excitation::Step ? (1.0 - E) / D : E / B);
    FResponse[r] = y;
    Store(r, y);
  }
  // The step settles at 1/D, the impulse starts at its peak 1/B: the top of
  // the plot is the round value above either.
  return WriteScaled(RunTitle(3, excitation), RunCaptionY(3),
                     NiceCeiling(isStep ? std::max(1.0 / D, LargestOutput()) : LargestOutput()));
}

void ContinuousModel::Characterise(float m, float B, float D) {
  FGain = static_cast<float>(1.0 / D);
  FT0 = static_cast<float>(std::sqrt(double(m) / D));
  FZeta = static_cast<float>(B / (2.0 * std::sqrt(double(D) * m)));
}

void ContinuousModel::DeriveCaseValues(int dampingCase) {
  const double zeta = FZeta;
  if (dampingCase == kOverdamped) {
    const double root = std::sqrt(zeta * zeta - 1.0);
    FT1 = static_cast<float>(FT0 / (zeta - root));
    FT2 = static_cast<float>(FT0 / (zeta + root));
  } else if (dampingCase == kUnderdamped) {
    FRootFactor = static_cast<float>(std::sqrt(1.0 - zeta * zeta));
  }
}

double ContinuousModel::SecondOrder(int dampingCase, Excitation excitation, double t) const {
  const double K = FGain;
  const double T0 = FT0;
  const double zeta = FZeta;
  const bool step = excitation == Excitation::Step;
  switch (dampingCase) {
    case kOverdamped: {
      const double T1 = FT1;
      const double T2 = FT2;
      const double e1 = std::exp(-t / T1);
      const double e2 = std::exp(-t / T2);
      return step ? K * (1.0 - (T1 * e1 - T2 * e2) / (T1 - T2)) : K * (e1 - e2) / (T1 - T2);
    }
    case kCritical: {
      const double e = std::exp(-t / T0);
      return step ? K * (1.0 - e - (t / T0) * e) : K * t * e / (T0 * T0);
    }
    default: {
      const double s = FRootFactor;
      const double e = std::exp(-zeta * t / T0);
      const double w = s * t / T0;
      // The impulse response of K / (T0² p² + 2 ζ T0 p + 1) carries K / (T0 s).
      return step ? K * (1.0 - e * (std::cos(w) + (zeta / s) * std::sin(w)))
                  : K / (T0 * s) * e * std::sin(w);
    }
  }
}

RunChartSettings ContinuousModel::PrepareSecondOrder(Excitation excitation) {
  Characterise(params_.m2, params_.B2, params_.D2);
  // Tested in this order on the stored ζ; the critical case needs exact equality.
  FDampingCase = FZeta > 1.0f ? kOverdamped : FZeta == 1.0f ? kCritical : kUnderdamped;
  DeriveCaseValues(FDampingCase);
  const bool isStep = excitation == Excitation::Step;
  const auto response = [&](double t) { return SecondOrder(FDampingCase, excitation, t); };
  double peak = 0;
  for (int i = 1; i <= 4200; ++i) peak = std::max(peak, std::fabs(response(kLongestSpan * i / 4200)));
  timeStep_ = SettledSpan(response, isStep ? double(FGain) : 0.0, isStep ? double(FGain) : peak) /
              (kRunSamples - 1);
  const double step = timeStep_;
  for (int r = 1; r < kRunSamples; ++r) {
    const float y = static_cast<float>(SecondOrder(FDampingCase, excitation, step * r));
    FResponse[r] = y;
    Store(r, y);
  }
  Store(0, 0.0f);
  FResponse[0] = 0;
  // Scaled to the round value above the response's largest swing, whichever
  // sign it has.
  return WriteScaled(RunTitle(4, excitation), RunCaptionY(4), NiceCeiling(LargestOutput()));
}

RunChartSettings ContinuousModel::WriteScaled(const char* title, const char* captionY,
                                              double nominalTop) {
  double top = nominalTop;
  for (const float y : FOutput) top = std::max(top, std::fabs(double(y)));
  const double perUnit = SamplesPerUnit(top, minimumFullScale_);
  std::int64_t full = std::max<std::int64_t>(1, std::llround(perUnit * nominalTop));
  for (int r = 0; r < kRunSamples; ++r) {
    const std::int32_t sample = Sample(perUnit, FOutput[r]);
    data_[kCurve1 + r] = sample;
    data_[kCurve2 + r] = sample;
    full = std::max(full, std::abs(std::int64_t{sample}));
  }
  // The top line a round number over the largest value: round ticks.
  full = std::max<std::int64_t>(full, std::llround(graf::NiceFullScale(double(full) / perUnit) * perUnit));
  RunChartSettings s;
  s.NazevGrafu = title;
  s.PopisX = kTimeCaption;
  s.PopisY = captionY;
  s.YMaxChange = static_cast<std::int32_t>(full);
  s.ValuePerSample = 1.0 / perUnit;
  s.TimeStep = timeStep_;
  s.MeritkoY = static_cast<float>(double(full) / perUnit);
  s.MeritkoX = static_cast<float>((kRunSamples - 1) * s.TimeStep);
  return s;
}

bool ContinuousModel::RevealStep(std::int32_t yMaxChange) {
  if (Finished()) return true;  // the run has already shown everything
  const int p = FTick;
  const double pictureUnits = ScaleOf(mode_).pictureUnits;
  for (int i = 0; i < kRunSamples; ++i) {
    const bool shown = i <= p + 1;
    data_[kCurve1 + i] = shown ? std::min(data_[kCurve2 + i], yMaxChange) : 0;
    FPicture[i] = shown ? std::min(Trunc(pictureUnits * FOutput[i]), kPictureTop) : 0;
  }
  revealed_ = true;
  FTick = p + 1;
  return Finished();
}

double ContinuousModel::ChartValue(int curve, int index) const {
  if (curve < 0 || curve > 2 || index < 0 || index >= kRunSamples) return Nan();
  // The chart leaves zero samples after indices 0 and 1 out: a value below
  // one sample unit shows nothing there.
  if (index > 1 && data_[kCurveBase[curve] + index] == 0) return Nan();
  if (FSamplesShown != 0) return FSampleOutput[curve][index];
  if (!FRunning || !curvesHoldRun_) return Nan();
  if (curve == 0) return revealed_ && index <= FTick ? FOutput[index] : Nan();
  return curve == 1 ? FOutput[index] : Nan();
}

void ContinuousModel::WriteSampleCurve(int offset, int dampingCase, float m, float B, float D,
                                       double perUnit, double timeStep,
                                       std::array<float, kRunSamples>& output) {
  Characterise(m, B, D);
  DeriveCaseValues(dampingCase);
  data_[offset] = 0;
  output[0] = 0;
  for (int r = 1; r < kRunSamples; ++r) {
    const float y = static_cast<float>(SecondOrder(dampingCase, Excitation::Step, timeStep * r));
    output[r] = y;
    data_[offset + r] = Sample(perUnit, y);
  }
}

SampleChartSettings ContinuousModel::BuildSampleResponses() {
  const double perUnit = SamplesPerUnit(kSampleTop, minimumFullScale_);
  // One time axis that shows all three until the slowest has settled.
  double span = 0;
  for (const SampleSet& set : kSampleSets) {
    Characterise(set.m, set.B, set.D);
    DeriveCaseValues(set.dampingCase);
    const auto response = [&](double t) { return SecondOrder(set.dampingCase, Excitation::Step, t); };
    span = std::max(span, SettledSpan(response, double(FGain), double(FGain)));
  }
  const double timeStep = span / (kRunSamples - 1);
  for (int c = 0; c < 3; ++c) {
    const SampleSet& set = kSampleSets[c];
    WriteSampleCurve(set.offset, set.dampingCase, set.m, set.B, set.D, perUnit, timeStep,
                     FSampleOutput[c]);
  }
  curvesHoldRun_ = false;
  SampleChartSettings s;
  s.ShowLines = true;
  s.YMaxChange = static_cast<std::int32_t>(std::llround(perUnit * kSampleTop));
  s.ValuePerSample = 1.0 / perUnit;
  s.TimeStep = timeStep;
  s.MeritkoY = static_cast<float>(*s.YMaxChange * s.ValuePerSample);
  s.MeritkoX = static_cast<float>((kRunSamples - 1) * s.TimeStep);
  return s;
}

SampleChartSettings ContinuousModel::ClearSampleResponses() {
  for (const int offset : {kCurve1, kCurve2, kCurve3}) {
    std::fill_n(data_.begin() + offset, kRunSamples, 0);
  }
  curvesHoldRun_ = false;
  // The axes carry no scale: every label reads 0.
  return {false, 0.0f, 0.0f, std::nullopt, 0.0, 0.0};
}

std::optional<SampleChartSettings> ContinuousModel::RequestSamples(bool timerRunning) {
  if (timerRunning) return std::nullopt;
  const SampleChartSettings settings =
      FSamplesShown == 0 ? BuildSampleResponses() : ClearSampleResponses();
  FSamplesShown = (FSamplesShown + 1) % 2;
  return settings;
}

}  // namespace orvel
