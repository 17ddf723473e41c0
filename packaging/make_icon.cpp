// Draws the program's icon: writes it as SVG and as PNGs of the given sizes,
// both from the one description below, so the two always agree.
// Usage: orvel_make_icon OUTDIR NAME SIZE...  (writes NAME.svg, NAME-SIZE.png)
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

// Both outputs take their scale from this: the SVG as its viewBox, a PNG by size / kSide, which is
// 0.25 for 64 pixels.
constexpr double kSide = 256;  // the drawing's own units

// x and y are the top left corner; radius rounds the corners.
struct Square {
  double x, y, side, radius;
  const char* colour;
};

// A dark tile, the four squares of the program's emblem (one red), and a
// white sine period across them: signals over the laboratory's mark.
constexpr Square kTile{8, 8, 240, 44, "#1d2026"};
// The squares span 40 to 122 and 134 to 216, which leaves a gap of 12 between them and a margin of
// 40 on every side of the 256 units.
constexpr Square kSquares[] = {
    {40, 40, 82, 10, "#c81824"},
    {134, 40, 82, 10, "#969696"},
    {40, 134, 82, 10, "#767676"},
    {134, 134, 82, 10, "#aaaaaa"},
};
// One period of a sine as two cubic arcs: start, then (c1, c2, end) twice.
constexpr double kWave[] = {24, 128, 62, 30, 92, 30, 128, 128, 164, 226, 194, 226, 232, 128};
constexpr double kWaveWidth = 16;
constexpr const char* kWaveColour = "#ffffff";
// 14 wider than the wave, so 7 units show on each side of it.
constexpr double kWaveShadowWidth = 30;
// The tile's own colour, so the edge is seen only where the wave crosses a square.
constexpr const char* kWaveShadowColour = "#1d2026";

// arg() fills the lowest marker left, so the calls must follow the numbering; %3 stands twice and
// one call sets both width and height.
QString SvgRect(const Square& s) {
  return QStringLiteral(
             "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" rx=\"%4\" fill=\"%5\"/>\n")
      .arg(s.x)
      .arg(s.y)
      .arg(s.side)
      .arg(s.radius)
      .arg(QString::fromLatin1(s.colour));
}

// The 14 numbers of kWave fill %1 to %14 in order, then come colour and width. A point added to
// the wave needs new markers here and a new cubicTo in PaintWave.
QString SvgWave(double width, const char* colour) {
  const double* w = kWave;
  return QStringLiteral(
             "  <path d=\"M%1 %2 C%3 %4 %5 %6 %7 %8 C%9 %10 %11 %12 %13 %14\" fill=\"none\" "
             "stroke=\"%15\" stroke-width=\"%16\" stroke-linecap=\"round\"/>\n")
      .arg(w[0])
      .arg(w[1])
      .arg(w[2])
      .arg(w[3])
      .arg(w[4])
      .arg(w[5])
      .arg(w[6])
      .arg(w[7])
      .arg(w[8])
      .arg(w[9])
      .arg(w[10])
      .arg(w[11])
      .arg(w[12])
      .arg(w[13])
      .arg(QString::fromLatin1(colour))
      .arg(width);
}

QString Svg() {
  QString svg = QStringLiteral(
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                    "viewBox=\"0 0 %1 %1\">\n")
                    .arg(kSide);
  // Later elements cover earlier ones: tile, squares, dark edge, white wave. Png must keep the
  // same order for the two to agree.
  svg += SvgRect(kTile);
  for (const Square& s : kSquares) svg += SvgRect(s);
  svg += SvgWave(kWaveShadowWidth, kWaveShadowColour);
  svg += SvgWave(kWaveWidth, kWaveColour);
  svg += QStringLiteral("</svg>\n");
  return svg;
}

void PaintRect(QPainter& p, const Square& s) {
  // A pen would add an outline around the shape, which the SVG rectangles do not have.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(QString::fromLatin1(s.colour)));
  p.drawRoundedRect(QRectF(s.x, s.y, s.side, s.side), s.radius, s.radius);
}

void PaintWave(QPainter& p, double width, const char* colour) {
  const double* w = kWave;
  QPainterPath path(QPointF(w[0], w[1]));
  path.cubicTo(w[2], w[3], w[4], w[5], w[6], w[7]);
  // This arc is the first one turned half round about (128, 128): 92, 30 becomes 164, 226. The
  // curve therefore passes the middle without a kink.
  path.cubicTo(w[8], w[9], w[10], w[11], w[12], w[13]);
  // PaintRect leaves its brush set, and with it the path would be filled as an area.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(QString::fromLatin1(colour)), width, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
}

QImage Png(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, and the area outside the rounded tile is never painted.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / kSide, size / kSide);
  PaintRect(p, kTile);
  for (const Square& s : kSquares) PaintRect(p, s);
  PaintWave(p, kWaveShadowWidth, kWaveShadowColour);
  PaintWave(p, kWaveWidth, kWaveColour);
  // Ends the painting before the image is handed back, as a QImage must not be left with an active
  // painter.
  p.end();
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  // Sizes are optional: with only OUTDIR and NAME the SVG alone is written. Wrong usage returns 2,
  // a failed write 1.
  if (argc < 3) {
    std::fprintf(stderr, "usage: orvel_make_icon OUTDIR NAME SIZE...\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  QFile svg(dir + QLatin1Char('/') + name + QStringLiteral(".svg"));
  if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(Svg().toUtf8()) < 0) {
    std::fprintf(stderr, "orvel_make_icon: cannot write %s\n", qPrintable(svg.fileName()));
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const QString path = QStringLiteral("%1/%2-%3.png").arg(dir, name).arg(size);
    // atoi gives 0 for a word such as "abc", which stops here before an image is made. Files
    // written earlier in the loop stay.
    if (size <= 0 || !Png(size).save(path, "PNG")) {
      std::fprintf(stderr, "orvel_make_icon: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
