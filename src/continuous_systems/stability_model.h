#pragma once
// The two stability tests of characteristic polynomials: the Routh-Schur
// criterion (polynomial in p, roots in the left half-plane) and the Jury test
// (polynomial in z, roots inside the unit circle). No Qt here.
#include <array>

namespace orvel {

inline constexpr int kStabilityMaxDegree = 10;

// a0 ... a10: the coefficient of the power k at index k.
using StabilityCoefficients = std::array<float, kStabilityMaxDegree + 1>;
// One reduced polynomial, coefficient k at index k.
using StabilityRow = std::array<float, kStabilityMaxDegree>;
// Row d holds the reduced polynomial of degree d (d = 0 ... 9).
using StabilityRows = std::array<StabilityRow, kStabilityMaxDegree>;

struct StabilityResult {
  bool Stable = false;
  // Rows the evaluation did not reach are all zeros; stored values with
  // |v| < 0.001 are 0.
  StabilityRows Rows{};
};

// Degree n in 0 ... 10 (clamped). Rows of degrees 2 ... n - 1 are filled.
StabilityResult RouthSchurTest(const StabilityCoefficients& a, int n);
// Degree n in 0 ... 10 (clamped). Rows of degrees 0 ... n - 1 are filled.
StabilityResult JuryTest(const StabilityCoefficients& a, int n);

}  // namespace orvel
