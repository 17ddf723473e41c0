// Polynomial division and its plot on any coefficients and degrees.
#include <cmath>

#include "division_model.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  orvel::PolynomialDivision d;
  const int n = in.ConsumeIntegralInRange<int>(0, orvel::kDivisionMaxDegree);
  // Drawn from n upwards, so the numerator's degree is never above the denominator's.
  const int m = in.ConsumeIntegralInRange<int>(n, orvel::kDivisionMaxDegree);
  for (int k = 0; k <= n; ++k) d.Numerator[k] = orvel::fuzz::AnyFloat(in);
  // The leading coefficient may come out as zero or NaN; the impulse is examined only when the
  // status is Ok.
  for (int k = 0; k <= m; ++k) d.Denominator[k] = orvel::fuzz::AnyFloat(in);
  const orvel::DivisionStatus status = d.Divide(n, m);
  if (status == orvel::DivisionStatus::Ok) {
    for (float g : d.Impulse()) orvel::fuzz::Require(std::isfinite(g));
    // Starts one below zero to try an index before the first term.
    for (int t = -1; t <= orvel::kDivisionTerms; ++t) (void)orvel::PlotImpulse(d.Impulse(), t);
  }
  return 0;
}
