// Draws the main window's background picture and writes it as a baseline JPEG.
// Usage: orvel_make_background OUT.jpg
// Everything in it is drawn here: the emblem, the title, the faint chart and
// the lines of program text that fade into the black field.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

void DrawEmblem(QPainter& p) {
  // Four squares, the top-left one red: the picture's mark.
  const int x0 = 36, y0 = 42, side = 30, gap = 6;
  const QColor colours[4] = {QColor(200, 24, 36), QColor(150, 150, 150), QColor(118, 118, 118),
                             QColor(170, 170, 170)};
  for (int i = 0; i < 4; ++i) {
    const int x = x0 + (i % 2) * (side + gap);
    const int y = y0 + (i / 2) * (side + gap);
    p.fillRect(x, y, side, side, colours[i]);
  }
  QFont f("DejaVu Sans");
  f.setPixelSize(15);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  p.setFont(f);
  p.setPen(QColor(150, 150, 150));
  p.drawText(QPoint(x0 + 2 * side + gap + 16, y0 + 24), QStringLiteral("VIRTUÁLNÍ LABORATOŘ"));
  p.setPen(QColor(110, 110, 110));
  p.drawText(QPoint(x0 + 2 * side + gap + 16, y0 + 58), QStringLiteral("signály a systémy"));
}

void DrawTitle(QPainter& p) {
  QFont f("DejaVu Sans");
  f.setPixelSize(168);
  f.setBold(true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 14);
  p.setFont(f);
  const QRect box(260, 210, 860, 220);
  p.setPen(Qt::white);
  p.drawText(box, Qt::AlignCenter, QStringLiteral("ORVEL"));

  // A thin red rule under the title, as on the emblem.
  p.fillRect(QRect(390, 440, 600, 4), QColor(200, 24, 36));
  QFont s("DejaVu Sans");
  s.setPixelSize(26);
  s.setLetterSpacing(QFont::AbsoluteSpacing, 3);
  p.setFont(s);
  p.setPen(QColor(205, 205, 205));
  p.drawText(QRect(260, 460, 860, 44), Qt::AlignCenter,
             QStringLiteral("Virtuální laboratoř signálů a systémů"));
}

// The faded lower-left corner: a step response, a sampled sine with stems and
// a few lines of program text, all on a layer that is faded out afterwards.
QImage FadedCorner() {
  QImage layer(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  QPainter p(&layer);
  p.setRenderHint(QPainter::Antialiasing);

  // Axes and grid of a chart.
  const QRect plot(70, 560, 560, 300);
  p.setPen(QPen(QColor(60, 90, 120), 1, Qt::DotLine));
  for (int i = 1; i < 6; ++i) {
    const int y = plot.top() + i * plot.height() / 6;
    p.drawLine(plot.left(), y, plot.right(), y);
  }
  p.setPen(QPen(QColor(110, 140, 170), 2));
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
  p.drawLine(plot.bottomLeft(), plot.topLeft());

  // First-order step response 1 - exp(-t/T).
  QPainterPath response;
  for (int x = 0; x <= plot.width(); ++x) {
    const double t = x / 95.0;
    const double y = 1.0 - std::exp(-t);
    const QPointF pt(plot.left() + x, plot.bottom() - y * plot.height() * 0.85);
    x == 0 ? response.moveTo(pt) : response.lineTo(pt);
  }
  p.setPen(QPen(QColor(220, 60, 60), 3));
  p.drawPath(response);

  // A sampled, damped sine drawn as stems.
  p.setPen(QPen(QColor(70, 170, 220), 2));
  for (int k = 0; k < 28; ++k) {
    const double v = std::sin(k * 0.45) * std::exp(-k * 0.05);
    const int x = plot.left() + 12 + k * 20;
    const int y0 = plot.top() + plot.height() / 2;
    const int y = y0 - static_cast<int>(v * plot.height() * 0.3);
    p.drawLine(x, y0, x, y);
    p.drawEllipse(QPointF(x, y), 3.0, 3.0);
  }

  // Lines of program text over the chart.
  QFont mono("DejaVu Sans Mono");
  mono.setPixelSize(17);
  p.setFont(mono);
  const QStringList code = {
      "// odezva systému 1. řádu na jednotkový skok",
      "for (int k = 0; k < 421; ++k) {",
      "    const double t = k * dt;",
      "    y[k] = K * (1.0 - std::exp(-t / T));",
      "}",
      "// diskrétní Fourierova transformace",
      "for (int m = 0; m < N; ++m) {",
      "    std::complex<double> X = 0.0;",
      "    for (int k = 0; k < N; ++k)",
      "        X += f[k] * std::polar(1.0, -2.0 * pi * m * k / N);",
      "    spektrum[m] = std::abs(X);",
      "}",
      "",
      "y(k+1) = a * y(k) + u(k);      // diferenční rovnice",
      "G(z) = N(z) / D(z) = g0 + g1 z^-1 + g2 z^-2 + ...",
  };
  p.setPen(QColor(120, 200, 140));
  int y = 560;
  for (const QString& line : code) {
    p.drawText(QPoint(40, y), line);
    y += 24;
  }
  p.end();

  // Fade: strongest at the bottom-left corner, gone towards the centre.
  QImage mask(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  QPainter m(&mask);
  QRadialGradient fade(QPointF(0, kHeight), 900);
  fade.setColorAt(0.0, QColor(0, 0, 0, 150));
  fade.setColorAt(0.45, QColor(0, 0, 0, 90));
  fade.setColorAt(1.0, QColor(0, 0, 0, 0));
  m.fillRect(mask.rect(), fade);
  m.end();

  QPainter f(&layer);
  f.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  f.drawImage(0, 0, mask);
  f.end();
  return layer;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: orvel_make_background OUT.jpg\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawImage(0, 0, FadedCorner());
    DrawEmblem(p);
    DrawTitle(p);
  }
  QImageWriter writer(QString::fromLocal8Bit(argv[1]), "jpeg");
  writer.setQuality(88);
  writer.setProgressiveScanWrite(false);
  writer.setOptimizedWrite(false);
  if (!writer.write(image)) {
    std::fprintf(stderr, "orvel_make_background: %s\n", qPrintable(writer.errorString()));
    return 1;
  }
  return 0;
}
