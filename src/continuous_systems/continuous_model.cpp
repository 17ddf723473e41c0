#include "continuous_model.h"

#include <algorithm>
#include <cmath>

#include "numeric.h"

namespace orvel {
namespace {

using P = ContinuousParameters;

// Bars 1 to 4 of each mode; an empty field means the bar sets nothing.
constexpr ParameterMap kNone{nullptr, 0, 0, 0, 0};
constexpr ParameterMap kMaps[4][4] = {
    {{&P::y0, 0.01, 0.0, 100, 0},
     {&P::S, 0.1, 0.3, 7, 0},
     {&P::R, 0.1, 0.5, 45, 45},
     {&P::q1, 0.01, 0.0, 20, 20}},
    {{&P::m, 0.1, 0.2, 6, 0},
     {&P::Theta0, 1.0, 20.0, 20, 0},
     {&P::P, 10.0, 100.0, 50, 50},
     {&P::k, 1.0, 10.0, 90, 0}},
    {{&P::D1, 0.1, 0.2, 38, 18}, {&P::B1, 0.1, 0.2, 18, 18}, kNone, kNone},
    {{&P::D2, 0.1, 0.3, 37, 0}, {&P::B2, 0.1, 0.2, 18, 0}, kNone, {&P::m2, 0.1, 0.1, 19, 0}},
};

// Second-order tick step and the scale of its samples.
constexpr double kSecondOrderStep = 0.1;
constexpr double kSecondOrderScale = 150.0;
// First-order mechanical tick step: 420 samples over the chart's 21 s.
constexpr double kFirstOrderStep = 0.05;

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

std::optional<float> ContinuousModel::ParameterFromPosition(int mode, int bar, int position) {
  const std::optional<ParameterMap> map = ParameterFor(mode, bar);
  if (!map) return std::nullopt;
  const float value = static_cast<float>(map->a * position + map->b);
  params_.*(map->field) = value;
  return value;
}

void ContinuousModel::ResetParameters() {
  params_ = ContinuousParameters{};
  FRunning = false;
  FDampingCase = kNoCase;
  FSamplesShown = 0;
}

RunChartSettings ContinuousModel::PrepareRun(int mode, Excitation excitation) {
  RunChartSettings settings;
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
  return settings;
}

RunChartSettings ContinuousModel::PrepareTank() {
  const ContinuousParameters& p = params_;
  float y = p.y0;
  const float reciprocalR = static_cast<float>(1.0 / p.R);
  Store(0, Trunc(100.0 * p.y0));
  for (int r = 1; r < kRunSamples; ++r) {
    const float delta =
        static_cast<float>((double(p.q1) - double(reciprocalR) * y) * (1.0 / p.S) * 0.05);
    y = static_cast<float>(double(y) + delta);
    Store(r, Trunc(100.0 * y));
  }
  return {"Přechodová charakteristika hydraulického systému", "t[s]", "y[m]", 21.0f, 1.0f, 100};
}

RunChartSettings ContinuousModel::PrepareThermal() {
  const ContinuousParameters& p = params_;
  const float capacity = static_cast<float>(double(p.m) * 4700.0);
  float theta = p.Theta0;
  Store(0, Trunc(p.Theta0));
  for (int r = 1; r < kRunSamples; ++r) {
    const float delta = static_cast<float>((double(p.P) - (double(theta) - p.Theta0) * p.k) *
                                           (1.0 / capacity) * 1.5);
    theta = static_cast<float>(double(theta) + delta);
    Store(r, Trunc(theta));
  }
  // 420 steps of 1.5 s: the axis spans 630 s.
  return {"Přechodová charakteristika tepelného systému", "t[s]", "T[°C]", 630.0f, 100.0f, 100};
}

RunChartSettings ContinuousModel::PrepareFirstOrder(Excitation excitation) {
  const double D = params_.D1;
  const double B = params_.B1;
  Store(0, 0);
  FResponse[0] = 0;
  float peak = 0;
  for (int r = 1; r < kRunSamples; ++r) {
    // B y' + D y = F has the time constant B / D.
    const double E = std::exp(-D * (kFirstOrderStep * r) / B);
    const float y = static_cast<float>(excitation == Excitation::Step ? (1.0 - E) / D : E / B);
    FResponse[r] = y;
    peak = std::max(peak, y);
    Store(r, Trunc(100.0 * y));
  }
  RunChartSettings settings{"Přechodová charakteristika mechanického systému",
                            "t[s]",
                            "y[m]",
                            21.0f,
                            static_cast<float>(1.0 / D),
                            Trunc((1.0 / D) * 100.0)};
  if (excitation == Excitation::Impulse) {
    // Scaled to the impulse response itself, so that its peak is not cut off.
    settings.NazevGrafu = "Impulsní charakteristika mechanického systému";
    settings.MeritkoY = peak;
    settings.YMaxChange = Trunc(100.0 * peak);
  }
  return settings;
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
  float peak = 0;
  for (int r = 1; r < kRunSamples; ++r) {
    const float y = static_cast<float>(SecondOrder(FDampingCase, excitation, kSecondOrderStep * r));
    FResponse[r] = y;
    peak = std::max(peak, y);
    Store(r, Trunc(kSecondOrderScale * y));
  }
  Store(0, 0);
  FResponse[0] = 0;
  const bool step = excitation == Excitation::Step;
  return {step ? "Přechodová charakteristika mechanického systému 2.řádu"
               : "Impulsní charakteristika mechanického systému 2.řádu",
          "t[s]",
          "y[m]",
          42.0f,
          peak,
          Trunc(kSecondOrderScale * peak)};
}

bool ContinuousModel::RevealStep(std::int32_t yMaxChange) {
  if (Finished()) return true;  // the run has already shown everything
  const int p = FTick;
  for (int i = 0; i < kRunSamples; ++i) {
    data_[kCurve1 + i] = i <= p + 1 ? std::min(data_[kCurve2 + i], yMaxChange) : 0;
  }
  FTick = p + 1;
  return Finished();
}

void ContinuousModel::WriteSampleCurve(int offset, int dampingCase, float m, float B, float D) {
  Characterise(m, B, D);
  DeriveCaseValues(dampingCase);
  data_[offset] = 0;
  for (int r = 1; r < kRunSamples; ++r) {
    const float y =
        static_cast<float>(SecondOrder(dampingCase, Excitation::Step, kSecondOrderStep * r));
    data_[offset + r] = Trunc(kSecondOrderScale * y);
  }
}

SampleChartSettings ContinuousModel::BuildSampleResponses() {
  for (const SampleSet& set : kSampleSets) {
    WriteSampleCurve(set.offset, set.dampingCase, set.m, set.B, set.D);
  }
  // 420 steps of 0.1 s: the axis spans 42 s.
  return {true, 42.0f, 1.3f, 200};
}

SampleChartSettings ContinuousModel::ClearSampleResponses() {
  for (const int offset : {kCurve1, kCurve2, kCurve3}) {
    std::fill_n(data_.begin() + offset, kRunSamples, 0);
  }
  return {false, 0.0f, 0.0f, std::nullopt};
}

std::optional<SampleChartSettings> ContinuousModel::RequestSamples(bool timerRunning) {
  if (timerRunning) return std::nullopt;
  const SampleChartSettings settings =
      FSamplesShown == 0 ? BuildSampleResponses() : ClearSampleResponses();
  FSamplesShown = (FSamplesShown + 1) % 2;
  return settings;
}

}  // namespace orvel
