#pragma once
// Impulse response of a discrete transfer function F(z) = N(z) / D(z) by long
// division into a series in powers of z^-1. No Qt: the window only calls this
// and draws what it returns. Every array is fixed; nothing is allocated.
#include <array>
#include <cstdint>
#include <string>

#include "chart_units.h"

namespace orvel {

inline constexpr int kDivisionMaxDegree = 5;
// Quotient terms computed, and so g(0)..g(10).
inline constexpr int kDivisionTerms = 11;
// Chart index of term k: 36.1·k rounded (0, 36, 72, ..., 325, 361). So g(10)
// stands at x = 401 in the window's chart: inside the frame (whose last
// index is 375), left of the axis caption (from x = 405), and every stem
// clear of the tick labels under the axis that a negative stem crosses.
inline constexpr int ImpulseStemIndex(int k) {
  return (361 * k + 5) / 10;
}
// The abscissa of one index: terms per index.
inline constexpr double kImpulseIndexStep = 10.0 / 361.0;

// Index = power of z (polynomials) or k (series).
using DivisionArray = std::array<float, kDivisionTerms>;

enum class DivisionStatus {
  Ok,
  ZeroDenominator,  // every denominator coefficient is 0
  NotProper,        // after zero leading coefficients, deg N > deg D
  Overflow,         // a term of the series left the single-precision range
};

class PolynomialDivision {
 public:
  DivisionArray Numerator{};    // a(0)..a(n)
  DivisionArray Denominator{};  // b(0)..b(m)
  DivisionArray Quotient{};     // quotient terms, after Shift g(0)..g(10)
  DivisionArray Remainder{};
  DivisionArray Product{};  // during a step Q(r)·b(l); after Shift g(0)..g(10)
  DivisionArray Difference{};

  // All six arrays back to 0.
  void Clear();

  // Starts a division of the coefficients already in Numerator and
  // Denominator (degrees n <= m): the remainder starts as a(0..m) and the
  // effective degrees p, q are found. Nothing is divided when the result
  // could not be a series in z^-1.
  DivisionStatus Begin(int n, int m);
  // Step r = 0..10 of the division; Overflow when a quotient term that the
  // series shows leaves the float range. Terms the shift drops, and the
  // remainder after them, may overflow unseen.
  DivisionStatus Step(int r);
  // Turns the quotient terms into g(0)..g(10) (in Product and Quotient):
  // the series of z^(q-p)·N/D starts at z^0, so N/D starts at z^-(q-p).
  void Shift(int shift);
  // The shift that belongs to the division just run: q - p.
  int SeriesShift() const { return FQ - FP; }
  int EffectiveNumeratorDegree() const { return FP; }
  int EffectiveDenominatorDegree() const { return FQ; }

  // Begin, the eleven steps and the shift, without pauses.
  DivisionStatus Divide(int n, int m);

  // g(0)..g(10) once a division has finished.
  const DivisionArray& Impulse() const { return Product; }

 private:
  // The remainder the steps work on, in double; Remainder shows it in floats.
  std::array<double, kDivisionTerms> FRemainder{};
  int FP = 0;
  int FQ = 0;
};

// What the chart shows for the terms g(0)..g(t).
struct ImpulsePlot {
  int LastTerm = 0;  // t
  DivisionArray Terms{};  // g(0)..g(t); 0 beyond t
  // Stem k (chart index ImpulseStemIndex(k)): g(k) in whole numbers of SampleUnit; 0 beyond t.
  std::array<std::int32_t, kDivisionTerms> Stems{};
  double SampleUnit = 1.0;
  // The value of the chart's top line: the round full scale over the
  // largest stem (1 when all are 0) times the unit, so at least the largest
  // |g(k)|, k <= t, and at most 2.5 times it.
  float MeritkoY = 0.0f;
  // That full scale in samples, for the chart's YMaxChange (0 when all are 0).
  std::int32_t YMaxChange = 0;
};

// How many terms the prompt beside the term bar counts for the last plotted
// index t: g(0) to g(t) are t + 1.
inline constexpr int PlottedTermCount(int t) { return t + 1; }

// The plotted terms for the last plotted index t (0..10, clamped).
ImpulsePlot PlotImpulse(const DivisionArray& g, int t);

// What the chart's samples of a plot stand for: g(k) at ImpulseStemIndex(k)
// for k <= t, the abscissa of index i is i · 10 / 361. No plot: nothing declared (an
// empty chart).
graf::ChartUnits ImpulseChartUnits(const ImpulsePlot* plot);
// The label of the X axis's right end for a stem chart of snapped width W.
float ImpulseMeritkoX(int snappedWidth);

// The number of term k of the printed series: three significant digits, more
// where that would print it like a neighbour of a different value; exact
// zeros as 0.00, terms below 0.0001 in exponent form with their sign
// ("-1.00E-21"). The decimal separator is the program's.
std::string SeriesTermNumber(const DivisionArray& g, int k);

}  // namespace orvel
