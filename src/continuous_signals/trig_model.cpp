#include "trig_model.h"

#include <algorithm>
#include <cmath>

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

// Index k of a line: its omega as a share of the highest one, in 135 steps.
int LineOffset(double omega, float wmax) {
  return std::clamp(Trunc(omega / static_cast<double>(wmax) * 135.0), 0, kTrigLineCentre);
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

TTrigSignalResult TTrigSignal::SignalCurve(TTrigCurve samples) const {
  const float period = LongestPeriod();
  float m = 0.0f;
  for (int j = 0; j < kTrigSamples; ++j) {
    const float t = static_cast<float>(1.5 * period * j * kStep);
    float s = 0.0f;
    for (int k = 0; k < kTrigCosineSlot; ++k) {
      const TTrigComponent& sine = Slots[k];
      const TTrigComponent& cosine = Slots[kTrigCosineSlot + k];
      const double x1 = sine.Omega * t + sine.PhaseDeg * kDegToRad;
      const double x2 = cosine.Omega * t + cosine.PhaseDeg * kDegToRad;
      s = static_cast<float>((std::sin(x1) * sine.Amplitude + s) +
                             std::cos(x2) * cosine.Amplitude);
    }
    if (s > m) m = s;
    samples[j] = Trunc((DcLevel + static_cast<double>(s)) * 1000.0);
  }
  TTrigSignalResult r;
  r.Scales.MeritkoX = static_cast<float>(1.5 * period);
  r.Scales.MeritkoY = static_cast<float>(DcLevel + static_cast<double>(m));
  r.Maximum = m;
  return r;
}

TTrigSpectraResult TTrigSignal::Spectra(TTrigLines amplitude, TTrigLines phase) const {
  // Components with a negative amplitude take no part in the spectra.
  float wmax = 0.1f;
  for (const TTrigComponent& c : Slots)
    if (c.Amplitude > 0.0 && c.Omega > wmax) wmax = static_cast<float>(c.Omega);

  float amax = 0.1f;
  for (const TTrigComponent& c : Slots) {
    if (!(c.Amplitude > 0.0)) continue;
    if (c.Amplitude > amax) amax = static_cast<float>(c.Amplitude);
    const int k = LineOffset(c.Omega, wmax);
    amplitude[kTrigLineCentre - k] = Trunc(100.0 * c.Amplitude);
    amplitude[kTrigLineCentre + 1 + k] = Trunc(100.0 * c.Amplitude);
  }
  if (DcLevel != 0) amplitude[kTrigLineCentre] = 100 * DcLevel;

  float pmax = 0.0f;
  for (const TTrigComponent& c : Slots) {
    if (!(c.Amplitude > 0.0)) continue;
    if (c.PhaseDeg > pmax) pmax = static_cast<float>(c.PhaseDeg);
    const int k = LineOffset(c.Omega, wmax);
    phase[kTrigLineCentre - k] = Trunc(-100.0 * c.PhaseDeg);
    phase[kTrigLineCentre + 1 + k] = Trunc(100.0 * c.PhaseDeg);
  }

  TTrigSpectraResult r;
  r.Amplitude.MeritkoY = static_cast<float>((DcLevel + static_cast<double>(amax)) * 0.5);
  r.Amplitude.MeritkoX = wmax;
  r.Phase.MeritkoY = pmax;
  r.Phase.MeritkoX = wmax;
  return r;
}

TTrigScales ComponentCurve(const TTrigComponent& component, TTrigKind kind, TTrigCurve samples) {
  const double c = component.Amplitude;
  const double w = component.Omega;
  TTrigScales scales;
  scales.MeritkoY = static_cast<float>(c);
  if (c == 0.0 || w == 0.0) {
    // No such component can be set; draw nothing rather than divide by zero.
    std::fill(samples.begin(), samples.end(), 0);
    return scales;
  }
  const float g = static_cast<float>(1300.0 / (1000.0 * c));
  const double peak = (static_cast<double>(g) * 1000.0) * c;
  for (int i = 0; i < kTrigSamples; ++i) {
    const double x = (i * 1.5 * kStep) * (kTwoPi / w) * w + component.PhaseDeg * kDegToRad;
    const double v = kind == TTrigKind::Sine ? std::sin(x) : std::cos(x);
    samples[i] = Trunc(v * peak);
  }
  scales.MeritkoX = static_cast<float>(kTwoPi / w * 1.5);
  return scales;
}

}  // namespace orvel
