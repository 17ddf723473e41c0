#include "pulses_model.h"

#include <cmath>

#include "numeric.h"

namespace orvel {
namespace {

// e as the single-precision constant the pulses were tuned with.
constexpr float kE = 2.71828f;

// Writes v at 210 - k and 210 + k; a k outside the curve writes nothing.
void WriteMirrored(PulseChartData data, std::int32_t k, std::int32_t v) {
  if (k < 0 || k > kPulseCentre) return;
  data[kPulseCentre - k] = v;
  data[kPulseCentre + k] = v;
}

void WriteAt(PulseChartData data, std::int64_t i, std::int32_t v) {
  if (i >= 0 && i < kPulseSamples) data[static_cast<std::size_t>(i)] = v;
}

// sin(x)/x from single-precision parts; its limit where the argument is 0.
double SinOver(float s, float d) {
  return d == 0.0f ? 1.0 : static_cast<double>(s) / static_cast<double>(d);
}

double EPow(double x) { return std::pow(static_cast<double>(kE), -x); }

const PulseChartSettings kSettings[4][2] = {
    {{2.0f, 3.0f, "t", "f(t)", "Pravoúhlý impuls", 0},
     {20.5f, 9.0f, "w", "F(jw)", "Pravoúhlý impuls - spektrum", 0}},
    {{2.5f, 1.0f, "w", "F(jw)", "Pravoúhlé spektrum", 0},
     // The time signal is scaled by 1000 and its full scale is 650: the top
     // label reads 0.65 (a scale of 0 labelled every tick 0.0).
     {27.5f, 0.65f, "t", "f(t)", "Signál odpovídající pravoúhlému spektru", 0}},
    {{7.9f, 3.0f, "t", "f(t)", "Vysokofrekvenční impuls", 0},
     {24.0f, 23.7f, "w", "F(jw)", "Vysokofrekvenční impuls - spektrum", 0}},
    {{20.0f, 3.0f, "t", "f(t)", "Gaussův impuls", 0},
     {24.0f, 22.5f, "w", "F(jw)", "Gaussův impuls - spektrum", 0}},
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
  switch (selection * 10 + bar) {
    case 11: return PulseBar{&C::Amplitude, 0.1, 0.5, 25};
    case 12: return PulseBar{&C::PulseWidth, 0.1, 0.5, 25};
    case 21: return PulseBar{&C::SpectrumWidth, 0.1, 0.5, 35};
    case 31: return PulseBar{&C::Amplitude, 0.1, 0.5, 25};
    case 32: return PulseBar{&C::PulseWidth, 0.2, 0.8, 75};
    case 33: return PulseBar{&C::CarrierOmega, 0.5, 1.0, 38};
    case 41: return PulseBar{&C::Amplitude, 0.1, 0.5, 25};
    case 42: return PulseBar{&C::GaussWidth, 0.1, 0.5, 25};
    default: return std::nullopt;
  }
}

std::optional<double> SetPulseParameter(SamplePulseChoice& choice, int bar, int position) {
  const std::optional<PulseBar> map = PulseBarFor(choice.Selection, bar);
  if (!map) return std::nullopt;
  const double value = map->factor * position + map->offset;
  choice.*(map->field) = value;
  return value;
}

PulseFullScales FillRectangularPulse(double A, double tau, PulseChartData graf1,
                                     PulseChartData graf2) {
  const std::int32_t b = Trunc(static_cast<double>(200.0f) / (A * tau));
  // The frequency steps down in single precision, so some indices are
  // written twice and some (208 among them) never.
  float w = 21.0f;
  while (w > 0.01) {
    const double wd = w;
    const double s = std::sin(wd * tau * 0.5);
    const float v = static_cast<float>(s * (2 * A / wd));
    WriteMirrored(graf2, Trunc(10 * wd - 1), Trunc(static_cast<double>(b) * v));
    w = static_cast<float>(wd - 0.1);
  }
  const std::int32_t height = Trunc(100 * A);
  for (std::int64_t i = kPulseCentre; i < tau * 0.25 * 210 + 210 && i <= 420; ++i) {
    WriteAt(graf1, 420 - i, height);
    WriteAt(graf1, i, height);
  }
  return {300, ClampToInt32(std::int64_t{9} * b)};
}

PulseFullScales FillRectangularSpectrum(double omegaM, PulseChartData graf1,
                                        PulseChartData graf2) {
  const double half = omegaM * 0.5 * 84;
  for (std::int64_t i = Trunc(210 - half); i < half + 210 && i <= 420; ++i) WriteAt(graf1, i, 300);
  for (std::int32_t i = kPulseCentre; i >= 1; --i) {
    const double t = i * (1.0 / 5.7);
    const double s = std::sin(t * omegaM * 0.5);
    const double c = 1000 / (t * 3.14);
    WriteMirrored(graf2, i, Trunc(s * c));
  }
  return {300, 650};
}

PulseFullScales FillHfPulse(double A, double tau, double omega0, PulseChartData graf1,
                            PulseChartData graf2) {
  const std::int32_t n = Trunc(tau * (1.0 / 15.8) * 210);
  for (std::int32_t i = 1; i <= n - 1 && i <= kPulseCentre; ++i) {
    WriteMirrored(graf1, i, Trunc(std::cos(0.3 * omega0 * i * (1.0 / 7.9)) * 100 * A));
  }
  float w = 0.0f;
  while (w < 21.1) {
    const double wd = w;
    const float s1 = static_cast<float>(std::sin(tau * 0.5 * (wd - omega0)));
    const float s2 = static_cast<float>(std::sin(tau * 0.5 * (wd + omega0)));
    const float d1 = static_cast<float>((wd - omega0) * tau * 0.5);
    const float d2 = static_cast<float>((wd + omega0) * tau * 0.5);
    const float g = static_cast<float>(A * tau * 0.5);
    const float v = static_cast<float>((SinOver(s1, d1) + SinOver(s2, d2)) * g);
    WriteMirrored(graf2, Trunc(10 * wd), Trunc(100 * static_cast<double>(v)));
    w = static_cast<float>(wd + 0.01);
  }
  return {300, 2370};
}

PulseFullScales FillGaussPulse(double A, double a, PulseChartData graf1, PulseChartData graf2) {
  // The peak is two samples wide, at 209 and 210.
  for (std::int32_t i = 0; i <= 209; ++i) {
    const float x = static_cast<float>(static_cast<double>(i * i) * 0.005 / (2 * a));
    const std::int32_t v = Trunc(EPow(x) * 200 * A);
    graf1[209 - i] = v;
    graf1[210 + i] = v;
  }
  const std::int32_t c = Trunc(A * a * 2.51 * 100);
  for (std::int32_t i = 0; i <= 209; ++i) {
    const float x = static_cast<float>(static_cast<double>(i * i) * 0.005 * a * a * 0.5);
    const std::int32_t v = Trunc(EPow(x) * c);
    graf2[209 - i] = v;
    graf2[210 + i] = v;
  }
  return {600, 2250};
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
  PulseSettings settings{kSettings[c.Selection - 1][0], kSettings[c.Selection - 1][1]};
  settings.Graf1.YMaxChange = scales.Graf1;
  settings.Graf2.YMaxChange = scales.Graf2;
  return settings;
}

}  // namespace orvel
