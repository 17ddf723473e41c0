#pragma once
// The pictures of the continuous-systems window: the tank, the heated pot and
// the spring (with a mass in mode 4), the small schematic at the top right,
// the parameter names and values, and the drawing that moves them during a
// run. Everything draws on the window's canvas and relies on the pen, brush
// and font that the previous drawing left, as the window does.
#include <array>
#include <cstdint>

#include <QPoint>

#include "canvas.h"
#include "continuous_params.h"

namespace orvel {

// Everything FormPaint draws for the mode: common start (background rectangle, pens),
// the picture, the schematic, the texts and the parameter values. Not the visibility
// changes of modes 3/4 (the window does them first).
void PaintSystemPicture(Canvas& c, int mode, const ContinuousParameters& p, int clientWidth,
                        int clientHeight);
// The start drawing of mode 1 (after the run is prepared): the inflow pipe fills when q1 > 0.
void DrawStartPicture(Canvas& c, const ContinuousParameters& p);
// One tick: p = FTick (0..420), curve1 = the chart's Data (curve 1 at 0..420; nothing after
// 420 is read: the last tick leaves the level and the column as they are),
// response = FResponse (421 values, metres) for modes 3 and 4.
void DrawTickPicture(Canvas& c, int mode, int tick, const std::int32_t* curve1,
                     const float* response);

// The picture of a run after `ticksDone` ticks, drawn over the picture at rest:
// the start drawing and every tick again, so that a repaint gives exactly what
// the run has drawn so far. `picture` holds the revealed samples of modes 1
// and 2 (centimetres, degrees), `response` FResponse for modes 3 and 4.
void DrawRunPicture(Canvas& c, int mode, const ContinuousParameters& p, int ticksDone,
                    const std::int32_t* picture, const float* response);

// Samples and ticks of one run.
inline constexpr int kPictureSamples = 421;

// Row of the big tank's liquid level for a level sample in centimetres
// (bottom row 549, 2 pixels per centimetre).
int TankLevelRow(std::int32_t sample);
// Row of the thermometer column's top for a temperature sample in °C
// (20 °C at row 480, 2 pixels per °C).
int ColumnRow(std::int32_t sample);

// The big spring of modes 3 and 4 stretched by y metres.
struct SpringShape {
  // (200,350), the six zigzag corners, the spring's lower bend and its end.
  std::array<QPoint, 9> coil;
  int endRow = 0;  // the spring end line (185..215)
  // The mass of mode 4 (top and bottom row, x 190 to 210).
  int massTop = 0;
  int massBottom = 0;
  // The marker (top and bottom row, x 197 to 203).
  int markerTop = 0;
  int markerBottom = 0;
};
SpringShape SpringShapeFor(int mode, float y);

}  // namespace orvel
