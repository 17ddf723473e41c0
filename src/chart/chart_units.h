#pragma once
// What a window declares about one of its charts: how a unit of Data maps to
// the window's own units, which abscissa each index stands for, and the
// model's true values. The whole-program checks read it to compare what a
// chart draws with what its labels say; exports write curves in these units.
// No Qt here, so a model can fill it next to the numbers it computes.
#include <cmath>
#include <functional>

namespace orvel::graf {

struct ChartUnits {
  // The value, in the Y axis units, of one unit of Data, per curve (0..2).
  double yPerSample[3] = {1.0, 1.0, 1.0};
  // The abscissa, in the X axis units, of relative index i: x0 + i * dx.
  double x0 = 0.0;
  double dx = 1.0;
  // The model's value of curve c (0..2) at relative index i (0..420), in Y
  // units; NaN where the curve has no value there. Empty: nothing declared.
  std::function<double(int curve, int index)> trueValue;

  double Abscissa(int index) const { return x0 + index * dx; }
  bool Declared() const { return static_cast<bool>(trueValue); }
};

}  // namespace orvel::graf
