#include "stability_model.h"

#include <algorithm>
#include <cmath>

namespace orvel {
namespace {

// Values this close to zero are rounding residues; the listing shows them as 0.
constexpr double kRowZero = 0.001;
// A difference this small against its operands is what single precision
// leaves of an exact zero: a root on the boundary must not pass as stable.
constexpr double kResidue = 1e-5;

// q - s, stored as single; `residue` tells whether it is zero up to rounding.
float Reduce(double q, double s, bool& residue) {
  const float d = static_cast<float>(q - s);
  residue = std::fabs(d) <= kResidue * std::max(std::fabs(q), std::fabs(s));
  return d;
}

bool AllFinite(const float* q, int count) {
  return std::all_of(q, q + count, [](float v) { return std::isfinite(v); });
}

void StoreRow(const StabilityCoefficients& q, StabilityRow& row) {
  for (int k = 0; k < kStabilityMaxDegree; ++k) {
    const double v = q[k];
    row[k] = (v > -kRowZero && v < kRowZero) ? 0.0f : q[k];
  }
}

// The coefficient test of the Routh-Schur criterion. The signs seen are kept
// over the whole evaluation: every reduced polynomial must keep the sign of
// the entered one.
class SignTest {
 public:
  // False when the coefficients make the verdict unstable; `residue[k]`
  // marks a coefficient that counts as zero.
  bool Passes(const float* q, const bool* residue, int count) {
    for (int k = 0; k < count; ++k)
      if (q[k] == 0.0f || residue[k]) return false;
    for (int k = 0; k < count; ++k) (q[k] > 0.0f ? positive_ : negative_) = true;
    return !(positive_ && negative_);
  }

 private:
  bool positive_ = false;
  bool negative_ = false;
};

}  // namespace

StabilityResult RouthSchurTest(const StabilityCoefficients& a, int n) {
  n = std::clamp(n, 0, kStabilityMaxDegree);
  StabilityResult result;
  StabilityCoefficients q = a;
  std::array<bool, kStabilityMaxDegree + 1> residue{};
  SignTest signs;
  bool unstable = !AllFinite(q.data(), n + 1) || !signs.Passes(q.data(), residue.data(), n + 1);
  for (int i = n; i >= 3 && !unstable; --i) {
    // Q[i - 1] passed the test before, so it is not zero.
    const float r = static_cast<float>(static_cast<double>(q[i]) / q[i - 1]);
    for (int m = 0; i - 2 * m - 1 >= 0; ++m) {
      const int k = i - 2 * m;
      q[k] = Reduce(q[k], static_cast<double>(r) * q[k - 1], residue[k]);
    }
    // A pivot so small that the quotient leaves the single range: the next
    // polynomial changes sign anyway; its infinite values are not listed.
    if (!AllFinite(q.data(), n + 1)) {
      unstable = true;
      break;
    }
    unstable = !signs.Passes(q.data(), residue.data(), i);
    StoreRow(q, result.Rows[i - 1]);
  }
  result.Stable = !unstable;
  return result;
}

StabilityResult JuryTest(const StabilityCoefficients& a, int n) {
  n = std::clamp(n, 0, kStabilityMaxDegree);
  StabilityResult result;
  StabilityCoefficients q = a;
  std::array<bool, kStabilityMaxDegree + 1> residue{};
  bool unstable = !AllFinite(q.data(), n + 1);
  if (!unstable && q[n] < 0.0f)
    for (int k = 0; k <= n; ++k) q[k] = -q[k];
  for (int j = n; j >= 0 && !unstable; --j) {
    // The pivot Q[j] must be positive; a zero one (or a residue of one) is
    // unstable, so c never divides by zero.
    if (!(q[j] > 0.0f) || residue[j]) {
      unstable = true;
      break;
    }
    if (j == 0) break;
    const float c = static_cast<float>(static_cast<double>(q[0]) / q[j]);
    StabilityCoefficients t{};
    std::array<bool, kStabilityMaxDegree + 1> tResidue{};
    for (int k = 1; k <= j; ++k)
      t[k - 1] = Reduce(q[k], static_cast<double>(c) * q[j - k], tResidue[k - 1]);
    std::copy(t.begin(), t.begin() + j, q.begin());
    residue = tResidue;
    std::fill(q.begin() + j, q.begin() + n + 1, 0.0f);
    // Only a pivot far below Q[0] overflows; its polynomial has a negative
    // leading coefficient, so the verdict is unstable and the row not listed.
    if (!AllFinite(q.data(), j)) {
      unstable = true;
      break;
    }
    StoreRow(q, result.Rows[j - 1]);
  }
  result.Stable = !unstable;
  return result;
}

}  // namespace orvel
