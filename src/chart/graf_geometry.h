#pragma once
// The chart's pure geometry, shared by the full paint and KresliData: width
// classes, the vertical full scale, rows of samples, the curve trace and the
// stems. No Qt here, so all of it is testable alone.
#include <array>
#include <cstdint>
#include <string>

#include "number_format.h"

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

// The smallest round full scale (1, 2, 2.5 or 5 times a power of ten) at
// least `largest`, so that the ticks at its halves read round numbers. From
// 10 000 up and below 0.01, where a label of two digits would not fit left
// of the Y axis, 1, 2, 4, 6 or 8 times a power of ten: halves of one digit.
// `largest` itself where it is not a positive finite number.
double NiceFullScale(double largest);

// The end of an abscissa a line or stem may reach: the smallest round number
// (1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of ten) at least 5 %
// beyond `largest`, so that a line at `largest` stands inside the frame, not
// on it (3 -> 4, 5 -> 6, 10 -> 12). `largest` where it is not positive and finite.
double AxisEndBeyond(double largest);

// For a window that leaves the full scale to its data: the full scale of the
// flagged curves (FullScale without a fixed value) raised to the samples of
// the round number over it, NiceFullScale(F x yPerSample), at most 2^31 - 1.
// Set as YMaxChange, with MeritkoY = that x yPerSample, the ticks read round.
std::int64_t RoundFullScale(const std::int32_t* data, bool curve1, bool curve2, bool curve3,
                            double yPerSample);

// The row of sample value v at full scale F (values below 1 count as 1):
// trunc((H div 2) - v * ((H div 2) - 20) / F) in double, so a sample equal to
// F lies on the frame's top line, row 20; clamped far out.
int SampleRow(int height, std::int64_t fullScale, std::int32_t v);
// The column of relative index i (0..420) in a polyline of snapped width W:
// index 0 on the Y axis (x = 40), index 420 on the right side of the frame
// (x = W - 40), 40 + round(i * (W - 80) / 420) in between. Stems stand at
// x = 40 + i whatever the width.
int IndexColumn(int snappedWidth, int i);

// The plot frame: every curve and stem is clipped to it.
struct Frame {
  int left = 40;
  int top = 20;
  int right = 0;
  int bottom = 0;
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};
Frame PlotFrame(int width, int height);

// Clamps a pixel coordinate to +-kFarPixel.
int ClampPixel(std::int64_t v);

struct TraceSettings {
  int widthClass = 5;
  bool zeroPoints = false;
  int height = 0;
  std::int64_t fullScale = 1;
};

// The segments of one curve's trace, grouped into runs of connected points:
// within a run each point joins the previous one, between runs nothing is
// drawn. Every run has at least two points and lies inside the plot frame.
struct CurveTrace {
  static constexpr int kMaxPoints = 4 * (kLastIndex + 1);
  static constexpr int kMaxRuns = 2 * (kLastIndex + 1);
  std::array<GrafPoint, kMaxPoints> points{};
  std::array<int, kMaxRuns> runLength{};
  int pointCount = 0;
  int runCount = 0;
  int SegmentCount() const { return pointCount - runCount; }
};

// Traces the curve at `base` (0, 500 or 1000): index i at (IndexColumn(i),
// SampleRow(Data[i])) for index 0, index 420 and every index the width class
// draws; an index the class leaves out joins the line too where its row lies
// more than a pixel from the line's last point, so no peak is lost. With
// zeroPoints a zero sample (other than index 0) is no point: the line breaks
// there, and a stretch between two such gaps that comes to a single point (a
// lone sample, or samples sharing one column and row) is a one-pixel step in
// its row, from its column to the next (to the one before on the frame's
// right side), so that it shows as a short dash.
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
// m = (H - 1) div 2 to m - c, c = (m - 20) * Data[i] div F; clipped to the
// plot frame of the snapped width (a stem right of the frame is left out).
void CurveStems(const std::int32_t* data, int snappedWidth, int height, std::int64_t fullScale,
                StemSet& out);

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
// With polylineColumns the second layout's X ticks and vertical grid lines
// stand where the polyline draws the indices they are labelled with (210
// +- 105 k, in the columns of the snapped width), not half a pixel off in
// the widths whose half plot is odd; stems keep the columns above.
LayoutLines AxisLines(int layout, int width, int height, bool polylineColumns = false);

// The X axis from (35, H div 2) to (W - 35, H div 2).
Line XAxis(int width, int height);

// How many decimals the label of v gets when its flag asks for `decimals`
// (0 or 1): that many, unless a nonzero v would print as 0 or v is a rounding
// tie there (within 1e-6 relative: scales are single precision); then the
// fewest more that avoid both, up to v's six significant digits.
int LabelDecimals(double value, int decimals);
// The label text of v: fixed notation, precision 6, LabelDecimals decimals
// (exponent notation once the integer part needs more than six digits).
std::string LabelText(double value, int decimals);
// A shorter exponent form of v with `digits` significant digits (1..6), the
// exponent without sign or leading zeros where it is positive: "2.57E7",
// "-3E6", "1.5E-7". The value reads back within its last shown digit.
std::string CompactExponentText(double value, int digits);

// The decimals the labels of one axis share: at least `decimals`, and as
// many more as it takes for every label to read back within 1 % of its value,
// never on a rounding tie, never as 0 for a nonzero value, and for no two to
// read the same; one more where that makes every label its exact value
// (within single precision). Without a count that does all this below six
// significant digits, the count for six.
int AxisDecimals(const double* values, int count, int decimals);
// Whether labels of the values with that many decimals do all this.
bool AxisReadable(const double* values, int count, int decimals);
// The significant digits (1..6) the exponent forms of one axis's labels
// share by the same rule, the fewest that do.
int AxisExponentDigits(const double* values, int count);
// The plain text of an axis label: fixed notation with that many decimals.
std::string PlainLabelText(double value, int decimals);
// The exponent form of a label, "1.9·10³", "-2.57·10⁷", "1.5·10⁻⁷", with
// `digits` significant digits: for numbers too long to print plainly.
std::string ExponentLabelText(double value, int digits);
// Labels print plainly below this magnitude.
constexpr double kPlainBelow = kPlainNumbersBelow;

// The tick labels of one layout, in drawing order: the Y labels (for k = 1, 2:
// +k then -k), then the X labels, each the plain text of its tick's value
// with the decimals its axis takes (AxisDecimals from the count its flag
// asks for), or where a value of the axis is too large to print plainly,
// the exponent form of all of them. An axis whose scale is zero or not a
// number gets no labels.
struct TickLabel {
  GrafPoint at;
  std::string text;
  double value = 0.0;
  bool yAxis = false;
  int tickX = 0;  // X labels: the column of their tick
  // The decimals of its axis's plain texts, or with exponent > 0 the
  // significant digits of its axis's exponent forms.
  int decimals = 0;
  int exponentDigits = 0;
};
struct TickLabels {
  std::array<TickLabel, 10> labels{};
  int count = 0;
};
TickLabels AxisLabels(int layout, int width, int height, float meritkoX, float meritkoY,
                      bool decimalX, bool decimalY, bool polylineColumns = false);
// The column of the second layout's X tick k (-2..2, not 0).
int SecondLayoutTick(int width, int k, bool polylineColumns);

}  // namespace orvel::graf
