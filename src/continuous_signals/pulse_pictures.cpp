#include "pulse_pictures.h"

#include <QMouseEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "numeric.h"

namespace orvel {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr TColor kMarkColor = clGreen;
constexpr int kCurvePoints = 201;

// One half of a picture. The horizontal coordinate u runs from -1 to 1, the
// value v from yLow to 1.
struct Panel {
  int left, right, top, bottom;
  double yLow;
  int X(double u) const { return left + Trunc((u + 1) * 0.5 * (right - left)); }
  int Y(double v) const { return bottom - Trunc((v - yLow) / (1 - yLow) * (bottom - top)); }
};

Panel LeftPanel(int width, int height, double yLow) {
  return {14, width / 2 - 14, 30, height - 26, yLow};
}
Panel RightPanel(int width, int height, double yLow) {
  return {width / 2 + 14, width - 16, 30, height - 26, yLow};
}

double Sinc(double x) { return x == 0 ? 1.0 : std::sin(x) / x; }

// A picture is drawn twice over: first its labels, then its lines, so that
// no label's opaque box covers a line (a line may cross a label instead).
enum class Pass { Labels, Lines };
Pass gPass = Pass::Lines;

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
  if (gPass != Pass::Lines) return;
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

void Polyline(Canvas& c, const QPoint* points, int count) {
  if (gPass == Pass::Lines) c.Polyline(points, count);
}

// A label in the sans face; letters in braces are written in the Symbol face
// (Greek), and the character after "_" is a subscript. Each run of one face
// and size is one text, a pixel apart from the next, so that no run's box
// covers a slanting neighbour's glyph.
void Label(Canvas& c, int x, int y, const char* text, TColor color) {
  if (gPass != Pass::Labels) return;
  c.Font.Color = color;
  c.Font.Bold = false;
  c.Brush.Color = kPictureGrey;
  const QString s = QString::fromUtf8(text);
  QString run;
  bool runGreek = false, runSub = false;
  auto flush = [&] {
    if (run.isEmpty()) return;
    c.Font.Name = runGreek ? QStringLiteral("Symbol") : QStringLiteral("MS Sans Serif");
    c.Font.Height = runSub ? -9 : -12;
    c.TextOut(x, runSub ? y + 5 : y, run);
    x = c.PenPos().x() + 1;
    run.clear();
  };
  bool greek = false;
  bool sub = false;
  for (const QChar ch : s) {
    if (ch == u'{' || ch == u'}') {
      greek = ch == u'{';
      continue;
    }
    if (ch == u'_') {
      sub = true;
      continue;
    }
    if (greek != runGreek || sub != runSub) flush();
    runGreek = greek;
    runSub = sub;
    run += ch;
    if (sub) {
      flush();
      sub = false;
    }
  }
  flush();
  c.Font.Name = QStringLiteral("MS Sans Serif");
  c.Font.Height = -12;
}

int LabelWidth(Canvas& c, const char* text) {
  // Measured as drawn: every letter at the main size is close enough to centre a label.
  c.Font.Name = QStringLiteral("MS Sans Serif");
  c.Font.Height = -12;
  QString plain = QString::fromUtf8(text);
  plain.remove(u'{').remove(u'}').remove(u'_');
  return c.TextWidth(plain);
}

void CentredLabel(Canvas& c, int x, int y, const char* text, TColor color) {
  Label(c, x - LabelWidth(c, text) / 2, y, text, color);
}

// Axes with arrow heads and their names.
void Axes(Canvas& c, const Panel& p, const char* xName, const char* yName) {
  c.Pen = TPen{clBlack, 1, TPenStyle::psSolid};
  const int y0 = p.Y(0);
  const int x0 = p.X(0);
  Line(c, p.left - 6, y0, p.right + 8, y0);
  Line(c, p.right + 8, y0, p.right + 2, y0 - 4);
  Line(c, p.right + 8, y0, p.right + 2, y0 + 4);
  Line(c, x0, p.bottom + 6, x0, p.top - 12);
  Line(c, x0, p.top - 12, x0 - 4, p.top - 6);
  Line(c, x0, p.top - 12, x0 + 4, p.top - 6);
  Label(c, p.right - 6, y0 + 6, xName, clBlack);
  Label(c, x0 + 7, p.top - 22, yName, clBlack);
}

template <class F>
void Curve(Canvas& c, const Panel& p, F f) {
  std::array<QPoint, kCurvePoints> points;
  for (int i = 0; i < kCurvePoints; ++i) {
    const double u = -1 + 2.0 * i / (kCurvePoints - 1);
    points[i] = QPoint(p.X(u), p.Y(f(u)));
  }
  c.Pen = TPen{clRed, 2, TPenStyle::psSolid};
  Polyline(c, points.data(), kCurvePoints);
}

// A rectangle of height h from -w to w, with vertical edges.
void Box(Canvas& c, const Panel& p, double w, double h) {
  const QPoint points[] = {{p.X(-1), p.Y(0)},  {p.X(-w), p.Y(0)}, {p.X(-w), p.Y(h)},
                           {p.X(w), p.Y(h)},   {p.X(w), p.Y(0)},  {p.X(1), p.Y(0)}};
  c.Pen = TPen{clRed, 2, TPenStyle::psSolid};
  Polyline(c, points, 6);
}

enum class Place { Above, Below, Right };

// A green dimension line from u1 to u2 at row y, with end ticks and a label
// above or below its middle or, near the picture's bottom, beyond its right end.
void Dimension(Canvas& c, const Panel& p, double u1, double u2, int y, const char* text,
               Place place) {
  c.Pen = TPen{kMarkColor, 1, TPenStyle::psSolid};
  const int x1 = p.X(u1), x2 = p.X(u2);
  Line(c, x1, y, x2 + 1, y);
  Line(c, x1, y - 4, x1, y + 5);
  Line(c, x2, y - 4, x2, y + 5);
  switch (place) {
    case Place::Above: CentredLabel(c, (x1 + x2) / 2, y - 17, text, kMarkColor); break;
    case Place::Below: CentredLabel(c, (x1 + x2) / 2, y + 6, text, kMarkColor); break;
    case Place::Right: Label(c, x2 + 5, y - 7, text, kMarkColor); break;
  }
}

// A green dashed level line at value v from u1 left to u2, labelled beyond its left end.
void Level(Canvas& c, const Panel& p, double u1, double u2, double v, const char* text) {
  c.Pen = TPen{kMarkColor, 1, TPenStyle::psDash};
  Line(c, p.X(u1), p.Y(v), p.X(u2), p.Y(v));
  Label(c, p.X(u2) - LabelWidth(c, text) - 4, p.Y(v) - 8, text, kMarkColor);
}

// A green tick across the horizontal axis at u, labelled below it, under
// the curve's lowest dip `low` (a value below 0) when it has one.
void AxisMark(Canvas& c, const Panel& p, double u, const char* text, double low = 0) {
  c.Pen = TPen{kMarkColor, 2, TPenStyle::psSolid};
  Line(c, p.X(u), p.Y(0) - 5, p.X(u), p.Y(0) + 6);
  CentredLabel(c, p.X(u), std::max(p.Y(0) + 7, p.Y(low) + 2), text, kMarkColor);
}

void RectangularPulse(Canvas& c, int w, int h) {
  const Panel t = LeftPanel(w, h, 0);
  Axes(c, t, "t", "f(t)");
  Box(c, t, 0.4, 0.8);
  Level(c, t, -0.4, -0.6, 0.8, "U");
  Dimension(c, t, -0.4, 0.4, t.Y(0) + 12, "{t}", Place::Right);

  const Panel s = RightPanel(w, h, -0.3);
  Axes(c, s, "{w}", "F(j{w})");
  Curve(c, s, [](double u) { return 0.85 * Sinc(u * 3.5 * kPi); });
  Level(c, s, 0, -0.3, 0.85, "U{t}");
  // The sinc's side lobes dip to about -0.22 of its peak.
  AxisMark(c, s, 1 / 3.5, "2{p}/{t}", -0.2);
  AxisMark(c, s, -1 / 3.5, "-2{p}/{t}", -0.2);
}

void RectangularSpectrum(Canvas& c, int w, int h) {
  const Panel t = LeftPanel(w, h, -0.3);
  Axes(c, t, "t", "f(t)");
  Curve(c, t, [](double u) { return 0.85 * Sinc(u * 3.5 * kPi); });
  Level(c, t, 0, -0.3, 0.85, "{w}_m/2{p}");
  AxisMark(c, t, 1 / 3.5, "2{p}/{w}_m", -0.2);

  const Panel s = RightPanel(w, h, -0.3);
  Axes(c, s, "{w}", "F(j{w})");
  Box(c, s, 0.45, 0.75);
  Level(c, s, -0.45, -0.65, 0.75, "1");
  Dimension(c, s, -0.45, 0.45, s.Y(0) + 12, "{w}_m", Place::Right);
}

void HfPulse(Canvas& c, int w, int h) {
  constexpr double kHalf = 0.55;
  const Panel t = LeftPanel(w, h, -1);
  Axes(c, t, "t", "f(t)");
  Curve(c, t, [](double u) { return std::abs(u) < kHalf ? 0.8 * std::cos(22 * u) : 0.0; });
  Level(c, t, -kHalf, -0.75, 0.8, "U");
  c.Pen = TPen{kMarkColor, 1, TPenStyle::psDash};
  Line(c, t.X(-kHalf), t.Y(-0.95), t.X(-kHalf), t.Y(0.95));
  Line(c, t.X(kHalf), t.Y(-0.95), t.X(kHalf), t.Y(0.95));
  Dimension(c, t, -kHalf, kHalf, t.Y(-0.95), "{t}", Place::Below);

  const Panel s = RightPanel(w, h, -0.3);
  Axes(c, s, "{w}", "F(j{w})");
  Curve(c, s, [](double u) { return 0.8 * (Sinc((u - 0.55) * 14) + Sinc((u + 0.55) * 14)); });
  AxisMark(c, s, 0.55, "{w}_0");
  AxisMark(c, s, -0.55, "-{w}_0");
  Level(c, s, 0.55, 0.2, 0.8, "U{t}/2");
}

void GaussPulse(Canvas& c, int w, int h) {
  const Panel t = LeftPanel(w, h, 0);
  Axes(c, t, "t", "f(t)");
  Curve(c, t, [](double u) { return 0.85 * std::exp(-u * u / (2 * 0.06)); });
  Level(c, t, 0, -0.4, 0.85, "U");
  // a: from the centre to where the pulse has fallen to e^(-1/2) of its peak.
  Dimension(c, t, 0, 0.245, t.Y(0.85 * std::exp(-0.5)), "a", Place::Above);

  const Panel s = RightPanel(w, h, 0);
  Axes(c, s, "{w}", "F(j{w})");
  Curve(c, s, [](double u) { return 0.85 * std::exp(-u * u / (2 * 0.12)); });
  Level(c, s, 0, -0.5, 0.85, "Ua√2{p}");
  Dimension(c, s, 0, 0.35, s.Y(0.85 * std::exp(-0.5)), "1/a", Place::Above);
}

}  // namespace

void DrawPulsePicture(Canvas& c, int pulse, int width, int height) {
  c.Brush.Color = kPictureGrey;
  c.Pen = TPen{kPictureGrey, 1, TPenStyle::psSolid};
  c.Rectangle(0, 0, width, height);
  for (const Pass pass : {Pass::Labels, Pass::Lines}) {
    gPass = pass;
    switch (pulse) {
      case 1: RectangularPulse(c, width, height); break;
      case 2: RectangularSpectrum(c, width, height); break;
      case 3: HfPulse(c, width, height); break;
      case 4: GaussPulse(c, width, height); break;
      default: break;
    }
  }
  // A thin frame keeps the two halves one picture on the black window.
  c.Brush.Color = kPictureGrey;
  c.Pen = TPen{clGray, 1, TPenStyle::psSolid};
  Line(c, width / 2, 8, width / 2, height - 8);
}

PulsePicture::PulsePicture(int pulse, QWidget* parent) : Surface(parent), pulse_(pulse) {
  Color = kPictureGrey;
  OnPaint = [this] { DrawPulsePicture(*GetCanvas(), pulse_, width(), height()); };
}

void PulsePicture::mouseDoubleClickEvent(QMouseEvent* e) {
  Surface::mouseDoubleClickEvent(e);
  if (e->button() == Qt::LeftButton && OnDblClick) OnDblClick();
}

}  // namespace orvel
