#include "line_stamps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvel {

namespace {

// Longer lines are rare (samples far outside the chart) and drawn directly.
constexpr int kMaxExtent = 1024;
// The cache starts afresh beyond this many stamps, so odd data cannot grow it
// without bound.
constexpr std::size_t kMaxStamps = 8192;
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

LineStamps::Target LineStamps::Prepare(const Canvas& canvas) const {
  Target t;
  t.image = canvas.Target();
  if (!enabled_ || !t.image || t.image->format() != QImage::Format_RGB32 || canvas.Pen.Width < 1 ||
      canvas.Pen.Width > 8 || canvas.ShownWidth() != canvas.Pen.Width)
    return t;
  t.scale = DeviceScale(*t.image);
  if (t.scale == 0) return t;
  // Qt clips a line that leaves the image before drawing it, which moves its
  // pixels: only lines well inside are copied.
  const int margin = canvas.Pen.Width + 2;
  t.inside = QRect(margin, margin, t.image->width() / t.scale - 2 * margin,
                   t.image->height() / t.scale - 2 * margin);
  t.valid = true;
  return t;
}

bool LineStamps::Fits(const Target& t, QPoint from, QPoint to) {
  return t.valid && t.inside.contains(from) && t.inside.contains(to) &&
         std::abs(to.x() - from.x()) <= kMaxExtent && std::abs(to.y() - from.y()) <= kMaxExtent;
}

template <typename F>
void LineStamps::RecordOnly(Canvas& canvas, F&& calls) {
  QImage* image = canvas.Target();
  canvas.SetTarget(nullptr);
  calls();
  canvas.SetTarget(image);
}

const LineStamps::Stamp& LineStamps::Find(const Canvas& canvas, int scale, int dx, int dy) {
  const TPen& pen = canvas.Pen;
  const std::uint64_t penKey = (static_cast<std::uint64_t>(pen.Width) << 8) |
                               (static_cast<std::uint64_t>(pen.Style) << 4) |
                               static_cast<std::uint64_t>(scale);
  const bool inTable = std::abs(dx) <= 1 && std::abs(dy) < kTableRows;
  const std::size_t slot = inTable ? static_cast<std::size_t>((dx + 1) * 2 * kTableRows + dy + kTableRows) : 0;
  if (inTable) {
    if (penKey != tablePen_) {
      table_.fill(nullptr);
      tablePen_ = penKey;
    }
    if (table_[slot]) return *table_[slot];
  }
  const std::uint64_t key = (static_cast<std::uint64_t>(dx + 4096) << 40) |
                            (static_cast<std::uint64_t>(dy + 4096) << 24) | penKey;
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    if (inTable) table_[slot] = &it->second;
    return it->second;
  }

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
  if (cache_.size() >= kMaxStamps) {
    cache_.clear();
    table_.fill(nullptr);
  }
  const Stamp& stored = cache_.emplace(key, std::move(stamp)).first->second;
  if (inTable) table_[slot] = &stored;
  return stored;
}

void LineStamps::Blit(QRgb* bits, qsizetype stride, const Target& t, QPoint from, const Stamp& stamp,
                      QRgb pen, QRgb background) {
  // Lines that fit lie well inside the image; the bounds are kept anyway.
  const QPoint origin = from * t.scale;
  const int w = t.image->width(), h = t.image->height();
  for (const Span& s : stamp.spans) {
    const int y = origin.y() + s.dy;
    const int x0 = std::max(0, origin.x() + s.x0), x1 = std::min(w, origin.x() + s.x0 + s.length);
    if (y < 0 || y >= h || x0 >= x1) continue;
    QRgb* row = bits + y * stride;
    std::fill(row + x0, row + x1, s.pen ? pen : background);
  }
}

void LineStamps::Line(Canvas& canvas, QPoint from, QPoint to) {
  const Target t = Prepare(canvas);
  if (!Fits(t, from, to)) {
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
    return;
  }
  RecordOnly(canvas, [&] {
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
  });
  if (from == to) return;  // a zero-length line draws nothing
  const Stamp& stamp = Find(canvas, t.scale, to.x() - from.x(), to.y() - from.y());
  QRgb* bits = reinterpret_cast<QRgb*>(t.image->bits());
  Blit(bits, t.image->bytesPerLine() / 4, t, from, stamp, 0xFF000000u | canvas.Shown(canvas.Pen.Color, ColourUse::Line),
       0xFF000000u | canvas.Shown(canvas.Brush.Color, ColourUse::Fill));
}

void LineStamps::Polyline(Canvas& canvas, const QPoint* points, int count) {
  const Target t = Prepare(canvas);
  bool fits = count > 0 && Fits(t, points[0], points[0]);
  for (int i = 1; i < count && fits; ++i) fits = Fits(t, points[i - 1], points[i]);
  if (!fits) {
    canvas.Polyline(points, count);
    return;
  }
  RecordOnly(canvas, [&] { canvas.Polyline(points, count); });
  QRgb* bits = reinterpret_cast<QRgb*>(t.image->bits());
  const qsizetype stride = t.image->bytesPerLine() / 4;
  const QRgb pen = 0xFF000000u | canvas.Shown(canvas.Pen.Color, ColourUse::Line),
             background = 0xFF000000u | canvas.Shown(canvas.Brush.Color, ColourUse::Fill);
  for (int i = 1; i < count; ++i) {
    if (points[i] == points[i - 1]) continue;
    const Stamp& stamp =
        Find(canvas, t.scale, points[i].x() - points[i - 1].x(), points[i].y() - points[i - 1].y());
    Blit(bits, stride, t, points[i - 1], stamp, pen, background);
  }
}

}  // namespace orvel
