#pragma once
// How the stem charts of this folder store real values in the chart's integer
// samples: one sample unit is a power of ten chosen so that the largest
// magnitude shown spans 10 000 to 100 000 units. That is far finer than a
// pixel of any chart and far inside 32 bits, and the top of the axis is a
// decimal number of five significant digits, which a six-digit label shows
// without a rounding tie.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <span>
#include <vector>

#include "chart_units.h"
#include "graf_geometry.h"
#include "numeric.h"

namespace orvel {

// The value of one sample unit for a series whose largest magnitude is
// `largest`; 1 when nothing is to be plotted.
inline double StemUnit(double largest) {
  if (!(largest > 0.0) || !std::isfinite(largest)) return 1.0;
  return std::pow(10.0, std::floor(std::log10(largest)) - 4.0);
}

// Stores `values` as samples in `samples` (same length) and returns the value
// of the chart's top line: the round full scale (NiceFullScale) over the
// largest magnitude stored, in whole samples in `yMaxChange` (0 when all are
// 0: the chart's own full scale of 1, one unit); the unit in `unit`.
inline float ScaleStems(std::span<const double> values, std::span<std::int32_t> samples,
                        double& unit, std::int32_t& yMaxChange) {
  double largest = 0.0;
  for (double v : values) largest = std::max(largest, std::fabs(v));
  unit = StemUnit(largest);
  std::int64_t fullScale = 0;
  for (std::size_t k = 0; k < values.size(); ++k) {
    samples[k] = Trunc(std::round(values[k] / unit));
    fullScale = std::max<std::int64_t>(fullScale, std::llabs(samples[k]));
  }
  yMaxChange = 0;
  if (fullScale == 0) return static_cast<float>(unit);
  // A round multiple of the unit: 10 000 to 100 000 units; the largest
  // stem itself where the round number lies beyond the floats.
  double top = graf::NiceFullScale(static_cast<double>(fullScale) * unit);
  if (top > static_cast<double>(std::numeric_limits<float>::max())) top = static_cast<double>(fullScale) * unit;
  yMaxChange = Trunc(std::round(top / unit));
  // The largest float rounds to six digits downward, so this bound only guards.
  return static_cast<float>(std::min(static_cast<double>(yMaxChange) * unit,
                                     static_cast<double>(std::numeric_limits<float>::max())));
}

// What a stem chart's curve 1 stands for: values[k] at index indices[k], in
// units of `unit` per sample, and nothing elsewhere; the abscissa of index i
// is i · dx, and stem k is the model's point k (a week, a year, a term).
inline graf::ChartUnits StemChartUnits(double dx, double unit, std::vector<int> indices,
                                       std::vector<double> values) {
  graf::ChartUnits units;
  units.x0 = 0.0;
  units.dx = dx;
  units.yPerSample[0] = unit;
  for (std::size_t k = 0; k < indices.size() && k < values.size(); ++k)
    units.points.push_back({indices[k], static_cast<double>(k)});
  const double nan = std::nan("");
  units.trueValue = [indices = std::move(indices), values = std::move(values), nan](int curve,
                                                                                     int index) {
    if (curve != 0) return nan;
    for (std::size_t k = 0; k < indices.size() && k < values.size(); ++k)
      if (indices[k] == index) return values[k];
    return nan;
  };
  return units;
}

// The label of the X axis's right end for stems at x = 40 + i in a chart of
// snapped width W: the abscissa of index W - 80.
inline float StemMeritkoX(int snappedWidth, double dx) {
  return static_cast<float>((snappedWidth - 80) * dx);
}

}  // namespace orvel
