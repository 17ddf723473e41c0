#pragma once
// Drawing a traced curve on a canvas. The chart draws each run of connected
// points as one Polyline (through LineStamps); DrawTraceSegments is the
// straightforward MoveTo/LineTo drawing that must give the very same pixels.
#include "canvas.h"
#include "graf_geometry.h"

namespace orvel {

void DrawTrace(Canvas& canvas, const graf::CurveTrace& trace);
void DrawTraceSegments(Canvas& canvas, const graf::CurveTrace& trace);

}  // namespace orvel
