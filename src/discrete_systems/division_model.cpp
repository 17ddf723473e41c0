#include "division_model.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "number_format.h"
#include "numeric.h"
#include "stem_units.h"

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

}  // namespace

void PolynomialDivision::Clear() {
  Numerator = {};
  Denominator = {};
  Quotient = {};
  Remainder = {};
  Product = {};
  Difference = {};
  FRemainder = {};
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
  FRemainder = {};
  for (int i = 0; i <= m; ++i) {
    Remainder[i] = Numerator[i];
    FRemainder[i] = Numerator[i];
  }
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
  double quotient = 0.0;
  std::array<double, kDivisionTerms> product{};
  if (r == 0) {
    // z^(q-p)·N(z) - Q(0)·D(z): the z^q coefficient becomes 0.
    quotient = FRemainder[FP] / lead;
    for (int l = 0; l <= q; ++l) product[l] = quotient * Denominator[l];
    const int shift = q - FP;
    for (int idx = q; idx >= 0; --idx) {
      const double shifted = idx - shift >= 0 ? FRemainder[idx - shift] : 0.0;
      FRemainder[idx] = shifted - product[idx];
    }
  } else {
    // z·R(z) - Q(r)·D(z).
    if (q >= 1 && FRemainder[q - 1] != 0.0) quotient = FRemainder[q - 1] / lead;
    for (int l = 0; l <= q; ++l) product[l] = quotient * Denominator[l];
    for (int j = q; j >= 1; --j) {
      const double difference = FRemainder[j - 1] - product[j];
      Store(Difference[j], difference);
      FRemainder[j] = difference;
    }
    FRemainder[0] = -product[0];
  }
  for (int l = 0; l <= q; ++l) Store(Product[l], product[l]);
  for (int i = 0; i < kDivisionTerms; ++i) Store(Remainder[i], FRemainder[i]);
  // Only the quotient term decides: the working values are doubles, and a
  // term too large for a float is refused only when the series shows it
  // (quotient term r becomes g(r + shift); the shift drops those beyond g(10)).
  const bool fits = Store(Quotient[r], quotient);
  const bool shown = r + SeriesShift() < kDivisionTerms;
  return fits || !shown ? DivisionStatus::Ok : DivisionStatus::Overflow;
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
  plot.LastTerm = t;
  std::array<double, kDivisionTerms> shown{};
  for (int k = 0; k <= t; ++k) {
    plot.Terms[k] = g[k];
    shown[k] = g[k];
  }
  plot.MeritkoY = ScaleStems(std::span<const double>(shown.data(), t + 1),
                             std::span<std::int32_t>(plot.Stems.data(), t + 1), plot.SampleUnit,
                             plot.YMaxChange);
  return plot;
}

graf::ChartUnits ImpulseChartUnits(const ImpulsePlot* plot) {
  if (!plot) return {};
  std::vector<int> indices;
  for (int k = 0; k <= plot->LastTerm; ++k) indices.push_back(ImpulseStemIndex(k));
  return StemChartUnits(kImpulseIndexStep, plot->SampleUnit, std::move(indices),
                        {plot->Terms.begin(), plot->Terms.begin() + plot->LastTerm + 1});
}

float ImpulseMeritkoX(int snappedWidth) {
  return StemMeritkoX(snappedWidth, kImpulseIndexStep);
}

namespace {

// v with `digits` significant digits: fixed notation with at least two
// decimals, or the power-of-ten form (-1·10⁻²¹) once fixed notation would need
// more than six decimals or more than seven digits before the point.
std::string TermNumber(double v, int digits) {
  if (v == 0) return FloatToStrF(0.0, 7, 2);
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
  const int decimals = std::max(2, digits - 1 - exponent);
  if (decimals <= 6 && exponent < 7) return FloatToStrF(v, 15, decimals);
  return PowerOfTenText(v, digits);
}

}  // namespace

std::string SeriesTermNumber(const DivisionArray& g, int k) {
  if (k < 0 || k >= kDivisionTerms) return {};
  const double v = g[k];
  // Single precision holds about seven digits: more tell nothing.
  for (int digits = 3; digits < 7; ++digits) {
    const std::string text = TermNumber(v, digits);
    bool clash = false;
    for (const int n : {k - 1, k + 1}) {
      if (n < 0 || n >= kDivisionTerms || double(g[n]) == v) continue;
      clash = clash || TermNumber(g[n], digits) == text;
    }
    if (!clash) return text;
  }
  return TermNumber(v, 7);
}

}  // namespace orvel
