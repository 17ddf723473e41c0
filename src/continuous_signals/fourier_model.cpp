#include "fourier_model.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "numeric.h"

namespace orvel::fourier {
namespace {

// Grid A: x = i * (1/33.4), the factor as the extended constant it was.
constexpr double kGridAStep = 0.029940119760479042;
// Grid B: x runs in single precision while it stays within 4.1 pi.
constexpr float kGridBStart = 0.01f;
constexpr double kGridBStep = 0.01;
constexpr double kGridBEnd = 12.88052987971815;
constexpr double kGridBIndexFactor = 33.5;

constexpr double kPi = 3.141592653589793;
constexpr double k16OverPi = 5.092958178940651;
constexpr double k8OverPi = 2.5464790894703255;
constexpr double kPiOver3 = 1.0471975511965976;
constexpr double kPiSquaredOver6 = 1.6449340668482264;

bool IsWaveform(int selection) {
  return selection >= 1 && selection <= kWaveforms;
}

// One term of the odd-harmonic series, negated as the sum was formed: the
// value written is -s.
double NegatedOddTerm(int selection, int k, float x) {
  const int h = 2 * k - 1;
  const double xd = x;
  switch (selection) {
    case 3:
      return std::sin(h * 0.5) * ((1.0 / (h * h)) * k16OverPi) * std::sin(h * xd) * -1.0;
    case 4: {
      // Powers of 2 are exact products.
      const double sign = (k % 2 == 1) ? 1.0 : -1.0;
      const double hd = h;
      return (16.0 / (kPi * kPi)) * (1.0 / (hd * hd)) * sign * std::sin(xd * h) * -1.0;
    }
    case 5:
      return std::sin(h * xd) * ((1.0 / static_cast<double>(static_cast<float>(h))) * k8OverPi) *
             -1.0;
    default:
      return std::sin(h * xd) * ((1.0 / static_cast<double>(static_cast<float>(h))) * k8OverPi) *
             std::cos(h * kPiOver3) * -1.0;
  }
}

void SumGridA(int selection, int terms, CurveData out) {
  for (int i = 0; i < kGridAPoints; ++i) {
    const double x = i * kGridAStep;
    float s = 0.0f;
    float value;
    if (selection == 1) {
      for (int k = 1; k <= terms; ++k) s = static_cast<float>(std::sin(x * k) / k + s);
      value = static_cast<float>(3.14 - 2.0 * s);
    } else {
      for (int k = 1; k <= terms; ++k) {
        const std::int32_t kk = k * k;  // at most 1999^2
        s = static_cast<float>(std::cos(2 * k * x) / kk + s);
      }
      value = static_cast<float>(kPiSquaredOver6 - s);
    }
    out[i] = Trunc(100.0 * value);
  }
}

void SumGridB(int selection, int terms, CurveData out) {
  // About three x values share an index; the last one written stays.
  for (float x = kGridBStart; x <= kGridBEnd; x = static_cast<float>(x + kGridBStep)) {
    float s = 0.0f;
    for (int k = 1; k <= terms; ++k) s = static_cast<float>(NegatedOddTerm(selection, k, x) + s);
    out[Trunc(x * kGridBIndexFactor)] = Trunc(-100.0 * s);
  }
}

}  // namespace

const char* WaveformTitle(int selection) {
  static const char* const kTitles[kWaveforms] = {
      "Výsledný pilový průběh",         "Výsledný průběh Abs(sin)",
      "Výsledný lichoběžníkový průběh", "Výsledný trojúhelníkový průběh",
      "Výsledný obdélníkový průběh",    "Výsledný pulsový průběh",
  };
  return IsWaveform(selection) ? kTitles[selection - 1] : "";
}

int ReferenceTerms(int selection) {
  return selection <= 2 ? 1999 : 2000;
}

std::optional<float> MeritkoYWhenChosen(int selection) {
  if (selection >= 3 && selection <= kWaveforms) return 2.0f;
  return std::nullopt;
}

int GridLastIndex(int selection) {
  if (!IsWaveform(selection)) return -1;
  return selection <= 2 ? kGridAPoints - 1 : kGridBLastIndex;
}

void SumSeries(int selection, int terms, CurveData out) {
  if (!IsWaveform(selection)) return;
  if (selection <= 2)
    SumGridA(selection, terms, out);
  else
    SumGridB(selection, terms, out);
}

std::int32_t FullScale(ChartData data) {
  std::int64_t f = 0;
  for (int base : {kApproximationBase, kReferenceBase}) {
    for (int i = 0; i <= 420; ++i) f = std::max<std::int64_t>(f, std::llabs(data[base + i]));
  }
  return f == 0 ? 1 : ClampToInt32(f);
}

namespace {

CurveData CurveOf(ChartData data, int base) {
  return data.subspan(base).first<kCurveLength>();
}

std::optional<float> ScaleAfterComputation(ChartData data) {
  return static_cast<float>(FullScale(data) / 100.0);
}

}  // namespace

std::optional<float> ApproximateWaveform(int selection, int n, ChartData data) {
  if (!IsWaveform(selection)) return std::nullopt;
  SumSeries(selection, ReferenceTerms(selection), CurveOf(data, kReferenceBase));
  SumSeries(selection, std::clamp(n, kMinTerms, kMaxTerms), CurveOf(data, kApproximationBase));
  return ScaleAfterComputation(data);
}

std::optional<float> FourierModel::Approximate(int selection, int n, ChartData data) {
  if (!IsWaveform(selection)) return std::nullopt;
  if (referenceOf_ != selection) {
    SumSeries(selection, ReferenceTerms(selection), reference_);
    referenceOf_ = selection;
  }
  const int last = GridLastIndex(selection);
  std::copy(reference_.begin(), reference_.begin() + last + 1, data.begin() + kReferenceBase);
  SumSeries(selection, std::clamp(n, kMinTerms, kMaxTerms), CurveOf(data, kApproximationBase));
  return ScaleAfterComputation(data);
}

}  // namespace orvel::fourier
