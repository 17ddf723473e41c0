/*
 * Works out in whole pixels what a chart draws, with no canvas involved. A polyline's width snaps
 * to one of five classes, which fixes the column of each index and the indices that may be
 * skipped; the full scale then fixes the rows, and TraceCurve joins and clips the points into
 * runs. CurveStems instead puts one index on each pixel column. AxisLines and AxisLabels share the
 * same tick arithmetic, so lines and numbers must be changed together. Nothing is kept between
 * calls: results are returned or written to the caller's structure.
 */
#include "graf_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>

#include "number_format.h"
#include "numeric.h"

namespace orvel::graf {

// Returns 1 to 5. Each test moves w to the upper end of its range, one below where the next
// begins, so just one of them applies: 300 becomes 350, misses the test from 351 and stays class
// 2.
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

// Classes count from 1 and the table from 0, hence the shift.
int SnapWidth(int clientWidth) { return kClassWidth[WidthClass(clientWidth) - 1]; }

// Says which indices a class draws as a matter of course. TraceCurve overrides a refusal for the
// first and last index, for the first point of a stretch, and where the line has jumped by more
// than a pixel.
bool ClassDraws(int widthClass, int i) {
  switch (widthClass) {
    case 1: return i % 2 != 0;
    case 2: return i % 3 != 0;
    // 410 and 415 are multiples of 5 and would drop out without their exceptions.
    case 3: return (i % 5 != 0 && i % 38 != 0) || i == 410 || i == 415;
    case 4: return i % 10 != 0;
    default: return true;
  }
}

// Index 0 is not counted. Class 1 gives 210, the odd indices from 1 to 420.
int DrawnCount(int widthClass) {
  int n = 0;
  for (int i = 1; i <= kLastIndex; ++i) n += ClassDraws(widthClass, i) ? 1 : 0;
  return n;
}

// The negation needs 64 bits, since the lowest 32-bit value has no positive counterpart. Both
// extremes start at 0, so samples -5 and 3 give 5 and an all-zero curve gives 0.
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
  // Rows are computed by dividing by the full scale, so a chart of zeros gets 1.
  if (f == 0) f = 1;
  // A positive yMaxChange replaces the measured scale even when it is smaller than the data; what
  // then lies beyond the frame is clipped when drawn.
  if (yMaxChange > 0) f = yMaxChange;
  return f;
}

// Rounds up to the next round step of the same decade: 130 has decade 100, where 1 is too small
// and 2 fits, so it gives 200. Zero, negative, NaN and infinite input comes back unchanged.
double NiceFullScale(double largest) {
  if (!(largest > 0.0) || !std::isfinite(largest)) return largest;
  const double decade = std::pow(10.0, std::floor(std::log10(largest)));
  // In these ranges each step has a half of one digit, which suits an axis labelled at half and
  // full scale. 25000 goes to 40000 with half 20000, whereas stopping at 25000 would leave 12500
  // at the middle label.
  const bool oneDigit = largest > 10000.0 || largest < 0.01;
  static constexpr double kRound[] = {1.0, 2.0, 2.5, 5.0, 10.0};
  static constexpr double kOneDigitHalves[] = {1.0, 2.0, 4.0, 6.0, 8.0, 10.0};
  // The tiny tolerance keeps a value already on a step from being pushed to the next by rounding
  // in pow. The cap matters at the top of the range: for 1.5e308 the step 2 would overflow to
  // infinity.
  for (double m : oneDigit ? std::span<const double>(kOneDigitHalves) : std::span<const double>(kRound))
    if (m * decade >= largest * (1 - 1e-12)) return std::min(m * decade, std::numeric_limits<double>::max());
  return largest;
}

// Leaves at least 5 % of room above the largest value, up to rounding. For 10 the target is 10.5,
// and the first step that reaches it is 1.2, giving 12, so even a round maximum does not touch the
// end.
double AxisEndBeyond(double largest) {
  if (!(largest > 0.0) || !std::isfinite(largest)) return largest;
  const double wanted = largest * 1.05;
  const double decade = std::pow(10.0, std::floor(std::log10(wanted)));
  static constexpr double kSteps[] = {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0};
  for (double m : kSteps)
    if (m * decade >= wanted * (1 - 1e-12)) return m * decade;
  return wanted;
}

// Rounds in the axis units and converts back to samples. A magnitude of 130 at 0.5 per sample is
// 65; the next step is 100, which makes 200 samples.
std::int64_t RoundFullScale(const std::int32_t* data, bool curve1, bool curve2, bool curve3,
                            double yPerSample) {
  const std::int64_t f = FullScale(data, curve1, curve2, curve3, 0);
  if (!(yPerSample > 0.0) || !std::isfinite(yPerSample)) return f;
  const double top = NiceFullScale(static_cast<double>(f) * yPerSample) / yPerSample;
  // Without the slight reduction, a quotient a hair above 200 would be rounded up to 201 and the
  // axis would no longer end on the round number.
  const double samples = std::ceil(top * (1 - 1e-12));
  // The negated test also catches infinity. The max keeps the scale from falling below the data,
  // whose magnitude can reach 2147483648, one more than the cap.
  if (!(samples < 2147483647.0)) return std::max<std::int64_t>(f, 2147483647);
  return std::max(f, static_cast<std::int64_t>(samples));
}

// Adding half the divisor rounds to the nearest column. Index 0 falls on 40 and the last one
// exactly on the frame's right edge; at width 275 index 210 gives (40950 + 210) / 420 = 98, so
// column 138.
int IndexColumn(int snappedWidth, int i) {
  const std::int64_t span = snappedWidth - 80;
  return 40 + static_cast<int>((i * span + kLastIndex / 2) / kLastIndex);
}

// The limit is applied before narrowing, so a far value stays on its own side of the chart and
// does not wrap round.
int ClampPixel(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, -kFarPixel, kFarPixel));
}

// At height 300 and full scale 100, sample 50 gives 150 - 50 * 130 / 100 = row 85, while 100 and
// -100 land on the frame's edges at 20 and 280. The clamp comes before the cast because converting
// a double outside the int range is undefined.
int SampleRow(int height, std::int64_t fullScale, std::int32_t v) {
  const double half = height / 2;
  const double f = static_cast<double>(std::max<std::int64_t>(1, fullScale));
  const double row = std::trunc(half - static_cast<double>(v) * (half - 20.0) / f);
  return static_cast<int>(std::clamp(row, -static_cast<double>(kFarPixel),
                                     static_cast<double>(kFarPixel)));
}

// IndexColumn and SampleRow build in the same margins of 40 and 20, so a change here has to be
// made there too.
Frame PlotFrame(int width, int height) { return Frame{40, 20, width - 40, height - 20}; }

namespace {

// Liang-Barsky: the part of a -> b inside the frame, rounded to pixels.
bool ClipSegment(const Frame& fr, GrafPoint a, GrafPoint b, GrafPoint& ca, GrafPoint& cb) {
  if (fr.Contains(a.x, a.y) && fr.Contains(b.x, b.y)) {
    ca = a;
    cb = b;
    return true;
  }
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t0 = 0.0, t1 = 1.0;
  // For the left, right, top and bottom edges in turn, p tells how fast the segment moves outward
  // and q how much room its start has. A negative p means it is coming in across that edge.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {static_cast<double>(a.x - fr.left), static_cast<double>(fr.right - a.x),
                       static_cast<double>(a.y - fr.top), static_cast<double>(fr.bottom - a.y)};
  for (int k = 0; k < 4; ++k) {
    // Parallel to this edge: it is either wholly outside it, or the edge sets no limit.
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return false;
      continue;
    }
    // Entering raises t0 and leaving lowers t1; once they cross, nothing is inside. From x = 30 to
    // 50 with the left edge at 40, t = -10 / -20 = 0.5, and the visible part starts halfway.
    const double t = q[k] / p[k];
    if (p[k] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // The final clamp holds a rounded point inside the frame.
  auto at = [&](double t) {
    const int x = static_cast<int>(std::lround(a.x + t * dx));
    const int y = static_cast<int>(std::lround(a.y + t * dy));
    return GrafPoint{std::clamp(x, fr.left, fr.right), std::clamp(y, fr.top, fr.bottom)};
  };
  // An end that was not cut is returned exactly as given. TraceCurve compares it with the sample's
  // point to see whether the line left the frame.
  ca = t0 == 0.0 ? a : at(t0);
  cb = t1 == 1.0 ? b : at(t1);
  return true;
}

// Collects runs of points; a run that ends with one point is dropped.
struct RunWriter {
  // While a run is open its length is counted in the slot at runCount, and only End moves on to
  // the next slot. Add and Last therefore need a run begun by Start.
  CurveTrace& out;
  bool open = false;
  void Start(GrafPoint p) {
    End();
    out.runLength[out.runCount] = 1;
    out.points[out.pointCount++] = p;
    open = true;
  }
  void Add(GrafPoint p) {
    ++out.runLength[out.runCount];
    out.points[out.pointCount++] = p;
  }
  GrafPoint Last() const { return out.points[out.pointCount - 1]; }
  void End() {
    if (!open) return;
    open = false;
    // Taking the points back keeps the array packed, so run lengths alone tell where each run
    // begins.
    if (out.runLength[out.runCount] < 2) {
      out.pointCount -= out.runLength[out.runCount];
      return;
    }
    ++out.runCount;
  }
};

}  // namespace

// Splits the curve into stretches of present samples, thins each one into run, and clips it into
// out through the writer. The counts in out are reset first, so one structure can serve many
// curves.
void TraceCurve(const std::int32_t* data, int base, const TraceSettings& s, CurveTrace& out) {
  out.pointCount = 0;
  out.runCount = 0;
  const int width = kClassWidth[std::clamp(s.widthClass, 1, 5) - 1];
  const Frame frame = PlotFrame(width, s.height);
  auto value = [&](int i) { return data[base + i]; };
  auto row = [&](int i) { return SampleRow(s.height, s.fullScale, value(i)); };
  // Index 0 is present even as a zero; the other zeros make gaps when zeroPoints is set.
  auto present = [&](int i) { return i == 0 || !(s.zeroPoints && value(i) == 0); };
  auto drawn = [&](int i) { return i == 0 || i == kLastIndex || ClassDraws(s.widthClass, i); };

  // The points of one unbroken stretch of present samples, before clipping.
  std::array<GrafPoint, kLastIndex + 2> run{};
  RunWriter writer{out};
  auto emit = [&](int n) {
    for (int k = 1; k < n; ++k) {
      GrafPoint a, b;
      // A segment outside the frame, or cut down to one pixel, breaks the line, so the parts
      // before and after it are not joined across the gap.
      if (!ClipSegment(frame, run[k - 1], run[k], a, b) || a == b) {
        writer.End();
        continue;
      }
      // The run goes on only if this piece begins where the last one ended; a piece that has come
      // back in across an edge starts a new run.
      if (!writer.open || !(writer.Last() == a)) writer.Start(a);
      writer.Add(b);
      // The end differs from the sample's point only when it was clipped, which means the line
      // leaves the frame here.
      if (!(b == run[k])) writer.End();
    }
    writer.End();
  };

  int i = 0;
  while (i <= kLastIndex) {
    if (!present(i)) {
      ++i;
      continue;
    }
    int end = i;
    while (end < kLastIndex && present(end + 1)) ++end;
    int n = 0;
    for (int k = i; k <= end; ++k) {
      const GrafPoint p{IndexColumn(width, k), row(k)};
      // A left-out index joins where the line has moved on by more than a
      // pixel since its last point. Decided from the indices before it only,
      // so a curve revealed sample by sample draws the same line.
      const bool keep = drawn(k) || n == 0 || std::abs(p.y - run[n - 1].y) > 1;
      // In class 1, index 2 at row 102 is kept after index 1 at row 100, though even indices are
      // normally skipped; at row 101 it is left out. Neighbours on the same pixel are stored once,
      // which the zero-length test in emit relies on.
      if (keep && (n == 0 || !(run[n - 1] == p))) run[n++] = p;
    }
    if (n == 1 && !(i == 0 && value(0) == 0 && s.zeroPoints)) {
      // A stretch that comes to one point: a dash across its column, so
      // that a lone sample shows. Not index 0 left standing alone as a
      // zero, which the line leaves out like any other zero.
      const GrafPoint p = run[0];
      if (frame.Contains(p.x, p.y)) {
        writer.Start(p);
        // At the right edge the dash goes left, so that both its pixels stay inside.
        writer.Add(GrafPoint{p.x < frame.right ? p.x + 1 : p.x - 1, p.y});
        writer.End();
      }
    } else if (n > 1) {
      emit(n);
    }
    i = end + 1;
  }
}

// Each index has its own pixel column, without scaling, so a narrow chart drops the later ones: at
// width 275 the frame ends at 235 and index 195 is the last stem. Samples are read from the start
// of data, which is the first curve.
void CurveStems(const std::int32_t* data, int snappedWidth, int height, std::int64_t fullScale,
                StemSet& out) {
  out.count = 0;
  const Frame frame = PlotFrame(snappedWidth, height);
  const std::int64_t m = (height - 1) / 2;
  const std::int64_t f = std::max<std::int64_t>(1, fullScale);
  for (int i = 0; i <= kLastIndex; ++i) {
    if (data[i] == 0 || 40 + i > frame.right) continue;
    // Multiplied in 64 bits before dividing, and truncated toward zero. At height 300 and full
    // scale 100, sample 50 gives 129 * 50 / 100 = 64, a stem from row 149 to row 85.
    const std::int64_t c = (m - 20) * data[i] / f;
    const int from = std::clamp(ClampPixel(m), frame.top, frame.bottom);
    const int to = std::clamp(ClampPixel(m - c), frame.top, frame.bottom);
    out.stems[out.count++] = Stem{40 + i, from, to};
  }
}

// Any value other than 2, stored nonsense included, means the first layout.
int EffectiveLayout(std::int32_t typOs) { return typOs == 2 ? 2 : 1; }

int SecondLayoutTick(int W, int k, bool polylineColumns) {
  // For k from -2 to 2 this asks for index 0, 105, 210, 315 or 420, so the tick stands on the very
  // column of that sample. The plain halving below rounds down and may land a pixel aside.
  if (polylineColumns) return IndexColumn(SnapWidth(W), 210 + 105 * k);
  return W / 2 + ((W / 2 - 40) / 2) * k;
}

LayoutLines AxisLines(int layout, int W, int H, bool polylineColumns) {
  LayoutLines l;
  // Half the plot's height, from the middle row to the frame: 130 at H = 300. Its integer half
  // sets the tick spacing, and AxisLabels repeats the same arithmetic.
  const int g = H / 2 - 20;
  auto tick = [&](GrafPoint a, GrafPoint b) { l.ticks[l.tickCount++] = Line{a, b}; };
  auto grid = [&](GrafPoint a, GrafPoint b) { l.grid[l.gridCount++] = Line{a, b}; };
  if (layout == 2) {
    for (int k = 1; k <= 2; ++k) {
      for (int x : {SecondLayoutTick(W, k, polylineColumns), SecondLayoutTick(W, -k, polylineColumns)})
        tick({x, H / 2 - 3}, {x, H / 2 + 3});
    }
    for (int k = 1; k <= 2; ++k) {
      for (int y : {H / 2 + (g / 2) * k, H / 2 - (g / 2) * k}) tick({W / 2 - 3, y}, {W / 2 + 3, y});
    }
    l.yAxis = Line{{W / 2, 15}, {W / 2, H - 15}};
    // The fifth point repeats the first to close the frame, since in this layout the Y axis runs
    // through the middle.
    l.frame = {GrafPoint{40, 20}, {W - 40, 20}, {W - 40, H - 20}, {40, H - 20}, {40, 20}};
    l.frameCount = 5;
    for (int x : {SecondLayoutTick(W, 1, polylineColumns), SecondLayoutTick(W, -1, polylineColumns)})
      grid({x, 20}, {x, H - 20});
    for (int y : {H / 2 + g / 2, H / 2 - g / 2}) grid({40, y}, {W - 40, y});
  } else {
    const int f = W - 80;
    for (int k = 1; k <= 5; ++k) {
      const int x = 40 + (f / 5) * k;
      // These are the three pixels either side of the X axis: at H = 300, rows 147 to 153 around
      // 150.
      tick({x, (H - 20) / 2 + 7}, {x, (H - 20) / 2 + 13});
    }
    for (int k = 1; k <= 2; ++k) {
      for (int y : {H / 2 - (g / 2) * k, H / 2 + (g / 2) * k}) tick({37, y}, {43, y});
    }
    l.yAxis = Line{{40, 20}, {40, H - 20}};
    // Left open on the left side, where the Y axis already draws the line.
    l.frame = {GrafPoint{40, 20}, {W - 40, 20}, {W - 40, H - 20}, {40, H - 20}};
    l.frameCount = 4;
    // Four lines suffice, as the fifth tick belongs to the frame's right edge.
    for (int k = 1; k <= 4; ++k) grid({40 + (f / 5) * k, 20}, {40 + (f / 5) * k, H - 20});
    for (int y : {H / 2 - g / 2, H / 2 + g / 2}) grid({40, y}, {W - 40, y});
  }
  return l;
}

Line XAxis(int W, int H) { return Line{{35, H / 2}, {W - 35, H / 2}}; }

// Adds decimals until the value neither rounds to zero nor lies halfway between two readings,
// where a tiny binary error would decide the last digit. From one decimal, 0.25 is such a tie and
// gets two; 0.004 gets three. The search stops at six significant digits.
int LabelDecimals(double value, int decimals) {
  if (!std::isfinite(value) || value == 0.0) return decimals;
  const double a = std::abs(value);
  const int most = std::max(decimals, 5 - static_cast<int>(std::floor(std::log10(a))));
  for (int k = decimals; k <= most; ++k) {
    const double scaled = a * std::pow(10.0, k);
    const double frac = scaled - std::floor(scaled);
    const bool zero = scaled < 0.5;
    const bool tie = std::abs(frac - 0.5) <= 1e-6 * scaled;
    if (!zero && !tie) return k;
  }
  return most;
}

std::string LabelText(double value, int decimals) {
  return FloatToStrF(value, 6, LabelDecimals(value, decimals));
}

std::string CompactExponentText(double value, int digits) {
  // Zero has no power of ten to split off, and neither has a value that is not finite.
  if (!std::isfinite(value) || value == 0.0) return FloatToStrF(value, 6, 0);
  const PowerOfTen p = SplitPowerOfTen(value, std::clamp(digits, 1, 6));
  return p.mantissa + "E" + std::to_string(p.exponent);
}

namespace {

// The reading of |v| at `decimals` decimals, in units of the last digit.
double Scaled(double v, int decimals) { return std::abs(v) * std::pow(10.0, decimals); }

// Whether the labels read, in units of their last digit at `decimals`
// (negative: a power of ten above one), within 1 % and off ties.
bool Readable(const double* values, int count, int decimals, std::array<long long, 16>& keys) {
  // With decimals of -3 the last digit counts thousands, which is how exponent labels use this
  // test.
  const double unit = std::pow(10.0, -decimals);
  for (int k = 0; k < count; ++k) {
    const double v = values[k];
    if (!std::isfinite(v)) return false;
    const double scaled = std::abs(v) / unit;
    // Up to about this size a double still holds each whole number exactly, so the keys can be
    // compared.
    if (scaled > 9e15) return false;
    const double r = std::round(scaled);
    if (v != 0.0) {
      if (r < 1.0) return false;
      // At one decimal, 1.28 would read 1.3; the error of 0.02 is more than 1 % of it, so another
      // decimal is wanted.
      if (std::abs(r - scaled) * unit > 0.01 * std::abs(v)) return false;
      if (std::abs(scaled - std::floor(scaled) - 0.5) <= 1e-6 * scaled) return false;
    }
    // The sign is part of the key, so -5 and 5 count as different labels. Two labels that would
    // read the same make the precision unusable.
    keys[k] = static_cast<long long>(r) * (v < 0 && r > 0 ? -1 : 1);
    for (int j = 0; j < k; ++j)
      if (keys[j] == keys[k]) return false;
  }
  return true;
}

bool Exact(const double* values, int count, int decimals) {
  for (int k = 0; k < count; ++k) {
    const double scaled = Scaled(values[k], decimals);
    if (std::abs(scaled - std::round(scaled)) > 1e-6 * std::max(1.0, scaled)) return false;
  }
  return true;
}

// The decimals that show six significant digits of the largest value.
int MostDecimals(const double* values, int count, int decimals) {
  double largest = 0.0;
  for (int k = 0; k < count; ++k)
    if (std::isfinite(values[k])) largest = std::max(largest, std::abs(values[k]));
  if (largest == 0.0) return decimals;
  // The largest value sets the limit: 2.5 allows five decimals, 0.025 seven. The starting count
  // must not exceed 15, because clamp needs its bounds in order.
  return std::clamp(5 - static_cast<int>(std::floor(std::log10(largest))), decimals, 15);
}

}  // namespace

// The key array holds 16 labels; a longer list is reported as unreadable before anything is
// written.
bool AxisReadable(const double* values, int count, int decimals) {
  std::array<long long, 16> keys{};
  return count <= 16 && Readable(values, count, decimals, keys);
}

// Picks one count for the whole axis. For 1.25 and 2.5 one decimal ties on 1.25, so two are used.
int AxisDecimals(const double* values, int count, int decimals) {
  const int most = MostDecimals(values, count, decimals);
  for (int d = decimals; d <= most; ++d) {
    if (!AxisReadable(values, count, d)) continue;
    // One more decimal is spent if it makes all labels exact: 5.01 and 10.02 are readable at one
    // decimal as 5.0 and 10.0, but two show them in full.
    if (!Exact(values, count, d) && d + 1 <= most && Exact(values, count, d + 1)) return d + 1;
    return d;
  }
  return most;
}

int AxisExponentDigits(const double* values, int count) {
  double largest = 0.0;
  for (int k = 0; k < count; ++k)
    if (std::isfinite(values[k])) largest = std::max(largest, std::abs(values[k]));
  if (largest == 0.0) return 1;
  // One exponent per label: each reads at its own power of ten.
  for (int digits = 1; digits <= 6; ++digits) {
    bool all = true;
    std::array<double, 16> read{};
    for (int k = 0; k < count && all && k < 16; ++k) {
      const double v = values[k];
      if (v == 0.0) continue;
      const int e = static_cast<int>(std::floor(std::log10(std::abs(v))));
      // Turns mantissa digits into decimals for this value. 25000 has e = 4, so one digit gives -4
      // and the tie 2.5; two digits give -3 and 25 thousands, which reads cleanly.
      const int decimals = digits - 1 - e;
      const double one[1] = {v};
      all = AxisReadable(one, 1, decimals);
      read[k] = std::round(Scaled(v, decimals)) * std::pow(10.0, -decimals) * (v < 0 ? -1 : 1);
      // AxisReadable saw one value at a time, so labels that read alike have to be caught here.
      for (int j = 0; j < k && all; ++j) all = std::abs(read[j] - read[k]) > 1e-9 * std::abs(read[k]);
    }
    if (all) return digits;
  }
  return 6;
}

std::string PlainLabelText(double value, int decimals) {
  return FloatToStrF(value, 15, std::clamp(decimals, 0, 15));
}

std::string ExponentLabelText(double value, int digits) {
  if (!std::isfinite(value) || value == 0.0) return FloatToStrF(value, 6, 0);
  return PowerOfTenText(value, std::clamp(digits, 1, 6));
}

TickLabels AxisLabels(int layout, int W, int H, float meritkoX, float meritkoY, bool decimalX,
                      bool decimalY, bool polylineColumns) {
  TickLabels out;
  const int dX = decimalX ? 0 : 1;
  const int dY = decimalY ? 0 : 1;
  // An axis without a scale (0, or no number) would read 0 or nonsense at
  // every tick: it carries no numbers, the other axis still does.
  const bool scaledX = std::isfinite(meritkoX) && meritkoX != 0.0f;
  const bool scaledY = std::isfinite(meritkoY) && meritkoY != 0.0f;
  // Stores place and value only. The text has to wait until all labels of the axis are known,
  // since they share one precision.
  auto add = [&](int x, int y, double value, bool yAxis, int tickX = 0) {
    if (!(yAxis ? scaledY : scaledX)) return;
    out.labels[out.count] = TickLabel{{x, y}, std::string(), value, yAxis, tickX};
    ++out.count;
  };
  // The single-precision scales widen before the factor is applied.
  const double halfY = static_cast<double>(meritkoY) * 0.5;
  const int g = H / 2 - 20;
  if (layout == 2) {
    const int f = W / 2 - 40;
    const double halfX = static_cast<double>(meritkoX) * 0.5;
    for (int k = 1; k <= 2; ++k) {
      add(W / 2 - 35, H / 2 - (g / 2) * k + 5, k * halfY, true);
      add(W / 2 - 40, H / 2 + (g / 2) * k - 16, -k * halfY, true);
    }
    for (int k = 1; k <= 2; ++k) {
      // The tick's column comes from the same function as in AxisLines, which keeps the number
      // tied to the line it belongs to.
      add(W / 2 - (f / 2) * k - 15, H / 2 + 10, -k * halfX, false, SecondLayoutTick(W, -k, polylineColumns));
      add(W / 2 + (f / 2) * k - 15, H / 2 + 10, k * halfX, false, SecondLayoutTick(W, k, polylineColumns));
    }
  } else {
    const int f = W - 80;
    const double fifthX = static_cast<double>(meritkoX) * 0.2;
    for (int k = 1; k <= 2; ++k) {
      add(3, H / 2 - (g / 2) * k - 5, k * halfY, true);
      add(3, H / 2 + (g / 2) * k - 5, -k * halfY, true);
    }
    // There is no label at the origin: a scale of 10 gives 2, 4, 6, 8 and 10.
    for (int k = 1; k <= 5; ++k) add((f / 5) * k + 11, H / 2 + 10, k * fifthX, false, 40 + (f / 5) * k);
  }
  // Each axis: one count of decimals, or one form of exponents.
  for (bool yAxis : {true, false}) {
    double values[10];
    int n = 0;
    bool plain = true;
    for (int k = 0; k < out.count; ++k) {
      if (out.labels[k].yAxis != yAxis) continue;
      values[n++] = out.labels[k].value;
      // One label at or above the limit puts the whole axis into exponents, so the two forms never
      // mix on it.
      plain = plain && !(std::abs(out.labels[k].value) >= kPlainBelow);
    }
    // An axis without a scale arrives with n = 0; it gets the starting decimals, and the loop
    // below finds no label to write.
    const int decimals = AxisDecimals(values, n, yAxis ? dY : dX);
    const int digits = plain ? 0 : AxisExponentDigits(values, n);
    for (int k = 0; k < out.count; ++k) {
      TickLabel& l = out.labels[k];
      if (l.yAxis != yAxis) continue;
      l.decimals = decimals;
      // Zero digits mark a label in plain form.
      l.exponentDigits = digits;
      l.text = plain ? PlainLabelText(l.value, decimals) : ExponentLabelText(l.value, digits);
    }
  }
  return out;
}

}  // namespace orvel::graf
