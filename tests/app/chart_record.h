#pragma once
// Reading a chart's recorded paint: its ticks, its numeric labels and its
// curve segments, for the whole-program checks.
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "canvas.h"
#include "printed_number.h"

namespace orvel {
class TGraf;
}

namespace orvel::checks {

// Paints the chart (or any surface's owner paint) once with a recorder.
CanvasRecord RecordRepaint(TGraf* chart);

// Empty when `printed` is `value` within the rounding of its last digit
// and within 1 % (single-precision scales allowed 1e-6 relative), is not a
// rounding tie away from it, and is not 0 for a nonzero value; otherwise
// what is wrong.
std::string LabelProblem(const PrintedNumber& printed, double value, double zeroBelow);

// The box a TextOut fills, measured by the canvas in the font it was drawn in.
QRect TextBox(const CanvasCall& text);

struct Segment {
  QPoint from, to;
  TPen pen;
};
// Every line piece drawn, in drawing order.
std::vector<Segment> Segments(const CanvasRecord& record);

struct Tick {
  QPoint centre;
  bool vertical;  // an X tick (a short vertical line)
};
// The short width-3 lines of the axes.
std::vector<Tick> Ticks(const CanvasRecord& record);

}  // namespace orvel::checks
