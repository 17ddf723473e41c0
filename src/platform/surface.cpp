#include "surface.h"

#include "surface_accessible.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace orvel {

Surface::Surface(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  canvas_.SetTextLog(&texts_);
  InstallPlatformAccessibility();
  EnsureImage();
}

void Surface::EnsureImage() {
  const qreal dpr = devicePixelRatioF();
  const QSize logical = size().expandedTo(QSize(1, 1));
  const QSize device = (QSizeF(logical) * dpr).toSize();
  if (!image_.isNull() && image_.size() == device && qFuzzyCompare(image_.devicePixelRatio(), dpr))
    return;
  canvas_.Flush();
  QImage next(device, QImage::Format_RGB32);
  next.setDevicePixelRatio(dpr);
  // A surface that paints over its old picture (Erase false) starts from the
  // owner's colour, not from black.
  next.fill(QColor((Color >> 16) & 0xFF, (Color >> 8) & 0xFF, Color & 0xFF));
  image_ = std::move(next);
  canvas_.SetTarget(&image_);
  texts_.Clear();
  pending_ = true;
}

void Surface::ReleaseImage() {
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
  if (Erase) {
    canvas_.Flush();
    image_.fill(QColor((Color >> 16) & 0xFF, (Color >> 8) & 0xFF, Color & 0xFF));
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
  p.drawImage(e->rect(), image_,
              QRectF(QPointF(e->rect().topLeft()) * image_.devicePixelRatio(),
                     QSizeF(e->rect().size()) * image_.devicePixelRatio()));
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
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick) OnClick();
}

}  // namespace orvel
