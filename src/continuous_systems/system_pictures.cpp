#include "system_pictures.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "number_format.h"
#include "numeric.h"

namespace orvel {

// The context of the pictures' texts.
struct SystemPictures {
  Q_DECLARE_TR_FUNCTIONS(orvel::SystemPictures)
};

namespace {

// Rows far outside the window draw the same pixels as the rows themselves and
// keep the canvas's corner arithmetic clear of overflow.
constexpr std::int64_t kRowLimit = 30000;

int ClampRow(std::int64_t row) {
  return static_cast<int>(std::clamp(row, -kRowLimit, kRowLimit));
}

int TruncRow(double row) {
  return ClampRow(Trunc(row));
}

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

void Poly(Canvas& c, std::initializer_list<QPoint> points) {
  c.Polyline(points.begin(), static_cast<int>(points.size()));
}

void PenAndBrush(Canvas& c, TColor color) {
  c.Pen.Color = color;
  c.Brush.Color = color;
}

// Every text is yellow on a box of the current brush colour. Returns the
// column right after the text.
int Text(Canvas& c, int x, int y, const QString& text, int height, bool bold,
         const char* face = "MS Sans Serif") {
  c.Font.Name = QString::fromLatin1(face);
  c.Font.Height = height;
  c.Font.Bold = bold;
  c.Font.Color = clYellow;
  c.TextOut(x, y, text);
  return x + c.TextWidth(text);
}

QString Value(float v) {
  return QString::fromStdString(ShownNumber(static_cast<double>(v), 7, 2));
}

// The four parameter values in their column, one per scroll bar row.
void Values(Canvas& c, std::initializer_list<float> values, int height) {
  static constexpr int kRows[] = {10, 40, 75, 105};
  int i = 0;
  for (float v : values) Text(c, 350, kRows[i++], Value(v), height, true);
}

// Coordinate lists read best one shape per line.
// clang-format off
void PaintTank(Canvas& c, const ContinuousParameters& p) {
  c.Pen.Color = clYellow;
  c.Pen.Width = 2;
  Poly(c, {{75, 300}, {75, 550}, {300, 550}, {300, 557}, {300, 533}, {320, 557}, {320, 533},
           {300, 557}});
  Poly(c, {{320, 550}, {350, 550}, {350, 540}, {320, 540}});
  Poly(c, {{300, 540}, {275, 540}, {275, 300}});
  Poly(c, {{30, 265}, {85, 265}, {85, 300}, {95, 300}, {95, 255}, {30, 255}, {30, 265}});
  for (int k = 1; k <= 4; ++k) Line(c, 70, 550 - 50 * k, 75, 550 - 50 * k);

  // The schematic at the top right.
  Poly(c, {{650, 50}, {650, 175}, {775, 175}, {775, 178}, {775, 163}, {785, 178}, {785, 163},
           {775, 178}});
  Poly(c, {{785, 175}, {800, 175}, {800, 166}, {785, 166}});
  Poly(c, {{775, 166}, {750, 166}, {750, 50}});
  Poly(c, {{615, 20}, {670, 20}, {670, 50}, {679, 50}, {679, 11}, {615, 11}, {615, 20}});
  PenAndBrush(c, clAqua);
  c.Rectangle(652, 80, 749, 174);
  c.Rectangle(749, 168, 774, 174);
  c.Rectangle(787, 168, 799, 174);
  c.Rectangle(617, 13, 678, 19);
  c.Rectangle(672, 19, 678, 49);
  c.Pen.Color = clYellow;
  c.Pen.Width = 1;
  Poly(c, {{650, 80}, {630, 80}, {635, 85}, {630, 80}, {625, 85}, {630, 80}, {630, 175}, {635, 170},
           {630, 175}, {625, 170}, {630, 175}, {650, 175}});
  Poly(c, {{630, 30}, {660, 30}, {655, 25}, {660, 30}, {655, 35}});
  Poly(c, {{770, 155}, {810, 155}, {805, 150}, {810, 155}, {805, 160}});

  Text(c, 700, 155, QStringLiteral("S"), 19, true);  // on the liquid
  c.Brush.Color = clBlack;
  Text(c, 610, 115, QStringLiteral("y(t)"), 19, false);
  Text(c, 775, 180, QStringLiteral("R"), 19, false);
  // q, its index lowered, then (t): placed from the measured widths.
  const auto flow = [&c](int x, int y, const char* index) {
    const int sub = Text(c, x, y, QStringLiteral("q"), 19, false);
    Text(c, Text(c, sub, y + 6, QString::fromLatin1(index), 12, false), y, QStringLiteral("(t)"), 19,
         false);
  };
  flow(780, 130, "2");
  flow(620, 35, "1");
  // Every parameter with its unit: S dy/dt = q1 - y/R in metres and seconds.
  // y, its index lowered, then the unit: placed from the measured widths.
  const int afterY = Text(c, 40, 10, SystemPictures::tr("Počáteční výška hladiny y"), 12, true);
  const int afterY0 = Text(c, afterY + 1, 15, QStringLiteral("0"), 12, true);
  Text(c, afterY0 + 3, 10, QStringLiteral("[m]"), 12, true);
  Text(c, 40, 40, SystemPictures::tr("Plocha dna S [m²]"), 12, true);
  Text(c, 40, 75, SystemPictures::tr("Hydraulický odpor R [s/m²]"), 12, true);
  // Short enough that the unit ends before the scroll bar.
  const int afterQ = Text(c, 40, 105, SystemPictures::tr("Přítok kapaliny q"), 12, true);
  const int afterQ1 = Text(c, afterQ + 1, 110, QStringLiteral("1"), 12, true);
  Text(c, afterQ1 + 3, 105, QStringLiteral("[m³/s]"), 12, true);
  Values(c, {p.y0, p.S, p.R, p.q1}, 12);
}

void PaintPot(Canvas& c, const ContinuousParameters& p) {
  c.Pen.Color = clYellow;
  c.Pen.Width = 2;
  c.Brush.Color = clBlack;
  Poly(c, {{75, 300}, {75, 550}, {275, 550}, {275, 300}});
  Poly(c, {{275, 400}, {310, 400}, {310, 460}, {275, 460}});
  Line(c, 15, 400, 25, 400);
  Line(c, 15, 410, 25, 410);
  Poly(c, {{25, 395}, {25, 413}, {35, 405}, {25, 395}, {35, 405}, {45, 405}, {45, 280}, {55, 280}});
  c.Brush.Color = clYellow;
  c.Rectangle(55, 275, 70, 285);
  Poly(c, {{70, 280}, {85, 280}, {85, 525}});
  c.Brush.Color = clBlack;
  c.Ellipse(85, 510, 185, 545);
  Line(c, 95, 517, 95, 280);
  c.Pen.Color = clBlack;  // opens the heater outline where the wires enter
  c.Rectangle(87, 518, 97, 527);
  c.Pen.Color = clYellow;
  Line(c, 95, 280, 85, 280);
  c.Brush.Color = clYellow;
  c.FloodFill(30, 405, clYellow);  // the plug

  Poly(c, {{230, 520}, {230, 300}, {220, 300}, {220, 520}});
  for (int k = 0; k <= 4; ++k) Line(c, 230, 480 - 40 * k, 235, 480 - 40 * k);
  c.Brush.Color = clBlack;
  c.Ellipse(215, 515, 235, 535);
  c.Pen.Color = clBlack;  // opens the bulb into the tube
  c.Rectangle(222, 510, 229, 520);
  PenAndBrush(c, clRed);
  c.Ellipse(217, 517, 233, 533);
  c.Rectangle(222, 480, 229, 520);

  // The schematic at the top right.
  PenAndBrush(c, clAqua);
  c.Rectangle(652, 70, 750, 149);
  c.Pen.Color = clYellow;
  Poly(c, {{650, 50}, {650, 150}, {750, 150}, {750, 50}});
  Poly(c, {{750, 80}, {765, 80}, {765, 110}, {750, 110}});
  Line(c, 620, 80, 625, 80);
  Line(c, 620, 85, 625, 85);
  Poly(c, {{625, 77}, {625, 87}, {630, 82}, {625, 77}, {630, 82}, {640, 82}, {640, 40}, {650, 40}});
  c.Brush.Color = clYellow;
  c.FloodFill(627, 82, clYellow);
  c.Rectangle(650, 38, 660, 43);
  Poly(c, {{660, 40}, {665, 40}, {665, 131}});
  Poly(c, {{665, 40}, {672, 40}, {672, 125}});
  c.Brush.Color = clAqua;
  c.Ellipse(665, 120, 720, 140);
  c.Pen.Color = clAqua;
  c.Rectangle(667, 120, 671, 132);
  c.Pen.Color = clYellow;
  Poly(c, {{725, 90}, {725, 40}, {720, 40}, {720, 90}});
  c.Ellipse(717, 85, 728, 96);
  PenAndBrush(c, clRed);
  c.Ellipse(719, 87, 726, 94);
  c.Rectangle(722, 55, 724, 90);
  c.Pen.Color = clYellow;
  c.Pen.Width = 1;
  c.Brush.Color = clBlack;
  Poly(c, {{610, 70}, {625, 70}, {620, 66}, {625, 70}, {620, 74}});

  // The height every later paint of the pot gives "P(t)": its size must not
  // depend on what was painted before.
  Text(c, 600, 52, QStringLiteral("P(t)"), 15, true);
  // Each subscript stands right of its ϑ, and what follows right of the
  // subscript, from our faces' widths (never left of the places laid out).
  const int afterTheta0 = Text(c, 660, 15, QStringLiteral("J"), 19, true, "Symbol");
  const int afterThetaV = Text(c, 730, 30, QStringLiteral("J"), 19, true, "Symbol");
  const int afterZero = Text(c, std::max(669, afterTheta0), 23, QStringLiteral("0"), 12, true);
  const int afterV = Text(c, std::max(739, afterThetaV), 38, QStringLiteral("v"), 12, true);
  Text(c, std::max(676, afterZero), 15, SystemPictures::tr("=konst"), 19, true);
  Text(c, std::max(746, afterV), 30, QStringLiteral("(t)"), 19, true);
  Text(c, 20, 10, SystemPictures::tr("Hmotnost vody [kg]"), 15, true);
  Text(c, 20, 40, SystemPictures::tr("Počáteční teplota vody [°C]"), 15, true);
  Text(c, 20, 75, SystemPictures::tr("Výkon vařiče [W]"), 15, true);
  // A watt is already a joule per second.
  Text(c, 20, 105, SystemPictures::tr("Koeficient přestupu tepla [W/°C]"), 15, true);
  Values(c, {p.m, p.Theta0, p.P, p.k}, 15);
}

// A ceiling or floor line from (x, y) with a hatch stroke every 10 pixels.
void Hatching(Canvas& c, int x, int y, int width, int dx, int dy) {
  Line(c, x, y, x + width, y);
  for (int k = 0; k <= width / 10; ++k) Line(c, x + 10 * k, y, x + dx + 10 * k, y + dy);
}

void PaintSpring(Canvas& c, int mode, const ContinuousParameters& p) {
  const bool withMass = mode == 4;
  c.Pen.Color = clYellow;
  c.Pen.Width = 2;
  c.Brush.Color = clBlack;
  Hatching(c, 100, 300, 200, 5, -15);
  Poly(c, {{200, 300}, {200, 350}, {220, 355}, {180, 365}, {220, 375}, {180, 385}, {220, 395},
           {180, 405}, {200, 410}, {200, 430}});
  Line(c, 185, 430, 215, 430);
  Hatching(c, 100, 570, 200, -5, 15);
  Line(c, 165, 570, 165, 435);
  Line(c, 235, 435, 235, 570);
  if (withMass) {
    c.Brush.Color = clYellow;
    c.Rectangle(190, 415, 210, 426);
  }
  PenAndBrush(c, clRed);
  c.Ellipse(197, 417, 203, 423);

  // The schematic at the top right.
  c.Pen.Color = clYellow;
  Hatching(c, 650, 50, 100, 5, -10);
  Poly(c, {{700, 50}, {700, 70}, {710, 75}, {690, 80}, {710, 85}, {690, 90}, {710, 95}, {690, 100},
           {700, 105}, {700, 150}, {690, 150}, {710, 150}});
  Line(c, 650, 170, 750, 170);
  Line(c, 685, 170, 685, 140);
  Line(c, 715, 170, 715, 140);
  for (int k = 0; k <= 10; ++k) Line(c, 650 + 10 * k, 170, 645 + 10 * k, 180);
  if (withMass) {
    c.Brush.Color = clYellow;
    c.Rectangle(692, 127, 709, 139);
  }
  c.Pen.Color = clRed;  // filled with the brush of the step before
  c.Ellipse(697, 130, 703, 136);
  c.Pen.Color = clYellow;
  c.Pen.Width = 1;
  c.Pen.Style = TPenStyle::psDot;
  Line(c, 650, 133, 750, 133);
  c.Pen.Style = TPenStyle::psSolid;
  Poly(c, {{745, 118}, {745, 148}, {740, 143}, {745, 148}, {750, 143}});
  Poly(c, {{745, 118}, {740, 123}, {745, 118}, {750, 123}});
  Poly(c, {{655, 108}, {655, 133}, {650, 128}, {655, 133}, {660, 128}});

  c.Brush.Color = clBlack;
  Text(c, 645, 90, QStringLiteral("F(t)"), 19, true);
  Text(c, 720, 80, QStringLiteral("D"), 19, true);
  Text(c, 735, 100, QStringLiteral("y(t)"), 19, true);
  Text(c, 670, 145, QStringLiteral("B"), 19, true);
  Text(c, 20, 10, SystemPictures::tr("Konstanta pružiny D [N/m]"), 15, true);
  Text(c, 20, 40, SystemPictures::tr("Tlumení B [N·s/m]"), 15, true);
  Text(c, 20, 75, SystemPictures::tr("Typ buzení"), 15, true);
  if (withMass) {
    Text(c, 20, 105, SystemPictures::tr("Hmotnost závaží m [kg]"), 15, true);
    Values(c, {p.D2, p.B2}, 15);
    Text(c, 350, 105, Value(p.m2), 15, true);
  } else {
    Values(c, {p.D1, p.B1}, 15);
  }
}

// clang-format on

// The last tick has no next sample (s(421) would read 0, as if the tank ran
// dry or the water froze at once), so it leaves the level as it is.
bool HasNextSample(int p) {
  return p + 1 < kPictureSamples;
}

// The strip between the old and the new top is filled in `rising` colour or
// erased black, and keeps the colour in force when the value stays.
void DrawStrip(Canvas& c, int x1, int x2, int oldRow, int newRow, bool falling, bool rising,
               TColor risingColor) {
  if (falling) PenAndBrush(c, clBlack);
  if (rising) PenAndBrush(c, risingColor);
  c.Rectangle(x1, oldRow, x2, newRow);
}

void TickTank(Canvas& c, int p, const std::int32_t* curve1) {
  const std::int32_t now = curve1[p];
  if (p == 0 && now > 0) {
    PenAndBrush(c, clAqua);
    c.Rectangle(76, 549, 274, TankLevelRow(now));
  }
  if (HasNextSample(p)) {
    // A falling level is erased on every tick, so the drawn level follows
    // the chart to the end of the run.
    const std::int32_t next = curve1[p + 1];
    DrawStrip(c, 76, 274, TankLevelRow(now), TankLevelRow(next), now > next, now < next, clAqua);
  }
  PenAndBrush(c, now > 0.5 ? clAqua : clBlack);
  c.Rectangle(321, 541, 349, 549);
  c.Rectangle(274, 541, 299, 549);
}

void TickThermometer(Canvas& c, int p, const std::int32_t* curve1) {
  const std::int32_t now = curve1[p];
  if (p == 0 && now > 20) {
    PenAndBrush(c, clRed);
    c.Rectangle(221, 480, 229, ColumnRow(now));
  }
  if (!HasNextSample(p)) return;
  // The heated water never cools between two samples; a fall would be
  // erased only before tick 400, as the column always did.
  const std::int32_t next = curve1[p + 1];
  DrawStrip(c, 221, 229, ColumnRow(now), ColumnRow(next), now > next && p < 400, now < next, clRed);
}

void TickSpring(Canvas& c, int mode, float y) {
  const SpringShape s = SpringShapeFor(mode, y);
  PenAndBrush(c, clBlack);
  c.Rectangle(179, 350, 221, mode == 3 ? 525 : 540);
  c.Pen.Color = clYellow;
  c.Pen.Width = 2;
  c.Polyline(s.coil.data(), static_cast<int>(s.coil.size()));
  Line(c, 185, s.endRow, 215, s.endRow);
  if (mode == 4) {
    c.Brush.Color = clYellow;
    c.Rectangle(190, s.massTop, 210, s.massBottom);
  }
  PenAndBrush(c, clRed);
  c.Ellipse(197, s.markerTop, 203, s.markerBottom);
}

}  // namespace

int TankLevelRow(std::int32_t sample) {
  return ClampRow(549 - 2 * std::int64_t{sample});
}

int ColumnRow(std::int32_t sample) {
  return ClampRow(480 - 2 * (std::int64_t{sample} - 20));
}

SpringShape SpringShapeFor(int mode, float y) {
  // Mode 3 stretches the coil more than mode 4, whose mass hangs below it.
  const double a = mode == 3 ? 0.6 : 0.5;
  const double b = mode == 3 ? 3.6 : 2.0;
  // A displacement that is not a number draws the spring at rest.
  const double yd = std::isfinite(y) ? static_cast<double>(y) : 0.0;
  SpringShape s;
  s.coil[0] = {200, 350};
  for (int j = 0; j <= 5; ++j)
    s.coil[1 + j] = {j % 2 == 0 ? 220 : 180, TruncRow(a * yd + 355 + 10 * j + j * b * yd)};
  // Everything below the coil moves with its end.
  auto below = [&](double row) { return TruncRow(2 * a * yd + row + 5 * b * yd); };
  s.coil[7] = {200, below(410)};
  s.coil[8] = {200, below(430)};
  s.endRow = below(430);
  s.massTop = below(415);
  s.massBottom = below(426);
  s.markerTop = below(417);
  s.markerBottom = below(423);
  return s;
}

void PaintSystemPicture(Canvas& c, int mode, const ContinuousParameters& p, int clientWidth,
                        int clientHeight) {
  PenAndBrush(c, clBlack);
  // The pen the last paint left is 2 wide; the ground's outline is the first
  // paint's, 1 wide, or a zoomed window's edge would change from paint to paint.
  c.Pen.Width = 1;
  c.Rectangle(0, 0, clientWidth - 1, clientHeight - 1);
  c.Pen.Width = 2;
  c.Pen.Color = clYellow;
  c.Brush.Color = clBlack;
  switch (mode) {
    case 1:
      PaintTank(c, p);
      break;
    case 2:
      PaintPot(c, p);
      break;
    case 3:
    case 4:
      PaintSpring(c, mode, p);
      break;
    default:
      break;
  }
}

void DrawStartPicture(Canvas& c, const ContinuousParameters& p) {
  if (!(p.q1 > 0)) return;
  PenAndBrush(c, clAqua);
  c.Rectangle(31, 256, 94, 264);
  c.Rectangle(86, 264, 94, 299);
}

void DrawTickPicture(Canvas& c, int mode, int tick, const std::int32_t* curve1,
                     const float* response) {
  if (tick < 0 || tick >= kPictureSamples) return;
  switch (mode) {
    case 1:
      if (curve1) TickTank(c, tick, curve1);
      break;
    case 2:
      if (curve1) TickThermometer(c, tick, curve1);
      break;
    case 3:
    case 4:
      if (response) TickSpring(c, mode, response[tick]);
      break;
    default:
      break;
  }
}

void DrawRunPicture(Canvas& c, int mode, const ContinuousParameters& p, int ticksDone,
                    const std::int32_t* picture, const float* response) {
  if (mode == 1) DrawStartPicture(c, p);
  const int ticks = std::clamp(ticksDone, 0, kPictureSamples);
  for (int tick = 0; tick < ticks; ++tick) DrawTickPicture(c, mode, tick, picture, response);
}

}  // namespace orvel
