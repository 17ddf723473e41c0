#pragma once
// The chart's pure geometry, shared by the full paint and KresliData: width
// classes, the vertical full scale, rows of samples, the curve trace and the
// stems. No Qt here, so all of it is testable alone.
#include <array>
#include <cstdint>
#include <string>

namespace orvel::graf {

constexpr int kDataSize = 1500;
constexpr int kCurveLength = 500;
// Relative indices 0..kLastIndex of each curve are drawn, nothing beyond.
constexpr int kLastIndex = 420;
constexpr int kCurveBase[3] = {0, 500, 1000};
constexpr int kClassWidth[5] = {275, 350, 410, 455, 500};
// Pixel coordinates further out than this are clamped before drawing; the
// visible pixels do not change for any control smaller than 16,000 pixels.
constexpr int kFarPixel = 32768;

struct GrafPoint {
  int x = 0;
  int y = 0;
  bool operator==(const GrafPoint&) const = default;
};

// The width class (1..5) of a client width, and the width it snaps to.
int WidthClass(int clientWidth);
int SnapWidth(int clientWidth);
// Whether the polyline of a class draws relative index i (1..420).
bool ClassDraws(int widthClass, int i);
// How many of the indices 1..420 the class draws.
int DrawnCount(int widthClass);

// The larger of a curve's maximum and minus its minimum over indices 0..420,
// both starting at 0. 64-bit, so the most negative sample has a magnitude.
std::int64_t CurveMagnitude(const std::int32_t* data, int base);
// The full scale F: the largest magnitude of the curves taken into account,
// 1 when that is 0, and yMaxChange instead whenever it is positive.
std::int64_t FullScale(const std::int32_t* data, bool curve1, bool curve2, bool curve3,
                       std::int32_t yMaxChange);

// The polyline scale S = ((H div 2) - 20) * 100 div F, an integer held as float.
float PolylineScale(int height, std::int64_t fullScale);
// The row of sample value v: trunc((H div 2) - v * S / 100), clamped far out.
int SampleRow(int height, float scale, std::int32_t v);
// The column of relative index i (0..420) in a polyline of snapped width W:
// index 0 on the Y axis (x = 40), index 420 on the right side of the frame
// (x = W - 40), 40 + round(i * (W - 80) / 420) in between. Stems stand at
// x = 40 + i whatever the width.
int IndexColumn(int snappedWidth, int i);

// Clamps a pixel coordinate to +-kFarPixel.
int ClampPixel(std::int64_t v);

struct TraceSettings {
  int widthClass = 5;
  bool zeroPoints = false;
  int height = 0;
  float scale = 0.0f;
};

// The segments of one curve's trace, grouped into runs of connected points:
// within a run each point joins the previous one, between runs nothing is
// drawn. The first run is always the lone segment from index 0 to index 1.
struct CurveTrace {
  static constexpr int kMaxPoints = 2 + 2 * kLastIndex;
  static constexpr int kMaxRuns = 1 + kLastIndex;
  std::array<GrafPoint, kMaxPoints> points{};
  std::array<int, kMaxRuns> runLength{};
  int pointCount = 0;
  int runCount = 0;
  int SegmentCount() const { return pointCount - runCount; }
};

// Traces the curve at `base` (0, 500 or 1000).
void TraceCurve(const std::int32_t* data, int base, const TraceSettings& settings,
                CurveTrace& out);

// One stem: a vertical line from (x, fromY) to (x, toY).
struct Stem {
  int x = 0;
  int fromY = 0;
  int toY = 0;
};
struct StemSet {
  std::array<Stem, kLastIndex + 1> stems{};
  int count = 0;
};
// The stems of curve 1: every non-zero sample i in 0..420 at x = 40 + i from
// m = (H - 1) div 2 to m - c, c = (m - 20) * Data[i] div F.
void CurveStems(const std::int32_t* data, int height, std::int64_t fullScale, StemSet& out);

struct Line {
  GrafPoint from;
  GrafPoint to;
  bool operator==(const Line&) const = default;
};

// The axis layout a TypOs value paints: 2 for 2, 1 for everything else.
int EffectiveLayout(std::int32_t typOs);

// The lines of one axis layout, in drawing order: the ticks and the Y axis
// (width 3, solid), the frame path (width 1, dashed), the grid (width 1, dotted).
struct LayoutLines {
  std::array<Line, 10> ticks{};
  int tickCount = 0;
  Line yAxis{};
  std::array<GrafPoint, 5> frame{};
  int frameCount = 0;
  std::array<Line, 6> grid{};
  int gridCount = 0;
};
LayoutLines AxisLines(int layout, int width, int height);

// The X axis from (35, H div 2) to (W - 35, H div 2).
Line XAxis(int width, int height);

// The tick labels of one layout, in drawing order: the Y labels (for k = 1, 2:
// +k then -k), then the X labels. Texts in fixed notation, precision 6, with
// no decimal place when the Decimal flag is set and one otherwise.
struct TickLabel {
  GrafPoint at;
  std::string text;
};
struct TickLabels {
  std::array<TickLabel, 10> labels{};
  int count = 0;
};
TickLabels AxisLabels(int layout, int width, int height, float meritkoX, float meritkoY,
                      bool decimalX, bool decimalY);

}  // namespace orvel::graf
