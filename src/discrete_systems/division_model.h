#pragma once
// Impulse response of a discrete transfer function F(z) = N(z) / D(z) by long
// division into a series in powers of z^-1. No Qt: the window only calls this
// and draws what it returns. Every array is fixed; nothing is allocated.
#include <array>
#include <cstdint>

namespace orvel {

inline constexpr int kDivisionMaxDegree = 5;
// Quotient terms computed, and so g(0)..g(10).
inline constexpr int kDivisionTerms = 11;
// Chart index of term k: the stems stand 38 pixels apart.
inline constexpr int kImpulseStemSpacing = 38;

// Index = power of z (polynomials) or k (series).
using DivisionArray = std::array<float, kDivisionTerms>;

enum class DivisionStatus {
  Ok,
  ZeroDenominator,  // every denominator coefficient is 0
  NotProper,        // after zero leading coefficients, deg N > deg D
  Overflow,         // a term left the single-precision range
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
  // Step r = 0..10 of the division; Overflow when a value leaves the float range.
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
  int FP = 0;
  int FQ = 0;
};

// What the chart shows for the terms g(0)..g(t).
struct ImpulsePlot {
  // Stem k (chart index 38·k): the integer part of 10·g(k); 0 beyond t.
  std::array<std::int32_t, kDivisionTerms> Stems{};
  // The largest |g(k)| for k = 0..t: the label at the top of the Y axis.
  float MeritkoY = 0.0f;
};

// The plotted terms for the last plotted index t (0..10, clamped). Terms too
// large for 32-bit samples are all scaled down alike, so the picture (which
// the chart scales to its largest stem) keeps its proportions.
ImpulsePlot PlotImpulse(const DivisionArray& g, int t);

}  // namespace orvel
