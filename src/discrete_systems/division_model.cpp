#include "division_model.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "numeric.h"

namespace orvel {
namespace {

// Stores a value computed in double; false (and an infinity stored) when it
// does not fit in a float, where a plain conversion would be undefined.
bool Store(float& dst, double v) {
  if (std::fabs(v) <= static_cast<double>(FLT_MAX)) {
    dst = static_cast<float>(v);
    return true;
  }
  const float inf = std::numeric_limits<float>::infinity();
  dst = std::isnan(v) ? std::numeric_limits<float>::quiet_NaN() : (std::signbit(v) ? -inf : inf);
  return false;
}

int HighestNonZero(const DivisionArray& a) {
  for (int i = kDivisionTerms - 1; i > 0; --i)
    if (a[i] != 0.0f) return i;
  return 0;
}

// Above this, 10·g(k) would not fit in a 32-bit sample.
constexpr double kLargestStem = 1e9;

}  // namespace

void PolynomialDivision::Clear() {
  Numerator = {};
  Denominator = {};
  Quotient = {};
  Remainder = {};
  Product = {};
  Difference = {};
  FP = 0;
  FQ = 0;
}

DivisionStatus PolynomialDivision::Begin(int n, int m) {
  n = std::clamp(n, 0, kDivisionMaxDegree);
  m = std::clamp(m, n, kDivisionMaxDegree);
  Quotient = {};
  Remainder = {};
  Product = {};
  Difference = {};
  for (int i = 0; i <= m; ++i) Remainder[i] = Numerator[i];
  FP = HighestNonZero(Remainder);
  FQ = HighestNonZero(Denominator);
  if (Denominator[FQ] == 0.0f) return DivisionStatus::ZeroDenominator;
  // A numerator of higher effective degree would need positive powers of z.
  if (FP > FQ) return DivisionStatus::NotProper;
  return DivisionStatus::Ok;
}

DivisionStatus PolynomialDivision::Step(int r) {
  if (r < 0 || r >= kDivisionTerms) return DivisionStatus::Ok;
  const int q = FQ;
  const double lead = Denominator[q];
  Product = {};
  Difference = {};
  bool ok = true;
  if (r == 0) {
    // z^(q-p)·N(z) - Q(0)·D(z): the z^q coefficient becomes 0.
    ok &= Store(Quotient[0], static_cast<double>(Remainder[FP]) / lead);
    for (int l = 0; l <= q; ++l)
      ok &= Store(Product[l], static_cast<double>(Quotient[0]) * Denominator[l]);
    const int shift = q - FP;
    for (int idx = q; idx >= 0; --idx) {
      const double shifted = idx - shift >= 0 ? Remainder[idx - shift] : 0.0;
      ok &= Store(Remainder[idx], shifted - Product[idx]);
    }
  } else {
    // z·R(z) - Q(r)·D(z).
    const bool divides = q >= 1 && Remainder[q - 1] != 0.0f;
    ok &= Store(Quotient[r], divides ? static_cast<double>(Remainder[q - 1]) / lead : 0.0);
    for (int l = 0; l <= q; ++l)
      ok &= Store(Product[l], static_cast<double>(Quotient[r]) * Denominator[l]);
    for (int j = 1; j <= q; ++j)
      ok &= Store(Difference[j], static_cast<double>(Remainder[j - 1]) - Product[j]);
    for (int j = 1; j <= q; ++j) Remainder[j] = Difference[j];
    Remainder[0] = -Product[0];
  }
  return ok ? DivisionStatus::Ok : DivisionStatus::Overflow;
}

void PolynomialDivision::Shift(int shift) {
  shift = std::clamp(shift, 0, kDivisionTerms);
  Product = {};
  for (int k = 0; k + shift < kDivisionTerms; ++k) Product[k + shift] = Quotient[k];
  Quotient = Product;
}

DivisionStatus PolynomialDivision::Divide(int n, int m) {
  DivisionStatus status = Begin(n, m);
  for (int r = 0; status == DivisionStatus::Ok && r < kDivisionTerms; ++r) status = Step(r);
  if (status == DivisionStatus::Ok) Shift(SeriesShift());
  return status;
}

ImpulsePlot PlotImpulse(const DivisionArray& g, int t) {
  t = std::clamp(t, 0, kDivisionTerms - 1);
  ImpulsePlot plot;
  double largestStem = 0.0;
  for (int k = 0; k <= t; ++k) {
    const float magnitude = std::fabs(g[k]);
    if (magnitude > plot.MeritkoY) plot.MeritkoY = magnitude;
    largestStem = std::max(largestStem, 10.0 * magnitude);
  }
  // The chart scales its stems to the largest one, so a common factor
  // changes nothing on screen but keeps every sample inside 32 bits.
  const double factor = largestStem > kLargestStem ? kLargestStem / largestStem : 1.0;
  for (int k = 0; k <= t; ++k) {
    const double stem = 10.0 * static_cast<double>(g[k]);
    plot.Stems[k] = Trunc(factor == 1.0 ? stem : stem * factor);
  }
  return plot;
}

}  // namespace orvel
