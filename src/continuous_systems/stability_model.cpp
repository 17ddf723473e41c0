#include "stability_model.h"

#include <algorithm>
#include <cmath>

namespace orvel {
namespace {

// Values this close to zero are rounding residues; the listing shows them as 0.
constexpr double kRowZero = 0.001;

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
  // False when the coefficients make the verdict unstable.
  bool Passes(const float* q, int count) {
    if (std::any_of(q, q + count, [](float v) { return v == 0.0f; })) return false;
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
  SignTest signs;
  bool unstable = !AllFinite(q.data(), n + 1) || !signs.Passes(q.data(), n + 1);
  for (int i = n; i >= 3 && !unstable; --i) {
    // Q[i - 1] passed the test before, so it is not zero.
    const float r = static_cast<float>(static_cast<double>(q[i]) / q[i - 1]);
    for (int m = 0; i - 2 * m - 1 >= 0; ++m)
      q[i - 2 * m] = static_cast<float>(static_cast<double>(q[i - 2 * m]) -
                                        static_cast<double>(r) * q[i - 2 * m - 1]);
    // A pivot so small that the quotient leaves the single range: the next
    // polynomial changes sign anyway; its infinite values are not listed.
    if (!AllFinite(q.data(), n + 1)) {
      unstable = true;
      break;
    }
    unstable = !signs.Passes(q.data(), i);
    StoreRow(q, result.Rows[i - 1]);
  }
  result.Stable = !unstable;
  return result;
}

StabilityResult JuryTest(const StabilityCoefficients& a, int n) {
  n = std::clamp(n, 0, kStabilityMaxDegree);
  StabilityResult result;
  StabilityCoefficients q = a;
  bool unstable = !AllFinite(q.data(), n + 1);
  if (!unstable && q[n] < 0.0f)
    for (int k = 0; k <= n; ++k) q[k] = -q[k];
  for (int j = n; j >= 0 && !unstable; --j) {
    // The pivot Q[j] must be positive; a zero one is unstable, so c never
    // divides by zero.
    if (!(q[j] > 0.0f)) {
      unstable = true;
      break;
    }
    if (j == 0) break;
    const float c = static_cast<float>(static_cast<double>(q[0]) / q[j]);
    StabilityCoefficients t{};
    for (int k = 1; k <= j; ++k)
      t[k - 1] = static_cast<float>(static_cast<double>(q[k]) - static_cast<double>(c) * q[j - k]);
    std::copy(t.begin(), t.begin() + j, q.begin());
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
