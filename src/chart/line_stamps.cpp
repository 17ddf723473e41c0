#include "line_stamps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvel {

namespace {

// Longer lines are rare (samples far outside the chart) and drawn directly.
constexpr int kMaxExtent = 2048;
constexpr TColor kPenKey = RGB(255, 0, 0);
constexpr TColor kGapKey = RGB(0, 255, 0);
constexpr QRgb kEmptyKey = 0xFF0000FFu;

int DeviceScale(const QImage& image) {
  const qreal dpr = image.devicePixelRatio();
  const int whole = static_cast<int>(std::lround(dpr));
  return (whole >= 1 && whole <= 4 && std::abs(dpr - whole) < 1e-9) ? whole : 0;
}

}  // namespace

LineStamps& LineStamps::Shared() {
  static LineStamps shared;
  return shared;
}

bool LineStamps::CanStamp(const Canvas& canvas, QPoint from, QPoint to) const {
  const QImage* image = canvas.Target();
  if (!enabled_ || !image || image->format() != QImage::Format_RGB32 || canvas.Pen.Width < 1 ||
      canvas.Pen.Width > 8)
    return false;
  const int scale = DeviceScale(*image);
  if (scale == 0) return false;
  // Qt clips a line that leaves the image before drawing it, which moves its
  // pixels: only lines well inside are copied.
  const int margin = canvas.Pen.Width + 2;
  const QRect inside(margin, margin, image->width() / scale - 2 * margin,
                     image->height() / scale - 2 * margin);
  return inside.contains(from) && inside.contains(to) && std::abs(to.x() - from.x()) <= kMaxExtent &&
         std::abs(to.y() - from.y()) <= kMaxExtent;
}

template <typename F>
void LineStamps::RecordOnly(Canvas& canvas, F&& calls) {
  QImage* image = canvas.Target();
  canvas.SetTarget(nullptr);
  calls();
  canvas.SetTarget(image);
}

const LineStamps::Stamp& LineStamps::Find(const Canvas& canvas, int dx, int dy) {
  const int scale = DeviceScale(*canvas.Target());
  const TPen& pen = canvas.Pen;
  const std::uint64_t key = (static_cast<std::uint64_t>(dx + 4096) << 40) |
                            (static_cast<std::uint64_t>(dy + 4096) << 24) |
                            (static_cast<std::uint64_t>(pen.Width) << 8) |
                            (static_cast<std::uint64_t>(pen.Style) << 4) | static_cast<std::uint64_t>(scale);
  auto it = cache_.find(key);
  if (it != cache_.end()) return it->second;

  // Draw the line once through a canvas with the same pen, in key colours.
  const int pad = pen.Width + 4;
  const QPoint start(pad + std::max(0, -dx), pad + std::max(0, -dy));
  const QSize logical(std::abs(dx) + 2 * pad, std::abs(dy) + 2 * pad);
  scratch_ = QImage(logical * scale, QImage::Format_RGB32);
  scratch_.setDevicePixelRatio(scale);
  scratch_.fill(kEmptyKey);
  {
    Canvas c;
    c.SetTarget(&scratch_);
    c.Pen = pen;
    c.Pen.Color = kPenKey;
    c.Brush.Color = kGapKey;
    c.MoveTo(start.x(), start.y());
    c.LineTo(start.x() + dx, start.y() + dy);
    c.Flush();
  }
  Stamp stamp;
  const QPoint origin = start * scale;
  for (int y = 0; y < scratch_.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y));
    int x = 0;
    while (x < scratch_.width()) {
      const QRgb v = row[x];
      if (v == kEmptyKey) {
        ++x;
        continue;
      }
      int end = x + 1;
      while (end < scratch_.width() && row[end] == v) ++end;
      stamp.spans.push_back(Span{y - origin.y(), x - origin.x(), end - x, (v & 0xFFFFFF) == kPenKey});
      x = end;
    }
  }
  return cache_.emplace(key, std::move(stamp)).first->second;
}

void LineStamps::Blit(QImage& image, QPoint from, const Stamp& stamp, TColor pen, TColor background) {
  const int scale = DeviceScale(image);
  const QPoint origin = from * scale;
  const QRgb penRgb = 0xFF000000u | pen, gapRgb = 0xFF000000u | background;
  const int w = image.width(), h = image.height();
  for (const Span& s : stamp.spans) {
    const int y = origin.y() + s.dy;
    if (y < 0 || y >= h) continue;
    const int x0 = std::max(0, origin.x() + s.x0), x1 = std::min(w, origin.x() + s.x0 + s.length);
    if (x0 >= x1) continue;
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(row + x0, row + x1, s.pen ? penRgb : gapRgb);
  }
}

void LineStamps::Line(Canvas& canvas, QPoint from, QPoint to) {
  if (!CanStamp(canvas, from, to)) {
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
    return;
  }
  RecordOnly(canvas, [&] {
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
  });
  if (from == to) return;  // a zero-length line draws nothing
  Blit(*canvas.Target(), from, Find(canvas, to.x() - from.x(), to.y() - from.y()), canvas.Pen.Color,
       canvas.Brush.Color);
}

void LineStamps::Polyline(Canvas& canvas, const QPoint* points, int count) {
  bool stampable = count > 0;
  for (int i = 1; i < count && stampable; ++i) stampable = CanStamp(canvas, points[i - 1], points[i]);
  if (!stampable || !CanStamp(canvas, points[0], points[0])) {
    canvas.Polyline(points, count);
    return;
  }
  RecordOnly(canvas, [&] { canvas.Polyline(points, count); });
  QImage& image = *canvas.Target();
  for (int i = 1; i < count; ++i) {
    if (points[i] == points[i - 1]) continue;
    Blit(image, points[i - 1], Find(canvas, points[i].x() - points[i - 1].x(), points[i].y() - points[i - 1].y()),
         canvas.Pen.Color, canvas.Brush.Color);
  }
}

}  // namespace orvel
