#pragma once
// What a window declares about one of its charts: how a unit of Data maps to
// the window's own units, which abscissa each index stands for, and the
// model's true values. The whole-program checks read it to compare what a
// chart draws with what its labels say; exports write curves in these units.
// No Qt here, so a model can fill it next to the numbers it computes.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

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

  // The model's own points where it has fewer than the chart's indices (a
  // stem per week, a line per m, a term of a series): the index each is drawn
  // at and its true abscissa. Empty: every index 0..420 is a point of its own.
  struct Point {
    int index;
    double x;
  };
  std::vector<Point> points;
  // What the exported columns hold, named by their meaning ("stav skladu
  // [ks]", "|X(m)|"), UTF-8 and in the current language; empty: the axis caption.
  std::string xName;
  std::string curveNames[3];

  double Abscissa(int index) const { return x0 + index * dx; }
  bool Declared() const { return static_cast<bool>(trueValue); }
};

}  // namespace orvel::graf
