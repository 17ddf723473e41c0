#include "fourier_pictures.h"

#include "surface_accessible.h"

#include <QMouseEvent>

#include "view_palette.h"
#include "view_scale.h"
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "colors.h"
#include "fonts.h"

namespace orvel {
namespace {

QColor Qc(TColor c) {
  return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// One period of each waveform, t in [0, 1), in units of its peak.
double Shape(int selection, double t) {
  const double u = t - std::floor(t);
  switch (selection) {
    case 1:  // rises through the period, falls at its end
      return u;
    case 2:
      return std::abs(std::sin(std::numbers::pi * u));
    case 3: {  // ramps over a tenth of the half period
      const double h = u < 0.5 ? u : u - 0.5;
      const double v = std::min({1.0, h / 0.08, (0.5 - h) / 0.08});
      return u < 0.5 ? v : -v;
    }
    case 4:
      if (u < 0.25) return 4 * u;
      if (u < 0.75) return 2 - 4 * u;
      return 4 * u - 4;
    case 5:
      return u < 0.5 ? 1.0 : -1.0;
    default:  // the middle third of each half period
      if (u > 1.0 / 6 && u < 2.0 / 6) return 1.0;
      if (u > 4.0 / 6 && u < 5.0 / 6) return -1.0;
      return 0.0;
  }
}

void Arrow(QPainter& p, QPointF tip, QPointF dir) {
  const QPointF side(-dir.y(), dir.x());
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(tip - 7 * dir + 3.5 * side);
  head.lineTo(tip - 7 * dir - 3.5 * side);
  head.closeSubpath();
  p.fillPath(head, Qt::black);
}

}  // namespace

QImage DrawFourierPicture(int selection, qreal devicePixelRatio) {
  const int w = 215;
  const int h = selection <= 2 ? 132 : 172;
  QImage image((QSizeF(w, h) * devicePixelRatio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  // The palette's colours: the curve stands out from the grey as a chart's does.
  const ViewPalette& palette = ViewPalette::Instance();
  const TColor ground = palette.Shown(clSilver, ColourUse::Fill, SurfaceKind::Chart, clSilver);
  const TColor curveColour =
      Legible(palette.Shown(clRed, ColourUse::Line, SurfaceKind::Chart, clSilver), ground, kLineContrast);
  image.fill(Qc(ground));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  // Sawtooth and arches never go negative: their x axis sits low.
  const bool positive = selection <= 2;
  const int left = 16;
  const int right = w - 12;
  const int top = 16;
  const int bottom = h - 8;
  const double axisY = positive ? bottom - 14 : (top + bottom) / 2.0;
  const double amplitude = positive ? axisY - top - 12 : axisY - top - 10;

  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(QPointF(left, bottom), QPointF(left, top));
  p.drawLine(QPointF(left - 4, axisY), QPointF(right, axisY));
  Arrow(p, QPointF(left, top - 2), QPointF(0, -1));
  Arrow(p, QPointF(right + 2, axisY), QPointF(1, 0));

  TFont label;
  label.Height = -12;
  label.Bold = true;
  p.setFont(ToQFont(label));
  p.drawText(QPointF(left + 6, top + 4), QStringLiteral("y"));
  p.drawText(QPointF(right - 4, axisY + 16), QStringLiteral("x"));

  // Three periods from the y axis to just before the arrow.
  const double x0 = left + 1;
  const double span = right - 10 - x0;
  // One point per column: a jump becomes an upright edge between two columns.
  QPainterPath curve;
  for (int px = 0; px <= span; ++px) {
    const QPointF point(x0 + px, axisY - amplitude * Shape(selection, 3.0 * px / span));
    if (px == 0)
      curve.moveTo(point);
    else
      curve.lineTo(point);
  }
  p.setPen(QPen(Qc(curveColour), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.drawPath(curve);
  return image;
}

FourierPicture::FourierPicture(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
  setToolTip(tr("Dvojklikem zvolíte tento průběh"));
  connect(&ViewPalette::Instance(), &ViewPalette::Changed, this, qOverload<>(&QWidget::update));
}

void FourierPicture::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) setToolTip(tr("Dvojklikem zvolíte tento průběh"));
}

void FourierPicture::SetPicture(std::function<QImage(qreal)> draw) {
  draw_ = std::move(draw);
  picture_ = QImage();
  shown_ = QImage();
  update();
}

const QImage& FourierPicture::Picture() const {
  if (picture_.isNull() && draw_) picture_ = draw_(1.0);
  return picture_;
}

void FourierPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Beyond the picture the control shows the window's black.
  p.fillRect(rect(), Qt::black);
  // Drawn at the final size, never an enlarged bitmap.
  const qreal scale = ScaleOf(this);
  const qreal dpr = devicePixelRatioF() * scale;
  const int palette = static_cast<int>(ViewPalette::Instance().Chosen());
  if (draw_ && (shown_.isNull() || !qFuzzyCompare(shown_.devicePixelRatio(), dpr) || palette_ != palette)) {
    shown_ = draw_(dpr);
    palette_ = palette;
    picture_ = QImage();
  }
  p.scale(scale, scale);
  p.drawImage(QPointF(0, 0), shown_.isNull() ? Picture() : shown_);
  PaintFocusMark(p, this);
}

void FourierPicture::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && OnDblClick) {
    OnDblClick();
    return;
  }
  QWidget::mouseDoubleClickEvent(e);
}

}  // namespace orvel
