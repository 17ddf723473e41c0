#include "pulses_model.h"

#include "translation_marks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numeric.h"

namespace orvel {
namespace {

// A value as a sample of `yPerSample` units, to the nearest unit.
std::int32_t Sample(double value, double yPerSample) {
  const double v = value / yPerSample;
  return Trunc(v < 0 ? v - 0.5 : v + 0.5);
}

// sin(x)/x with its limit 1 at x = 0.
double Sinc(double x) {
  return std::fabs(x) < 1e-12 ? 1.0 : std::sin(x) / x;
}

constexpr double kPi = 3.141592653589793;

// The abscissa steps of the charts: the rectangular pulse over +-2 s and its
// spectrum in steps of 0.1 rad/s; the rectangular spectrum at 84 samples per
// rad/s and its signal at 5.7 per second; the HF burst over +-7.9 s; the
// Gaussian pair at sqrt(0.005) per sample in both charts.
constexpr double kRectPulseDt = 1.0 / 105.0;
constexpr double kSpectrumDw = 0.1;
constexpr double kRectSpectrumDw = 1.0 / 84.0;
constexpr double kRectSpectrumDt = 1.0 / 5.7;
constexpr double kHfDt = 7.9 / 210.0;
const double kGaussStep = std::sqrt(0.005);

// Y units of one sample and the full scales: each full scale holds the
// largest value its chart can show for any bar position.
constexpr double kPerHundred = 0.01;
constexpr double kRectSpectrumTimeUnit = 0.001;
constexpr std::int32_t kRectSpectrumTimeFull = 800;  // 0.8 > omega_m / (2 pi) for omega_m <= 4
constexpr std::int32_t kHfSpectrumFull = 2500;       // 25 > the largest HF spectrum, 24.3
constexpr std::int32_t kGaussSpectrumFull = 2300;    // 23 > 3 * 3 * sqrt(2 pi) = 22.56

int Offset(int index) { return index - kPulseCentre; }

// The rectangular pulse covers |k| < tau * 52.5 samples (|t| < tau / 2).
bool InRectangularPulse(double tau, int k) {
  return std::abs(k) < tau * static_cast<double>(0.25f) * static_cast<double>(210.0f);
}
double RectangularPulseSpectrum(double A, double tau, double w) {
  return A * tau * Sinc(w * tau * 0.5);
}
// The rectangular spectrum covers |k| <= omega_m * 42 samples (|w| <= omega_m / 2).
bool InRectangularSpectrum(double omegaM, int k) {
  return std::abs(k) <= omegaM * 0.5 * 84 + 1e-9;
}
double RectangularSpectrumSignal(double omegaM, double t) {
  return omegaM / (2 * kPi) * Sinc(omegaM * 0.5 * t);
}
// The HF burst covers |k| <= n samples, n * dt just under tau / 2.
int HfHalfLength(double tau) {
  return Trunc(tau * (1.0 / 15.8) * 210);
}
double HfSignal(double A, double tau, double omega0, int k) {
  return std::abs(k) <= HfHalfLength(tau) ? A * std::cos(omega0 * k * kHfDt) : 0.0;
}
double HfSpectrum(double A, double tau, double omega0, double w) {
  return A * tau * 0.5 * (Sinc((w - omega0) * tau * 0.5) + Sinc((w + omega0) * tau * 0.5));
}
// e^(-t^2 / (2 a^2)) with t = k * step, and its transform a sqrt(2 pi) e^(-a^2 w^2 / 2).
double GaussSignal(double A, double a, int k) {
  return A * std::exp(-(k * k * 0.005) / (2 * a * a));
}
double GaussSpectrum(double A, double a, int k) {
  return A * a * std::sqrt(2 * kPi) * std::exp(-(k * k * 0.005) * a * a * 0.5);
}

// Captions and titles; the scales come from the fill routines.
const PulseChartSettings kSettings[4][2] = {
    {{0, 0, "t [s]", "f(t)", QT_TRANSLATE_NOOP("orvel::TGraf", "Pravoúhlý impuls"), 0, {}},
     {0, 0, "ω [rad/s]", "F(jω)", QT_TRANSLATE_NOOP("orvel::TGraf", "Pravoúhlý impuls – spektrum"), 0, {}}},
    {{0, 0, "ω [rad/s]", "F(jω)", QT_TRANSLATE_NOOP("orvel::TGraf", "Pravoúhlé spektrum"), 0, {}},
     {0, 0, "t [s]", "f(t)", QT_TRANSLATE_NOOP("orvel::TGraf", "Signál odpovídající pravoúhlému spektru"), 0, {}}},
    {{0, 0, "t [s]", "f(t)", QT_TRANSLATE_NOOP("orvel::TGraf", "Vysokofrekvenční impuls"), 0, {}},
     {0, 0, "ω [rad/s]", "F(jω)", QT_TRANSLATE_NOOP("orvel::TGraf", "Vysokofrekvenční impuls – spektrum"), 0, {}}},
    {{0, 0, "t [s]", "f(t)", QT_TRANSLATE_NOOP("orvel::TGraf", "Gaussův impuls"), 0, {}},
     {0, 0, "ω [rad/s]", "F(jω)", QT_TRANSLATE_NOOP("orvel::TGraf", "Gaussův impuls – spektrum"), 0, {}}},
};

}  // namespace

void PickPulse(SamplePulseChoice& choice, int selection) {
  switch (selection) {
    case kRectangularPulse:
      choice.Amplitude = 0.5;
      choice.PulseWidth = 0.5;
      break;
    case kRectangularSpectrum:
      choice.SpectrumWidth = 0.5;
      break;
    case kHfPulse:
      choice.Amplitude = 0.5;
      choice.PulseWidth = 0.8;
      choice.CarrierOmega = 1.0;
      break;
    case kGaussPulse:
      choice.Amplitude = 0.5;
      choice.GaussWidth = 0.5;
      break;
    default:
      return;
  }
  choice.Selection = selection;
  choice.PickPending = true;
}

std::optional<PulseBar> PulseBarFor(int selection, int bar) {
  using C = SamplePulseChoice;
  // f(t) carries no unit on the charts, so neither does its amplitude U.
  switch (selection * 10 + bar) {
    case 11: return PulseBar{&C::Amplitude, 0.1, 0.5, 25, ""};
    case 12: return PulseBar{&C::PulseWidth, 0.1, 0.5, 25, "s"};
    case 21: return PulseBar{&C::SpectrumWidth, 0.1, 0.5, 35, "rad/s"};
    case 31: return PulseBar{&C::Amplitude, 0.1, 0.5, 25, ""};
    case 32: return PulseBar{&C::PulseWidth, 0.2, 0.8, 75, "s"};
    case 33: return PulseBar{&C::CarrierOmega, 0.5, 1.0, 38, "rad/s"};
    case 41: return PulseBar{&C::Amplitude, 0.1, 0.5, 25, ""};
    case 42: return PulseBar{&C::GaussWidth, 0.1, 0.5, 25, "s"};
    default: return std::nullopt;
  }
}

std::optional<double> PulseParameterValue(int selection, int bar, int position) {
  const std::optional<PulseBar> map = PulseBarFor(selection, bar);
  if (!map) return std::nullopt;
  return map->factor * position + map->offset;
}

std::optional<double> SetPulseParameter(SamplePulseChoice& choice, int bar, int position) {
  const std::optional<double> value = PulseParameterValue(choice.Selection, bar, position);
  if (value) choice.*(PulseBarFor(choice.Selection, bar)->field) = *value;
  return value;
}

PulseFullScales FillRectangularPulse(double A, double tau, PulseChartData graf1,
                                     PulseChartData graf2) {
  // One sample of the spectrum is 1/b: the spectrum's peak A tau is about 200.
  const std::int32_t b = std::max(1, Trunc(static_cast<double>(200.0f) / (A * tau)));
  const PulseAxis time{300, kPerHundred, kRectPulseDt};
  const PulseAxis spectrum{ClampToInt32(std::int64_t{9} * b), 1.0 / b, kSpectrumDw};
  for (int i = 0; i < kPulseSamples; ++i) {
    const int k = Offset(i);
    graf1[i] = InRectangularPulse(tau, k) ? Sample(A, time.YPerSample) : 0;
    graf2[i] = Sample(RectangularPulseSpectrum(A, tau, k / 10.0), spectrum.YPerSample);
  }
  return {time, spectrum};
}

PulseFullScales FillRectangularSpectrum(double omegaM, PulseChartData graf1,
                                        PulseChartData graf2) {
  const PulseAxis spectrum{300, 1.0 / 300, kRectSpectrumDw};
  const PulseAxis time{kRectSpectrumTimeFull, kRectSpectrumTimeUnit, kRectSpectrumDt};
  for (int i = 0; i < kPulseSamples; ++i) {
    const int k = Offset(i);
    graf1[i] = InRectangularSpectrum(omegaM, k) ? 300 : 0;
    graf2[i] = Sample(RectangularSpectrumSignal(omegaM, k * kRectSpectrumDt), time.YPerSample);
  }
  return {spectrum, time};
}

PulseFullScales FillHfPulse(double A, double tau, double omega0, PulseChartData graf1,
                            PulseChartData graf2) {
  const PulseAxis time{300, kPerHundred, kHfDt};
  const PulseAxis spectrum{kHfSpectrumFull, kPerHundred, kSpectrumDw};
  for (int i = 0; i < kPulseSamples; ++i) {
    const int k = Offset(i);
    graf1[i] = Sample(HfSignal(A, tau, omega0, k), time.YPerSample);
    graf2[i] = Sample(HfSpectrum(A, tau, omega0, k / 10.0), spectrum.YPerSample);
  }
  return {time, spectrum};
}

PulseFullScales FillGaussPulse(double A, double a, PulseChartData graf1, PulseChartData graf2) {
  const PulseAxis time{600, 0.005, kGaussStep};
  const PulseAxis spectrum{kGaussSpectrumFull, kPerHundred, kGaussStep};
  for (int i = 0; i < kPulseSamples; ++i) {
    const int k = Offset(i);
    graf1[i] = Sample(GaussSignal(A, a, k), time.YPerSample);
    graf2[i] = Sample(GaussSpectrum(A, a, k), spectrum.YPerSample);
  }
  return {time, spectrum};
}

double PulseTrueValue(const SamplePulseChoice& c, int chart, int index) {
  const int k = Offset(index);
  const bool first = chart == 1;
  switch (c.Selection) {
    case kRectangularPulse:
      return first ? (InRectangularPulse(c.PulseWidth, k) ? c.Amplitude : 0.0)
                   : RectangularPulseSpectrum(c.Amplitude, c.PulseWidth, k / 10.0);
    case kRectangularSpectrum:
      return first ? (InRectangularSpectrum(c.SpectrumWidth, k) ? 1.0 : 0.0)
                   : RectangularSpectrumSignal(c.SpectrumWidth, k * kRectSpectrumDt);
    case kHfPulse:
      return first ? HfSignal(c.Amplitude, c.PulseWidth, c.CarrierOmega, k)
                   : HfSpectrum(c.Amplitude, c.PulseWidth, c.CarrierOmega, k / 10.0);
    case kGaussPulse:
      return first ? GaussSignal(c.Amplitude, c.GaussWidth, k)
                   : GaussSpectrum(c.Amplitude, c.GaussWidth, k);
    default:
      return std::nan("");
  }
}

std::optional<PulseSettings> ShowSampleSignal(const SamplePulseChoice& choice, PulseChartData graf1,
                                              PulseChartData graf2) {
  for (int i = 0; i < kPulseSamples; ++i) {
    graf1[i] = 0;
    graf2[i] = 0;
  }
  const SamplePulseChoice& c = choice;
  PulseFullScales scales;
  switch (c.Selection) {
    case kRectangularPulse:
      scales = FillRectangularPulse(c.Amplitude, c.PulseWidth, graf1, graf2);
      break;
    case kRectangularSpectrum:
      scales = FillRectangularSpectrum(c.SpectrumWidth, graf1, graf2);
      break;
    case kHfPulse:
      scales = FillHfPulse(c.Amplitude, c.PulseWidth, c.CarrierOmega, graf1, graf2);
      break;
    case kGaussPulse:
      scales = FillGaussPulse(c.Amplitude, c.GaussWidth, graf1, graf2);
      break;
    default:
      return std::nullopt;
  }
  // Each chart's full scale is the round value above its own highest sample
  // (not a fixed top far above a small pulse or spectrum), with a thousand
  // sample units under it, so that every sample stays within a pixel.
  const auto fit = [&c](int chart, PulseAxis& axis, PulseChartData data) {
    double highest = 0;
    for (int i = 0; i < kPulseSamples; ++i)
      highest = std::max(highest, std::fabs(PulseTrueValue(c, chart, i)));
    constexpr std::int32_t kUnits = 1000;
    axis.FullScale = kUnits;
    axis.YPerSample = NiceCeiling(highest) / kUnits;
    for (int i = 0; i < kPulseSamples; ++i) data[i] = Sample(PulseTrueValue(c, chart, i), axis.YPerSample);
  };
  fit(1, scales.Graf1, graf1);
  fit(2, scales.Graf2, graf2);
  PulseSettings settings{kSettings[c.Selection - 1][0], kSettings[c.Selection - 1][1]};
  for (auto [chart, axis] : {std::pair{&settings.Graf1, scales.Graf1},
                             std::pair{&settings.Graf2, scales.Graf2}}) {
    chart->Axis = axis;
    chart->YMaxChange = axis.FullScale;
    chart->MeritkoX = axis.MeritkoX();
    chart->MeritkoY = axis.MeritkoY();
  }
  return settings;
}

}  // namespace orvel
