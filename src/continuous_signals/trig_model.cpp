#include "trig_model.h"

#include <algorithm>
#include <cmath>

#include "graf_geometry.h"
#include "numeric.h"

namespace orvel {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kStep = 1.0 / 420.0;

bool CountsValid(const TTrigSignal& s) {
  return s.SineCount >= 0 && s.SineCount <= kTrigMaxCount && s.CosineCount >= 0 &&
         s.CosineCount <= kTrigMaxCount;
}

// A value as a sample of `yPerSample` units, to the nearest unit.
std::int32_t Sample(double value, double yPerSample) {
  const double v = value / yPerSample;
  return Trunc(v < 0 ? v - 0.5 : v + 0.5);
}

// Scales whose full scale of kTrigFullScale units stands for `top` (a chart
// with nothing to show gets the `fallback` instead of 0).
TTrigScales FullScaleFor(double top, double fallback) {
  TTrigScales s;
  if (!(top > 1e-9)) top = fallback;
  s.FullScale = kTrigFullScale;
  s.YPerSample = top / kTrigFullScale;
  s.MeritkoY = static_cast<float>(s.FullScale * s.YPerSample);
  return s;
}

// The time of sample j of a curve spanning `span` seconds over 420 steps.
double SampleTime(double span, int j) { return span * j * kStep; }

double Phasor(double deg) { return deg * kDegToRad; }

// Wmax: the highest omega of every component set (at least 0.1).
double HighestOmega(const std::array<TTrigComponent, kTrigSlots>& slots) {
  double wmax = 0.1;
  for (const TTrigComponent& c : slots)
    if (c.Amplitude != 0.0) wmax = std::max(wmax, c.Omega);
  return wmax;
}

// The omega axis ends a round step beyond the highest line, which then
// stands inside the frame.
double SpectrumAxisEnd(const std::array<TTrigComponent, kTrigSlots>& slots) {
  return graf::AxisEndBeyond(HighestOmega(slots));
}

}  // namespace

double TTrigSignal::AmplitudeFromPosition(int p) {
  // Positions 100 and 101 both give 0.1, so the amplitude is never 0.
  if (p < 100) return (100 - p) * -0.1;
  if (p <= 101) return 0.1;
  return (p - 100) * 0.1;
}

double TTrigSignal::OmegaFromPosition(int p) {
  return p * 0.1 + 0.1;
}

double TTrigSignal::PhaseFromPosition(int p) {
  return 5.0 * p;
}

int TTrigSignal::SlotOf(int n) const {
  if (!CountsValid(*this) || n < 1 || n > ComponentCount()) return -1;
  if (n <= SineCount) return n - 1;
  return kTrigCosineSlot + (n - SineCount - 1);
}

bool TTrigSignal::Store(int n, const TTrigComponent& component) {
  const int slot = SlotOf(n);
  if (slot < 0) return false;
  Slots[slot] = component;
  return true;
}

float TTrigSignal::LongestPeriod() const {
  float t = static_cast<float>(0.62831855);
  for (const TTrigComponent& c : Slots) {
    // An unset slot has amplitude 0; a set one never has omega 0.
    if (c.Amplitude == 0.0 || c.Omega == 0.0) continue;
    const double p = kTwoPi / c.Omega;
    if (p > t) t = static_cast<float>(p);
  }
  return t;
}

double TTrigSignal::Value(double t) const {
  double s = DcLevel;
  for (int k = 0; k < kTrigCosineSlot; ++k) {
    const TTrigComponent& sine = Slots[k];
    const TTrigComponent& cosine = Slots[kTrigCosineSlot + k];
    // An empty slot adds an exact zero, which leaves the sum as it is.
    if (sine.Amplitude != 0.0) s += sine.Amplitude * std::sin(sine.Omega * t + Phasor(sine.PhaseDeg));
    if (cosine.Amplitude != 0.0)
      s += cosine.Amplitude * std::cos(cosine.Omega * t + Phasor(cosine.PhaseDeg));
  }
  return s;
}

TTrigSignalResult TTrigSignal::SignalCurve(TTrigCurve samples) const {
  const double span = 1.5 * static_cast<double>(LongestPeriod());
  std::array<double, kTrigSamples> values{};
  double m = 0.0;
  for (int j = 0; j < kTrigSamples; ++j) {
    values[j] = Value(SampleTime(span, j));
    m = std::max(m, std::fabs(values[j]));
  }
  TTrigSignalResult r;
  r.Maximum = m;
  // The top line the round number over the signal: round ticks.
  r.Scales = FullScaleFor(graf::NiceFullScale(m), 1.0);
  for (int j = 0; j < kTrigSamples; ++j) samples[j] = Sample(values[j], r.Scales.YPerSample);
  r.Scales.Dx = span / (kTrigSamples - 1);
  r.Scales.MeritkoX = static_cast<float>(span);
  return r;
}

int TTrigSignal::Lines(std::array<TTrigLine, kTrigSlots>& out) const {
  const double wmax = SpectrumAxisEnd(Slots);
  // Sum the phasors of each omega: C cos(wt + phi) is C at phi, C sin(wt + phi)
  // is C at phi - 90 degrees; a negative C turns its phasor over.
  struct Sum {
    double omega, re, im;
  };
  std::array<Sum, kTrigSlots> sums{};
  int count = 0;
  for (int slot = 0; slot < kTrigSlots; ++slot) {
    const TTrigComponent& c = Slots[slot];
    if (c.Amplitude == 0.0) continue;
    const double angle = Phasor(c.PhaseDeg - (KindOfSlot(slot) == TTrigKind::Sine ? 90.0 : 0.0));
    int i = 0;
    while (i < count && std::fabs(sums[i].omega - c.Omega) > 1e-9) ++i;
    if (i == count) sums[count++] = {c.Omega, 0.0, 0.0};
    sums[i].re += c.Amplitude * std::cos(angle);
    sums[i].im += c.Amplitude * std::sin(angle);
  }
  std::sort(sums.begin(), sums.begin() + count,
            [](const Sum& a, const Sum& b) { return a.omega < b.omega; });
  int lines = 0;
  for (int i = 0; i < count; ++i) {
    const double magnitude = std::hypot(sums[i].re, sums[i].im);
    // Amplitudes are multiples of 0.1: anything this small is a cancellation.
    if (magnitude < 1e-9) continue;
    TTrigLine& l = out[lines++];
    l.Omega = sums[i].omega;
    l.Value = magnitude / 2;
    l.PhaseDeg = std::atan2(sums[i].im, sums[i].re) / kDegToRad;
    if (l.PhaseDeg <= -180.0 + 1e-9) l.PhaseDeg = 180.0;
    if (std::fabs(l.PhaseDeg) < 1e-9) l.PhaseDeg = 0.0;
    l.Offset = std::clamp(static_cast<int>(std::lround(l.Omega / wmax * kTrigLineSpan)), 1,
                          kTrigLineSpan);
  }
  return lines;
}

TTrigSpectraResult TTrigSignal::Spectra(TTrigLines amplitude, TTrigLines phase) const {
  std::array<TTrigLine, kTrigSlots> lines;
  const int count = Lines(lines);
  const double wmax = SpectrumAxisEnd(Slots);

  TTrigSpectraResult r;
  double top = DcLevel;
  double pmax = 0.0;
  r.AmplitudeValue[kTrigLineCentre] = DcLevel;
  for (int i = 0; i < count; ++i) {
    const TTrigLine& l = lines[i];
    top = std::max(top, l.Value);
    pmax = std::max(pmax, std::fabs(l.PhaseDeg));
    r.AmplitudeValue[kTrigLineCentre - l.Offset] = l.Value;
    r.AmplitudeValue[kTrigLineCentre + l.Offset] = l.Value;
    r.PhaseValue[kTrigLineCentre - l.Offset] = -l.PhaseDeg;
    r.PhaseValue[kTrigLineCentre + l.Offset] = l.PhaseDeg;
  }
  for (int i = count - 1; i >= 0; --i) r.Lines.push_back({kTrigLineCentre - lines[i].Offset, -lines[i].Omega});
  r.Lines.push_back({kTrigLineCentre, 0.0});
  for (int i = 0; i < count; ++i) r.Lines.push_back({kTrigLineCentre + lines[i].Offset, lines[i].Omega});
  // With nothing to show the amplitude axis spans 1 and the phase axis 180 degrees.
  r.Amplitude = FullScaleFor(graf::NiceFullScale(top), 1.0);
  r.Phase = FullScaleFor(pmax, 180.0);
  for (TTrigScales* s : {&r.Amplitude, &r.Phase}) {
    s->Dx = wmax / kTrigLineSpan;
    s->X0 = -kTrigLineCentre * s->Dx;
    s->MeritkoX = static_cast<float>(wmax);
  }
  for (int i = 0; i < kTrigLines; ++i) {
    amplitude[i] = Sample(r.AmplitudeValue[i], r.Amplitude.YPerSample);
    phase[i] = Sample(r.PhaseValue[i], r.Phase.YPerSample);
  }
  return r;
}

double ComponentValue(const TTrigComponent& component, TTrigKind kind, int i) {
  const double x = (i * 1.5 * kStep) * kTwoPi + component.PhaseDeg * kDegToRad;
  return component.Amplitude * (kind == TTrigKind::Sine ? std::sin(x) : std::cos(x));
}

TTrigScales ComponentCurve(const TTrigComponent& component, TTrigKind kind, TTrigCurve samples) {
  const double c = component.Amplitude;
  const double w = component.Omega;
  TTrigScales scales;
  scales.MeritkoY = static_cast<float>(std::fabs(c));
  if (c == 0.0 || w == 0.0) {
    // No such component can be set; draw nothing rather than divide by zero.
    std::fill(samples.begin(), samples.end(), 0);
    return scales;
  }
  // 1300 units stand for |C|: a negative component is drawn as it is, upside down.
  scales.FullScale = kTrigComponentPeak;
  scales.YPerSample = std::fabs(c) / kTrigComponentPeak;
  scales.MeritkoY = static_cast<float>(scales.FullScale * scales.YPerSample);
  for (int i = 0; i < kTrigSamples; ++i)
    samples[i] = Sample(ComponentValue(component, kind, i), scales.YPerSample);
  const double span = kTwoPi / w * 1.5;
  scales.Dx = span / (kTrigSamples - 1);
  scales.MeritkoX = static_cast<float>(span);
  return scales;
}

}  // namespace orvel
