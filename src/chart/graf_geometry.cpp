#include "graf_geometry.h"

#include <algorithm>

#include "number_format.h"
#include "numeric.h"

namespace orvel::graf {

int WidthClass(int clientWidth) {
  // The tests run in this order on the width as each one leaves it.
  int w = clientWidth;
  int cls = 0;
  if (w <= 275) { w = 275; cls = 1; }
  if (w >= 276 && w <= 350) { w = 350; cls = 2; }
  if (w >= 351 && w <= 410) { w = 410; cls = 3; }
  if (w >= 411 && w <= 455) { w = 455; cls = 4; }
  if (w > 455) { w = 500; cls = 5; }
  return cls;
}

int SnapWidth(int clientWidth) { return kClassWidth[WidthClass(clientWidth) - 1]; }

bool ClassDraws(int widthClass, int i) {
  switch (widthClass) {
    case 1: return i % 2 != 0;
    case 2: return i % 3 != 0;
    case 3: return (i % 5 != 0 && i % 38 != 0) || i == 410 || i == 415;
    case 4: return i % 10 != 0;
    default: return true;
  }
}

int DrawnCount(int widthClass) {
  int n = 0;
  for (int i = 1; i <= kLastIndex; ++i) n += ClassDraws(widthClass, i) ? 1 : 0;
  return n;
}

std::int64_t CurveMagnitude(const std::int32_t* data, int base) {
  std::int64_t hi = 0, lo = 0;
  for (int i = 0; i <= kLastIndex; ++i) {
    hi = std::max<std::int64_t>(hi, data[base + i]);
    lo = std::min<std::int64_t>(lo, data[base + i]);
  }
  return std::max(hi, -lo);
}

std::int64_t FullScale(const std::int32_t* data, bool curve1, bool curve2, bool curve3,
                       std::int32_t yMaxChange) {
  const bool shown[3] = {curve1, curve2, curve3};
  std::int64_t f = 0;
  for (int k = 0; k < 3; ++k)
    if (shown[k]) f = std::max(f, CurveMagnitude(data, kCurveBase[k]));
  if (f == 0) f = 1;
  if (yMaxChange > 0) f = yMaxChange;
  return f;
}

float PolylineScale(int height, std::int64_t fullScale) {
  const std::int64_t top = static_cast<std::int64_t>(height / 2 - 20) * 100;
  return static_cast<float>(Div(top, std::max<std::int64_t>(1, fullScale)));
}

int IndexColumn(int snappedWidth, int i) {
  const std::int64_t span = snappedWidth - 80;
  return 40 + static_cast<int>((i * span + kLastIndex / 2) / kLastIndex);
}

int ClampPixel(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, -kFarPixel, kFarPixel));
}

int SampleRow(int height, float scale, std::int32_t v) {
  const double row = static_cast<double>(height / 2) -
                     static_cast<double>(v) * static_cast<double>(scale) / 100.0;
  return ClampPixel(Trunc(row));
}

void TraceCurve(const std::int32_t* data, int base, const TraceSettings& s, CurveTrace& out) {
  out.pointCount = 0;
  out.runCount = 0;
  auto row = [&](int i) { return SampleRow(s.height, s.scale, data[base + i]); };
  auto startRun = [&](GrafPoint p) {
    out.runLength[out.runCount++] = 1;
    out.points[out.pointCount++] = p;
  };
  auto extend = [&](GrafPoint p) {
    ++out.runLength[out.runCount - 1];
    out.points[out.pointCount++] = p;
  };

  const int y0 = row(0);
  startRun({41, y0});
  extend({42, row(1)});

  int x = 41, p = y0;
  bool joined = false;  // the current run ends at (x, p)
  for (int i = 1; i <= kLastIndex; ++i) {
    if (s.zeroPoints && data[base + i] == 0) {
      // Before the class test: a zero moves x on even where i is not drawn.
      ++x;
      joined = false;
      continue;
    }
    if (!ClassDraws(s.widthClass, i)) continue;
    const int y = row(i);
    if (!joined) {
      startRun({x, p});
      joined = true;
    }
    extend({x + 1, y});
    ++x;
    p = y;
  }
}

void CurveStems(const std::int32_t* data, int height, std::int64_t fullScale, StemSet& out) {
  out.count = 0;
  const std::int64_t m = (height - 1) / 2;
  const std::int64_t f = std::max<std::int64_t>(1, fullScale);
  for (int i = 0; i <= kLastIndex; ++i) {
    if (data[i] == 0) continue;
    const std::int64_t c = (m - 20) * data[i] / f;
    out.stems[out.count++] = Stem{40 + i, ClampPixel(m), ClampPixel(m - c)};
  }
}

int EffectiveLayout(std::int32_t typOs) { return typOs == 2 ? 2 : 1; }

LayoutLines AxisLines(int layout, int W, int H) {
  LayoutLines l;
  const int g = H / 2 - 20;
  auto tick = [&](GrafPoint a, GrafPoint b) { l.ticks[l.tickCount++] = Line{a, b}; };
  auto grid = [&](GrafPoint a, GrafPoint b) { l.grid[l.gridCount++] = Line{a, b}; };
  if (layout == 2) {
    const int f = W / 2 - 40;
    for (int k = 1; k <= 2; ++k) {
      for (int x : {W / 2 + (f / 2) * k, W / 2 - (f / 2) * k}) tick({x, H / 2 - 3}, {x, H / 2 + 3});
    }
    for (int k = 1; k <= 2; ++k) {
      for (int y : {H / 2 + (g / 2) * k, H / 2 - (g / 2) * k}) tick({W / 2 - 3, y}, {W / 2 + 3, y});
    }
    l.yAxis = Line{{W / 2, 15}, {W / 2, H - 15}};
    l.frame = {GrafPoint{40, 20}, {W - 40, 20}, {W - 40, H - 20}, {40, H - 20}, {40, 20}};
    l.frameCount = 5;
    for (int x : {W / 2 + f / 2, W / 2 - f / 2}) grid({x, 20}, {x, H - 20});
    for (int y : {H / 2 + g / 2, H / 2 - g / 2}) grid({40, y}, {W - 40, y});
  } else {
    const int f = W - 80;
    for (int k = 1; k <= 5; ++k) {
      const int x = 40 + (f / 5) * k;
      tick({x, (H - 20) / 2 + 7}, {x, (H - 20) / 2 + 13});
    }
    for (int k = 1; k <= 2; ++k) {
      for (int y : {H / 2 - (g / 2) * k, H / 2 + (g / 2) * k}) tick({37, y}, {43, y});
    }
    l.yAxis = Line{{40, 20}, {40, H - 20}};
    l.frame = {GrafPoint{40, 20}, {W - 40, 20}, {W - 40, H - 20}, {40, H - 20}};
    l.frameCount = 4;
    for (int k = 1; k <= 4; ++k) grid({40 + (f / 5) * k, 20}, {40 + (f / 5) * k, H - 20});
    for (int y : {H / 2 - g / 2, H / 2 + g / 2}) grid({40, y}, {W - 40, y});
  }
  return l;
}

Line XAxis(int W, int H) { return Line{{35, H / 2}, {W - 35, H / 2}}; }

TickLabels AxisLabels(int layout, int W, int H, float meritkoX, float meritkoY, bool decimalX,
                      bool decimalY) {
  TickLabels out;
  const int dX = decimalX ? 0 : 1;
  const int dY = decimalY ? 0 : 1;
  auto add = [&](int x, int y, double value, int digits) {
    out.labels[out.count++] = TickLabel{{x, y}, FloatToStrF(value, 6, digits)};
  };
  // The single-precision scales widen before the factor is applied.
  const double halfY = static_cast<double>(meritkoY) * 0.5;
  const int g = H / 2 - 20;
  if (layout == 2) {
    const int f = W / 2 - 40;
    const double halfX = static_cast<double>(meritkoX) * 0.5;
    for (int k = 1; k <= 2; ++k) {
      add(W / 2 - 35, H / 2 - (g / 2) * k + 5, k * halfY, dY);
      add(W / 2 - 40, H / 2 + (g / 2) * k - 16, -k * halfY, dY);
    }
    for (int k = 1; k <= 2; ++k) {
      add(W / 2 - (f / 2) * k - 15, H / 2 + 10, -k * halfX, dX);
      add(W / 2 + (f / 2) * k - 15, H / 2 + 10, k * halfX, dX);
    }
  } else {
    const int f = W - 80;
    const double fifthX = static_cast<double>(meritkoX) * 0.2;
    for (int k = 1; k <= 2; ++k) {
      add(3, H / 2 - (g / 2) * k - 5, k * halfY, dY);
      add(3, H / 2 + (g / 2) * k - 5, -k * halfY, dY);
    }
    for (int k = 1; k <= 5; ++k) add((f / 5) * k + 11, H / 2 + 10, k * fifthX, dX);
  }
  return out;
}

}  // namespace orvel::graf
