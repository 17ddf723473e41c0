/*
 * Walks a trace's flat point array run by run, moving first on by each run's length, so the end of
 * one run is never joined to the start of the next.
 */
#include "graf_drawing.h"

#include <QPoint>

#include "line_stamps.h"

namespace orvel {

void DrawTrace(Canvas& canvas, const graf::CurveTrace& trace) {
  // Holds even a trace that is a single run, since no run has more points than the whole trace.
  QPoint run[graf::CurveTrace::kMaxPoints];
  int first = 0;
  for (int r = 0; r < trace.runCount; ++r) {
    const int n = trace.runLength[r];
    for (int k = 0; k < n; ++k) run[k] = QPoint(trace.points[first + k].x, trace.points[first + k].y);
    LineStamps::Shared().Polyline(canvas, run, n);
    first += n;
  }
}

void DrawTraceSegments(Canvas& canvas, const graf::CurveTrace& trace) {
  int first = 0;
  for (int r = 0; r < trace.runCount; ++r) {
    const int n = trace.runLength[r];
    for (int k = 1; k < n; ++k) {
      const graf::GrafPoint a = trace.points[first + k - 1], b = trace.points[first + k];
      canvas.MoveTo(a.x, a.y);
      canvas.LineTo(b.x, b.y);
    }
    first += n;
  }
}

}  // namespace orvel
