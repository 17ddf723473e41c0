/*
 * Checks the verdicts and reduction rows of RouthSchurTest (stable when all roots lie in the left
 * half-plane) and JuryTest (stable when all lie inside the unit circle). FromHighest and FromRoots
 * build a Poly, its coefficients and degree go into one of the two tests, and ExpectRow and
 * ExpectRowsEmptyExcept read the rows that come back. Index k stands for the k-th power
 * throughout, and Rows[d] holds the reduced polynomial of degree d. The boundary tests compare the
 * verdicts with Roots, a separate solver in double, so they do not rest on the reductions under
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <initializer_list>
#include <random>
#include <vector>

#include "stability_model.h"

namespace orvel {
namespace {

// Entries of a above n stay zero. The degree is kept apart from the coefficients because the
// leading one may itself be zero, as in the ZeroLeading case.
struct Poly {
  StabilityCoefficients a{};
  int n = 0;
};

// Coefficients written from the highest power down, as a student enters them.
Poly FromHighest(std::initializer_list<float> highestFirst) {
  Poly p;
  // The list must not be empty, or n becomes -1. {1, 2, 3, 1} gives n = 3 with a[3] = 1, a[2] = 2,
  // a[1] = 3 and a[0] = 1.
  p.n = static_cast<int>(highestFirst.size()) - 1;
  int k = p.n;
  for (float v : highestFirst) p.a[k--] = v;
  return p;
}

// The monic polynomial with these roots (complex ones come with their conjugate).
Poly FromRoots(const std::vector<std::complex<double>>& roots) {
  std::vector<std::complex<double>> c{1.0};
  for (auto r : roots) {
    // Multiplies the product so far by (x - r): the shifted copy plus the copy times -r. Roots -1
    // and -2 take c from {1} to {1, 1} to {2, 3, 1}, which is x^2 + 3x + 2.
    std::vector<std::complex<double>> next(c.size() + 1, 0.0);
    for (size_t k = 0; k < c.size(); ++k) {
      next[k + 1] += c[k];
      next[k] -= r * c[k];
    }
    c = next;
  }
  Poly p;
  p.n = static_cast<int>(roots.size());
  // With complete conjugate pairs the imaginary parts cancel up to rounding; an unpaired complex
  // root would lose its imaginary part here and give a different polynomial. Narrowing to float
  // also moves the roots a little.
  for (int k = 0; k <= p.n; ++k) p.a[k] = static_cast<float>(c[k].real());
  return p;
}

// A list shorter than the row is padded with zeros, so a stray value above the expected
// coefficients fails as well.
void ExpectRow(const StabilityResult& r, int degree, std::vector<float> lowestFirst) {
  SCOPED_TRACE(testing::Message() << "row of degree " << degree);
  for (int k = 0; k < kStabilityMaxDegree; ++k) {
    const float want = k < static_cast<int>(lowestFirst.size()) ? lowestFirst[k] : 0.0f;
    EXPECT_NEAR(r.Rows[degree][k], want, 1e-4) << "coefficient " << k;
  }
}

// Compared exactly, without a tolerance: a row that was not reached must hold plain zeros, not
// small remainders.
void ExpectRowsEmptyExcept(const StabilityResult& r, std::vector<int> filled) {
  for (int d = 0; d < kStabilityMaxDegree; ++d) {
    if (std::find(filled.begin(), filled.end(), d) != filled.end()) continue;
    for (float v : r.Rows[d]) EXPECT_EQ(v, 0.0f) << "row of degree " << d;
  }
}

TEST(RouthSchurTest, ThirdDegreeStable) {
  const Poly p = FromHighest({1, 2, 3, 1});
  const StabilityResult r = RouthSchurTest(p.a, p.n);
  EXPECT_TRUE(r.Stable);
  // The ratio of the two highest coefficients is 1/2, so p^1 becomes 3 - 0.5 * 1 = 2.5, while 2
  // and 1 are carried down unchanged.
  ExpectRow(r, 2, {1, 2.5f, 2});
  ExpectRowsEmptyExcept(r, {2});
}

TEST(RouthSchurTest, ThirdDegreeUnstableInReducedRow) {
  const Poly p = FromHighest({1, 1, 1, 2});
  const StabilityResult r = RouthSchurTest(p.a, p.n);
  EXPECT_FALSE(r.Stable);
  // All entered signs are positive, so the failure shows only after the reduction: 1 - (1/1) * 2 =
  // -1.
  ExpectRow(r, 2, {2, -1, 1});
  ExpectRowsEmptyExcept(r, {2});
}

TEST(RouthSchurTest, AllNegativeIsStableWithNegativeRow) {
  const Poly p = FromHighest({-1, -2, -3, -1});
  const StabilityResult r = RouthSchurTest(p.a, p.n);
  EXPECT_TRUE(r.Stable);
  // The ratio -1/-2 is again 0.5, giving -3 - 0.5 * (-1) = -2.5. The row keeps its negative sign,
  // so stability rests on equal signs, not on positive ones.
  ExpectRow(r, 2, {-1, -2.5f, -2});
}

struct VerdictCase {
  const char* name;
  std::vector<float> highestFirst;
  bool stable;
};

class RouthSchurVerdict : public testing::TestWithParam<VerdictCase> {};

// Cases decided by the entered polynomial alone: no row is listed.
TEST_P(RouthSchurVerdict, EnteredPolynomialDecides) {
  const VerdictCase& c = GetParam();
  Poly p;
  p.n = static_cast<int>(c.highestFirst.size()) - 1;
  // Same reversal as FromHighest, which takes an initializer list and so cannot be given the
  // vector of the case.
  for (int i = 0; i <= p.n; ++i) p.a[p.n - i] = c.highestFirst[i];
  const StabilityResult r = RouthSchurTest(p.a, p.n);
  EXPECT_EQ(r.Stable, c.stable);
  ExpectRowsEmptyExcept(r, {});
}

// Up to degree 2, equal signs without a zero settle the question. The degree 3 cases each have a
// zero or mixed signs, which rules out stability before the first reduction.
INSTANTIATE_TEST_SUITE_P(Cases, RouthSchurVerdict,
                         testing::Values(VerdictCase{"NegativeLeading", {-1, 1, 1, 1}, false},
                                         VerdictCase{"ZeroLeading", {0, 2, 3, 1}, false},
                                         VerdictCase{"ZeroInside", {1, 2, 0, 1}, false},
                                         VerdictCase{"Degree1Stable", {1, 2}, true},
                                         VerdictCase{"Degree1Negative", {-3, -0.5f}, true},
                                         VerdictCase{"Degree1Mixed", {1, -2}, false},
                                         VerdictCase{"Degree2Stable", {1, 2, 3}, true},
                                         VerdictCase{"Degree2Negative", {-1, -2, -3}, true},
                                         VerdictCase{"Degree2Zero", {1, 0, 3}, false},
                                         VerdictCase{"Degree2Mixed", {1, -2, 3}, false},
                                         VerdictCase{"Degree0", {5}, true},
                                         VerdictCase{"Degree0Zero", {0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RouthSchurTest, ImaginaryAxisRootsMeetAZeroCoefficient) {
  // (p + 1)(p^2 + 1): the reduced polynomial p^2 + 0p + 1 has a zero, so the
  // next step never divides by it.
  const Poly p = FromHighest({1, 1, 1, 1});
  const StabilityResult r = RouthSchurTest(p.a, p.n);
  EXPECT_FALSE(r.Stable);
  ExpectRow(r, 2, {1, 0, 1});
}

TEST(RouthSchurTest, MatchesRootsOfDegreeTen) {
  const std::vector<std::complex<double>> stableRoots = {
      -0.5, -1.0, -1.5, {-0.3, 1.0}, {-0.3, -1.0}, {-0.8, 0.6}, {-0.8, -0.6}, -0.7, -1.2, -0.9};
  const Poly stable = FromRoots(stableRoots);
  const StabilityResult r = RouthSchurTest(stable.a, stable.n);
  EXPECT_TRUE(r.Stable);
  // Rows[d][d] is the leading coefficient of the reduced polynomial. The reduction ends at degree
  // 2, where the signs decide, so rows 0 and 1 stay empty even for a stable system.
  for (int d = 2; d <= 9; ++d) EXPECT_GT(r.Rows[d][d], 0.0f) << "row of degree " << d;
  ExpectRowsEmptyExcept(r, {2, 3, 4, 5, 6, 7, 8, 9});

  // The same with one complex pair moved to the right half-plane.
  std::vector<std::complex<double>> unstableRoots = stableRoots;
  // Entries 3 and 4 are conjugates and must move together, or FromRoots would not get a real
  // polynomial.
  unstableRoots[3] = {0.2, 1.0};
  unstableRoots[4] = {0.2, -1.0};
  const Poly unstable = FromRoots(unstableRoots);
  for (int k = 0; k <= 10; ++k) EXPECT_GT(unstable.a[k], 0.0f);  // signs alone do not tell
  EXPECT_FALSE(RouthSchurTest(unstable.a, unstable.n).Stable);
}

TEST(RouthSchurTest, PivotTooSmallForSinglePrecisionGivesAFiniteVerdict) {
  // Q[3] / Q[2] leaves the single range.
  const Poly p = FromHighest({999, 1e-38f, 1, 1});
  const StabilityResult r = RouthSchurTest(p.a, p.n);
  EXPECT_FALSE(r.Stable);
  for (const StabilityRow& row : r.Rows)
    for (float v : row) EXPECT_TRUE(std::isfinite(v));
}

TEST(JuryTest, FirstDegree) {
  const Poly outside = FromHighest({1, 2});
  const StabilityResult u = JuryTest(outside.a, outside.n);
  EXPECT_FALSE(u.Stable);
  // The ratio is a0 / a1 = 2, so the remaining constant is 1 - 2 * 2 = -3; for the root at -0.5
  // below it is 1 - 0.5 * 0.5 = 0.75.
  ExpectRow(u, 0, {-3});

  const Poly inside = FromHighest({1, 0.5f});
  const StabilityResult s = JuryTest(inside.a, inside.n);
  EXPECT_TRUE(s.Stable);
  ExpectRow(s, 0, {0.75f});
  ExpectRowsEmptyExcept(s, {0});
}

TEST(JuryTest, SecondDegreeWithRootsPointThreeAndPointTwo) {
  for (float sign : {1.0f, -1.0f}) {
    SCOPED_TRACE(sign);
    // Both signs expect the same positive rows, unlike Routh-Schur, where a negative polynomial
    // lists negative rows.
    const Poly p = FromHighest({sign * 1, sign * -0.5f, sign * 0.06f});
    const StabilityResult r = JuryTest(p.a, p.n);
    EXPECT_TRUE(r.Stable);
    // With ratio 0.06, row 1 is -0.5 - 0.06 * (-0.5) = -0.47 and 1 - 0.06 * 0.06 = 0.9964. Row 0
    // follows as 0.9964 - 0.47^2 / 0.9964, about 0.7747.
    ExpectRow(r, 1, {-0.47f, 0.9964f});
    ExpectRow(r, 0, {0.774701f});
  }
}

TEST(JuryTest, ZeroLeadingCoefficientIsUnstable) {
  // The reduction divides by the leading coefficient, so a zero there has to be settled before any
  // row is made.
  const Poly p = FromHighest({0, 1, 0.5f});
  const StabilityResult r = JuryTest(p.a, p.n);
  EXPECT_FALSE(r.Stable);
  ExpectRowsEmptyExcept(r, {});
}

TEST(JuryTest, DegreeZero) {
  // A nonzero constant has no roots, so either sign passes; the zero polynomial does not.
  EXPECT_TRUE(JuryTest(FromHighest({5}).a, 0).Stable);
  EXPECT_TRUE(JuryTest(FromHighest({-5}).a, 0).Stable);
  EXPECT_FALSE(JuryTest(FromHighest({0}).a, 0).Stable);
}

TEST(JuryTest, SmallValuesAreListedAsZeroButStillDecide) {
  // 1 - 0.9995^2 is below 0.001: stored as 0, yet positive, so stable.
  const Poly p = FromHighest({1, 0.9995f});
  const StabilityResult r = JuryTest(p.a, p.n);
  EXPECT_TRUE(r.Stable);
  // The exact value is 0.00099975, so the verdict has to come from the value before it is stored
  // in the row.
  EXPECT_EQ(r.Rows[0][0], 0.0f);
}

TEST(JuryTest, DegreeTenFillsAllTenRows) {
  const Poly stable = FromRoots(
      {0.5, -0.6, 0.3, {0.2, 0.7}, {0.2, -0.7}, -0.4, 0.8, {-0.5, 0.5}, {-0.5, -0.5}, 0.1});
  const StabilityResult r = JuryTest(stable.a, stable.n);
  EXPECT_TRUE(r.Stable);
  // Jury reduces down to degree 0, so a stable polynomial of degree ten leaves a positive leading
  // coefficient in rows 0 to 9.
  for (int d = 0; d <= 9; ++d) EXPECT_GT(r.Rows[d][d], 0.0f) << "row of degree " << d;

  const Poly unstable = FromRoots(
      {0.5, -0.6, 0.3, {0.2, 0.7}, {0.2, -0.7}, -0.4, 1.1, {-0.5, 0.5}, {-0.5, -0.5}, 0.1});
  EXPECT_FALSE(JuryTest(unstable.a, unstable.n).Stable);
}

TEST(JuryTest, PivotTooSmallForSinglePrecisionGivesAFiniteVerdict) {
  // Q[0] / Q[2] leaves the single range; 0 times infinity would be NaN.
  const Poly p = FromHighest({1e-39f, 0, 1});
  const StabilityResult r = JuryTest(p.a, p.n);
  EXPECT_FALSE(r.Stable);
  for (const StabilityRow& row : r.Rows)
    for (float v : row) EXPECT_TRUE(std::isfinite(v));
}

// The roots of a0 + a1 x + ... + an x^n by Durand-Kerner iteration in double.
std::vector<std::complex<double>> Roots(const Poly& p) {
  using C = std::complex<double>;
  // Dividing by the leading coefficient makes the polynomial monic, as the iteration requires, so
  // it must not be zero.
  const double lead = p.a[p.n];
  auto eval = [&](C x) {
    C v = 0.0;
    for (int k = p.n; k >= 0; --k) v = v * x + C(p.a[k] / lead);
    return v;
  };
  std::vector<C> z(p.n);
  // The starting points must differ, or the product of differences below is zero. Powers of a
  // number that is neither real nor of modulus 1 give distinct points without symmetry about the
  // real axis.
  for (int k = 0; k < p.n; ++k) z[k] = std::pow(C(0.4, 0.9), k);
  for (int iter = 0; iter < 2000; ++iter) {
    double moved = 0;
    for (int k = 0; k < p.n; ++k) {
      C d = 1.0;
      for (int m = 0; m < p.n; ++m)
        if (m != k) d *= z[k] - z[m];
      const C step = eval(z[k]) / d;
      // Updated in place, so later roots in the same sweep already use the new value.
      z[k] -= step;
      moved = std::max(moved, std::abs(step));
    }
    // Roots that keep moving by more than this end after 2000 sweeps instead, with the last
    // estimates returned.
    if (moved < 1e-15) break;
  }
  return z;
}

double LargestRealPart(const Poly& p) {
  double m = -1e300;
  for (auto r : Roots(p)) m = std::max(m, r.real());
  return m;
}

double LargestModulus(const Poly& p) {
  double m = 0;
  for (auto r : Roots(p)) m = std::max(m, std::abs(r));
  return m;
}

// Polynomials with roots on the boundary: exactly on it for the real
// coefficients, which single precision then rounds.
TEST(StabilityBoundary, RootsOnTheBoundaryAreNotStable) {
  struct Case {
    const char* name;
    std::vector<float> highestFirst;
    bool continuous;
  } cases[] = {
      // (p^2 + 0.7)(p + 0.3)
      {"ImaginaryPairTimesFirstOrder", {1, 0.3f, 0.7f, 0.21f}, true},
      // (p^2 + 2)(p^2 + p + 1)
      {"ImaginaryPairTimesSecondOrder", {1, 1, 3, 2, 2}, true},
      // (p^2 + 0.3)(p + 0.7)(p + 1.3)
      {"ImaginaryPairTimesTwoReal", {1, 2, 1.21f, 0.6f, 0.273f}, true},
      // two roots on the unit circle, one inside
      {"UnitCirclePair", {1, 0.95f, 0.835f, -0.15f}, false},
      // (z^2 + 1)(z - 0.5)
      {"PlusMinusJ", {1, -0.5f, 1, -0.5f}, false},
      // (z + 1)(z - 0.3)
      {"MinusOne", {1, 0.7f, -0.3f}, false},
      // (z^2 - z + 1)(z + 0.4)
      {"SixthRootsOfMinusOne", {1, -0.6f, 0.6f, 0.4f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Poly p;
    p.n = static_cast<int>(c.highestFirst.size()) - 1;
    for (int i = 0; i <= p.n; ++i) p.a[p.n - i] = c.highestFirst[i];
    // The independent roots confirm that the polynomial is marginal.
    if (c.continuous) {
      // The second check rests on this one: it shows that rounding the coefficients to float left
      // the roots within 1e-5 of the boundary. The residue of rounding can have either sign, so
      // the verdict must not hang on that sign.
      EXPECT_NEAR(LargestRealPart(p), 0.0, 1e-5);
      EXPECT_FALSE(RouthSchurTest(p.a, p.n).Stable);
    } else {
      EXPECT_NEAR(LargestModulus(p), 1.0, 1e-5);
      EXPECT_FALSE(JuryTest(p.a, p.n).Stable);
    }
  }
}

TEST(StabilityBoundary, TheListingShowsTheDecidingValueAsStored) {
  // p^3 + 0.3p^2 + 0.7p + 0.21: the reduced p^1 coefficient is a residue
  // below the listing's threshold, so it reads 0 while it decides.
  const Poly p = FromHighest({1, 0.3f, 0.7f, 0.21f});
  const StabilityResult r = RouthSchurTest(p.a, p.n);
  EXPECT_FALSE(r.Stable);
  // In exact numbers the coefficient is 0.7 - (1 / 0.3) * 0.21 = 0.
  EXPECT_NEAR(r.Rows[2][1], 0.0f, 1e-6f);
  EXPECT_NEAR(r.Rows[2][0], 0.21f, 1e-6f);
  EXPECT_NEAR(r.Rows[2][2], 0.3f, 1e-6f);
}

// Random polynomials whose roots lie clearly inside or outside: the verdict
// agrees with the roots, computed apart.
TEST(StabilityBoundary, RandomPolynomialsAgreeWithTheirRoots) {
  // A fixed seed repeats the same sequence in every run, so a reported trial number can be
  // reproduced.
  std::mt19937 rng(20261222);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  int checked[2][2] = {};
  for (int trial = 0; trial < 400; ++trial) {
    const bool continuous = trial % 2 == 0;
    // One to three pairs and zero to two real roots give degrees 2 to 8. Any 18 successive trials
    // go through the nine shapes for both tests.
    const int pairs = 1 + trial % 3;
    const int reals = (trial / 3) % 3;
    std::vector<std::complex<double>> roots;
    auto place = [&](double magnitude, double angle) {
      // Continuous: real part from the magnitude's sign side; discrete: on a circle.
      return continuous ? std::complex<double>(magnitude, angle)
                        : std::polar(magnitude, angle);
    };
    for (int k = 0; k < pairs; ++k) {
      const double m = continuous ? -(0.1 + u(rng)) : 0.1 + 0.75 * u(rng);
      // The angle, or imaginary part, stays at 0.2 or above, and discrete angles stay below pi, so
      // no pair falls onto the real axis.
      const double a = continuous ? 0.2 + 2 * u(rng) : 0.2 + 2.7 * u(rng);
      roots.push_back(place(m, a));
      roots.push_back(std::conj(roots.back()));
    }
    for (int k = 0; k < reals; ++k)
      roots.push_back(continuous ? -(0.1 + u(rng)) : (u(rng) < 0.5 ? -1 : 1) * 0.8 * u(rng));
    if (u(rng) < 0.5) {
      // The first pair to the other side, clearly.
      roots[0] = continuous ? std::complex<double>(0.1 + 0.5 * u(rng), roots[0].imag())
                            : std::polar(1.1 + 0.5 * u(rng), std::arg(roots[0]));
      // The partner has to follow, or the coefficients would no longer be real.
      roots[1] = std::conj(roots[0]);
    }
    const Poly p = FromRoots(roots);
    // The margins use the roots of the rounded float polynomial, not the ones placed above,
    // because the tests see the rounded coefficients.
    const bool stable = continuous ? LargestRealPart(p) < -0.05 : LargestModulus(p) < 0.97;
    const bool unstable = continuous ? LargestRealPart(p) > 0.05 : LargestModulus(p) > 1.03;
    if (!stable && !unstable) continue;  // rounding moved it too close to decide here
    const bool verdict =
        continuous ? RouthSchurTest(p.a, p.n).Stable : JuryTest(p.a, p.n).Stable;
    EXPECT_EQ(verdict, stable) << (continuous ? "Routh-Schur" : "Jury") << " trial " << trial;
    // The bools serve as indexes: checked[1][0] counts the unstable Routh-Schur cases. The counts
    // keep the test from passing when trials are mostly skipped.
    ++checked[continuous][stable];
  }
  // Both tests met both verdicts often.
  for (auto& c : checked)
    for (int n : c) EXPECT_GT(n, 40);
}

TEST(StabilityTests, DegreeOutsideTheTableIsClamped) {
  StabilityCoefficients a{};
  a.fill(1.0f);
  // Degree 42 must act as 10 and -3 as 0; the latter leaves the constant 1, which is stable.
  EXPECT_EQ(RouthSchurTest(a, 42).Rows, RouthSchurTest(a, 10).Rows);
  EXPECT_EQ(RouthSchurTest(a, 42).Stable, RouthSchurTest(a, 10).Stable);
  EXPECT_EQ(JuryTest(a, -3).Rows, JuryTest(a, 0).Rows);
  EXPECT_TRUE(JuryTest(a, -3).Stable);
}

}  // namespace
}  // namespace orvel
