#pragma once
// The top a stem chart labels for its largest magnitude, found the long way:
// the least of 1, 2, 2.5 and 5 times the powers of ten that is not below it;
// from 10 000 up and below 0.01, of 1, 2, 4, 6 and 8 times them.
#include <cmath>
#include <limits>

namespace orvel {

inline double RoundTopOver(double largest) {
  double best = std::numeric_limits<double>::infinity();
  for (int e = -40; e <= 40; ++e)
    for (double m : {1.0, 2.0, 2.5, 4.0, 5.0, 6.0, 8.0}) {
      const bool oneDigit = largest > 10000.0 || largest < 0.01;
      if (oneDigit ? (m == 2.5 || m == 5.0) : (m == 4.0 || m == 6.0 || m == 8.0)) continue;
      const double top = m * std::pow(10.0, e);
      if (top >= largest * (1 - 1e-9) && top < best) best = top;
    }
  return best;
}

}  // namespace orvel
