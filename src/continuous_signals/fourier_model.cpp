/*
 * Sums Fourier series term by term over a grid of x values and turns the results into integer
 * chart samples. Prepare picks the grid and clears the sums; SumSome then advances one running sum
 * per point, storing a converted row after each of the first kMaxTerms terms and the reference
 * after the last. Approximate finishes any remaining terms, then scales one stored row and the
 * reference into the chart. Selection 0 means no waveform is kept, and changing waveform discards
 * earlier progress.
 */
#include "fourier_model.h"

#include "translation_marks.h"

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
constexpr double k2OverPi = 2.0 / kPi;
constexpr double k4OverPi = 4.0 / kPi;

bool IsWaveform(int selection) {
  return selection >= 1 && selection <= kWaveforms;
}

int PointCount(int selection) {
  return selection <= 2 ? kGridAPoints : kGridBLastIndex + 1;
}

// Grid B keeps, at each index, the last x written there.
std::vector<float> GridBSurvivors() {
  // Each step moves v * 33.5 by about 0.335, less than one, so no index is skipped. Index 0 is
  // written for x near 0.01 and 0.02 and keeps the latter; the end, 12.8805 * 33.5 = 431.5,
  // truncates to 431, the last slot.
  std::vector<float> x(kGridBLastIndex + 1);
  for (float v = kGridBStart; v <= kGridBEnd; v = static_cast<float>(v + kGridBStep))
    x[Trunc(v * kGridBIndexFactor)] = v;
  return x;
}

// What a sum s of the first terms stands for.
float ValueOfSum(int selection, float s) {
  switch (selection) {
    case 1:
      // The sum of sin(kx)/k tends to (pi - x)/2 between 0 and 2 pi, so this gives roughly x
      // itself: a ramp that restarts each period.
      return static_cast<float>(3.14 - 2.0 * s);
    case 2:
      // |sin x| = 2/pi - (4/pi) sum cos(2kx) / (4k^2 - 1).
      return static_cast<float>(k2OverPi - k4OverPi * s);
    default:
      // The odd-harmonic series sum their terms negated.
      return -s;
  }
}

// The abscissae of the written indices, in the precision the terms take them.
std::vector<double> GridOf(int selection) {
  if (selection <= 2) {
    std::vector<double> x(kGridAPoints);
    for (int i = 0; i < kGridAPoints; ++i) x[i] = i * kGridAStep;
    return x;
  }
  const std::vector<float> grid = GridBSurvivors();
  return std::vector<double>(grid.begin(), grid.end());
}

// Adds term k at every point. The factors that do not depend on x are formed
// once, with the same operands in the same order as in the full term.
void AddTerm(int selection, int k, const std::vector<double>& x, std::vector<float>& s) {
  // Each case adds in double and narrows to float after every term, so the rounding depends on the
  // order of terms. Reordering or batching them would change the stored values.
  const int points = static_cast<int>(s.size());
  const int h = 2 * k - 1;
  switch (selection) {
    case 1:
      for (int i = 0; i < points; ++i) s[i] = static_cast<float>(std::sin(x[i] * k) / k + s[i]);
      break;
    case 2: {
      const std::int32_t kk = 4 * k * k - 1;  // at most 4 * 1999^2 - 1
      for (int i = 0; i < points; ++i)
        s[i] = static_cast<float>(std::cos(2 * k * x[i]) / kk + s[i]);
      break;
    }
    case 3: {
      // h * h is an int product; h reaches 3999 at k = 2000, giving 15992001, well inside the
      // range.
      const double c = std::sin(h * 0.5) * ((1.0 / (h * h)) * k16OverPi);
      for (int i = 0; i < points; ++i)
        s[i] = static_cast<float>(c * std::sin(h * x[i]) * -1.0 + s[i]);
      break;
    }
    case 4: {
      // (-1)^(k+1) exactly.
      const double sign = (k % 2 == 1) ? 1.0 : -1.0;
      const double c = (16.0 / std::pow(kPi, 2)) * (1.0 / std::pow(static_cast<double>(h), 2)) * sign;
      for (int i = 0; i < points; ++i)
        s[i] = static_cast<float>(c * std::sin(x[i] * h) * -1.0 + s[i]);
      break;
    }
    case 5: {
      const double c = (1.0 / static_cast<double>(static_cast<float>(h))) * k8OverPi;
      for (int i = 0; i < points; ++i)
        s[i] = static_cast<float>(std::sin(h * x[i]) * c * -1.0 + s[i]);
      break;
    }
    default: {
      const double c = (1.0 / static_cast<double>(static_cast<float>(h))) * k8OverPi;
      // Gives the pulse its gaps: the factor is 0.5 for h = 1, -1 for h = 3 and 0.5 again for h =
      // 5.
      const double harmonic = std::cos(h * kPiOver3);
      for (int i = 0; i < points; ++i)
        s[i] = static_cast<float>(std::sin(h * x[i]) * c * harmonic * -1.0 + s[i]);
      break;
    }
  }
}

// The nearest sample, so that no point lies more than half a unit off.
std::int32_t SampleOf(float value) {
  return Trunc(std::round(kSamplesPerUnit * value));
}

// The base must leave kCurveLength samples in the chart data, so it may be at most 1000.
CurveData CurveOf(ChartData data, int base) {
  return data.subspan(base).first<kCurveLength>();
}

}  // namespace

const char* WaveformTitle(int selection) {
  static const char* const kTitles[kWaveforms] = {
      QT_TRANSLATE_NOOP("orvel::TGraf", "Výsledný pilový průběh"),         QT_TRANSLATE_NOOP("orvel::TGraf", "Výsledný průběh Abs(sin)"),
      QT_TRANSLATE_NOOP("orvel::TGraf", "Výsledný lichoběžníkový průběh"), QT_TRANSLATE_NOOP("orvel::TGraf", "Výsledný trojúhelníkový průběh"),
      QT_TRANSLATE_NOOP("orvel::TGraf", "Výsledný obdélníkový průběh"),    QT_TRANSLATE_NOOP("orvel::TGraf", "Výsledný pulsový průběh"),
  };
  return IsWaveform(selection) ? kTitles[selection - 1] : "";
}

// Must not fall below kMaxTerms, or the rows beyond the last summed term would stay zero.
int ReferenceTerms(int selection) {
  return selection <= 2 ? 1999 : 2000;
}

// The odd-harmonic series are scaled to a peak of 2: the rectangle's leading factor 8/pi is 2 *
// 4/pi.
std::optional<float> MeritkoYWhenChosen(int selection) {
  if (selection >= 3 && selection <= kWaveforms) return 2.0f;
  return std::nullopt;
}

int GridLastIndex(int selection) {
  if (!IsWaveform(selection)) return -1;
  return selection <= 2 ? kGridAPoints - 1 : kGridBLastIndex;
}

std::int32_t FullScale(ChartData data) {
  // Magnitudes are taken in 64 bits because the absolute value of the smallest 32-bit sample does
  // not fit in 32 bits; the result is clamped on return.
  std::int64_t f = 0;
  for (int base : {kApproximationBase, kReferenceBase}) {
    for (int i = 0; i <= 420; ++i) f = std::max<std::int64_t>(f, std::llabs(data[base + i]));
  }
  return f == 0 ? 1 : ClampToInt32(f);
}

double GridStep(int selection) {
  if (!IsWaveform(selection)) return 0.0;
  return selection <= 2 ? kGridAStep : 1.0 / kGridBIndexFactor;
}

void FourierModel::Prepare(int selection) {
  // Choosing the kept waveform again leaves its progress and the terms last shown untouched.
  if (!IsWaveform(selection) || selection == selection_) return;
  selection_ = selection;
  terms_ = 0;
  nextTerm_ = 1;
  x_ = GridOf(selection);
  points_ = static_cast<int>(x_.size());
  sums_.assign(points_, 0.0f);
  values_.assign(static_cast<std::size_t>(kMaxTerms) * points_, 0.0f);
  reference_.assign(points_, 0.0f);
}

bool FourierModel::SumSome(int terms) {
  // With nothing kept there is no work left, so a caller polling for completion stops.
  if (selection_ == 0) return true;
  const int last = ReferenceTerms(selection_);
  for (int done = 0; done < terms && nextTerm_ <= last; ++done, ++nextTerm_) {
    const int k = nextTerm_;
    AddTerm(selection_, k, x_, sums_);
    if (k <= kMaxTerms) {
      // Row k - 1 holds the values after k terms: with 421 points, the row for k = 3 starts at
      // 842.
      float* row = values_.data() + static_cast<std::size_t>(k - 1) * points_;
      for (int i = 0; i < points_; ++i) row[i] = ValueOfSum(selection_, sums_[i]);
    }
    // The running sums and abscissae serve only further terms. Once nextTerm_ passes last the loop
    // is not entered again, so they can be emptied here.
    if (k == last) {
      for (int i = 0; i < points_; ++i) reference_[i] = ValueOfSum(selection_, sums_[i]);
      x_ = {};
      sums_ = {};
    }
  }
  return Summed();
}

bool FourierModel::Summed() const {
  return selection_ == 0 || nextTerm_ > ReferenceTerms(selection_);
}

bool FourierModel::Approximate(int selection, int n, ChartData data) {
  if (!IsWaveform(selection)) return false;
  Prepare(selection);
  // Asking for the full count is enough whatever was summed before, since SumSome stops at the
  // last term.
  SumSome(ReferenceTerms(selection));
  terms_ = std::clamp(n, kMinTerms, kMaxTerms);
  const float* row = values_.data() + static_cast<std::size_t>(terms_ - 1) * points_;
  CurveData approximation = CurveOf(data, kApproximationBase);
  CurveData reference = CurveOf(data, kReferenceBase);
  // points_ is 421 or 432, within the 500 samples of a curve.
  for (int i = 0; i < points_; ++i) {
    approximation[i] = SampleOf(row[i]);
    reference[i] = SampleOf(reference_[i]);
  }
  return true;
}

double FourierModel::Value(int curve, int index) const {
  // terms_ is zero from Prepare until Approximate, which keeps half-summed rows from being read.
  if (selection_ == 0 || terms_ == 0 || index < 0 || index >= points_) return std::nan("");
  if (curve == 0) return values_[static_cast<std::size_t>(terms_ - 1) * points_ + index];
  if (curve == 1) return reference_[index];
  return std::nan("");
}

void FourierModel::Forget() {
  selection_ = 0;
  terms_ = 0;
  points_ = 0;
  nextTerm_ = 1;
  x_ = {};
  sums_ = {};
  values_ = {};
  reference_ = {};
}

std::optional<float> ApproximateWaveform(int selection, int n, ChartData data) {
  // The model lives for this call only, so the whole reference series is summed each time, even
  // for n = 1.
  FourierModel model;
  if (!model.Approximate(selection, n, data)) return std::nullopt;
  return static_cast<float>(FullScale(data) / kSamplesPerUnit);
}

}  // namespace orvel::fourier
