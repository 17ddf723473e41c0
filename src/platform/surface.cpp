#include "surface.h"

#include "surface_accessible.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "view_scale.h"

namespace orvel {

Surface::Surface(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  canvas_.SetTextLog(&texts_);
  InstallPlatformAccessibility();
  EnsureImage();
  // Another palette: painted again from the owner's state.
  connect(&ViewPalette::Instance(), &ViewPalette::Changed, this, [this] {
    if (isVisible())
      Repaint();
    else
      Invalidate();
  });
}

QSize Surface::size() const {
  if (isWindow()) return (QSizeF(QWidget::size()) / ScaleOf(this)).toSize();
  return DesignGeometry(this).size();
}

void Surface::resize(const QSize& s) { setGeometry(QRect(DesignGeometry(this).topLeft(), s)); }

void Surface::setGeometry(const QRect& r) {
  if (isWindow())
    QWidget::setGeometry(r);
  else
    SetDesignGeometry(this, r);
}

void Surface::move(int x, int y) { setGeometry(QRect(QPoint(x, y), size())); }

void Surface::EnsureImage() {
  // The picture covers the widget's device pixels; its ratio carries the
  // view scale too, so the owner's drawing stays in design pixels.
  const qreal screenDpr = devicePixelRatioF();
  const qreal dpr = screenDpr * ScaleOf(this);
  const QSize logical = QWidget::size().expandedTo(QSize(1, 1));
  const QSize device = (QSizeF(logical) * screenDpr).toSize();
  if (!image_.isNull() && image_.size() == device && qFuzzyCompare(image_.devicePixelRatio(), dpr))
    return;
  canvas_.Flush();
  QImage next(device, QImage::Format_RGB32);
  next.setDevicePixelRatio(dpr);
  // A surface that paints over its old picture (Erase false) starts from the
  // owner's colour, not from black.
  FillWithColor(next);
  image_ = std::move(next);
  canvas_.SetTarget(&image_);
  texts_.Clear();
  pending_ = true;
}

void Surface::FillWithColor(QImage& image) {
  canvas_.SetColourContext(Kind, Color);
  const TColor shown = canvas_.Shown(Color, ColourUse::Fill);
  image.fill(QColor((shown >> 16) & 0xFF, (shown >> 8) & 0xFF, shown & 0xFF));
}

void Surface::ReleaseImage() {
  // Detach the canvas before the image it points to goes away.
  canvas_.SetTarget(nullptr);
  image_ = QImage();
  pending_ = true;
}

const QImage& Surface::Image() {
  if (image_.isNull()) EnsureImage();
  canvas_.Flush();
  return image_;
}

void Surface::Paint() {
  if (OnPaint) OnPaint();
}

void Surface::PaintNow() {
  if (painting_) return;  // a handler that repaints its own surface
  painting_ = true;
  pending_ = false;
  EnsureImage();
  canvas_.SetColourContext(Kind, Color);
  if (Erase) {
    // Left to the canvas: most paints begin with a box over nearly all of it.
    const TColor shown = canvas_.Shown(Color, ColourUse::Fill);
    canvas_.FillBeforeDrawing(
        QColor((shown >> 16) & 0xFF, (shown >> 8) & 0xFF, shown & 0xFF).rgba());
    texts_.Clear();
  }
  ++paints_;
  try {
    Paint();
  } catch (...) {
    painting_ = false;
    canvas_.Flush();
    update();
    throw;
  }
  painting_ = false;
  canvas_.Flush();
  update();
  NoteChanged();
}

void Surface::NoteChanged() {
  shownTexts_ = texts_.Version();
  ++changes_;
  NoteSurfaceChanged(this);
  if (OnChanged) OnChanged();
}

void Surface::Repaint() {
  if (!isVisible()) {
    Invalidate();
    return;
  }
  PaintNow();
}

void Surface::Invalidate() {
  pending_ = true;
  update();
}

void Surface::paintEvent(QPaintEvent* e) {
  EnsureImage();
  if (pending_) PaintNow();
  // A handler wrote texts outside the paint.
  if (texts_.Version() != shownTexts_) NoteChanged();
  canvas_.Flush();
  QPainter p(this);
  const qreal screenDpr = devicePixelRatioF();
  // Piece by piece: each piece is a plain copy, where the whole region (with
  // the children's holes) would be blended span by span.
  for (const QRect& r : e->region()) {
    p.setClipRect(r);
    p.drawImage(r, image_, QRectF(QPointF(r.topLeft()) * screenDpr, QSizeF(r.size()) * screenDpr));
  }
  p.setClipping(false);
  PaintFocusMark(p, this);
}

void Surface::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  EnsureImage();
  pending_ = true;
  if (isVisible()) PaintNow();
}

void Surface::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  pending_ = true;
  update();
}

void Surface::mouseReleaseEvent(QMouseEvent* e) {
  QWidget::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && QWidget::rect().contains(e->position().toPoint()) && OnClick) OnClick();
}

}  // namespace orvel
