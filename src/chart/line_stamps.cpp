#include "line_stamps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <tuple>

namespace orvel {

namespace {

// Longer lines are rare (samples far outside the chart) and drawn directly.
constexpr int kMaxExtent = 1024;
// The cache starts afresh beyond this many stamps, so odd data cannot grow it
// without bound.
constexpr std::size_t kMaxStamps = 8192;
// The three keys must differ, since Find tells pen, dash gap and untouched pixels apart by them
// alone.
constexpr TColor kPenKey = RGB(255, 0, 0);
constexpr TColor kGapKey = RGB(0, 255, 0);
constexpr QRgb kEmptyKey = 0xFF0000FFu;

// The image's device-pixel ratio as p / q with q small, else q = 0.
std::pair<int, int> DeviceScale(const QImage& image) {
  const qreal dpr = image.devicePixelRatio();
  for (int q = 1; q <= 4; ++q) {
    const long p = std::lround(dpr * q);
    if (p >= 1 && p <= 8 * q && std::abs(dpr * q - p) < 1e-9 && std::gcd(p, long{q}) == 1)
      return {static_cast<int>(p), q};
  }
  return {0, 0};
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
  std::tie(t.p, t.q) = DeviceScale(*t.image);
  if (t.q == 0) return t;
  // Qt clips a line that leaves the image before drawing it, which moves its
  // pixels: only lines well inside are copied.
  const int margin = canvas.Pen.Width + 2;
  t.inside = QRect(margin, margin, t.image->width() * t.q / t.p - 2 * margin,
                   t.image->height() * t.q / t.p - 2 * margin);
  t.valid = true;
  return t;
}


bool LineStamps::Fits(const Target& t, QPoint from, QPoint to) {
  // At a ratio that is no whole number the corners of a wide or slanting
  // line lie on inexact device coordinates whose rounding differs a little
  // from place to place: a copy is the same line within a device pixel.
  return t.valid && t.inside.contains(from) && t.inside.contains(to) &&
         std::abs(to.x() - from.x()) <= kMaxExtent && std::abs(to.y() - from.y()) <= kMaxExtent;
}

template <typename F>
void LineStamps::RecordOnly(Canvas& canvas, F&& calls) {
  QImage* image = canvas.Target();
  // Without a target the calls are recorded but paint nothing, so the pixels come from Blit alone.
  canvas.SetTarget(nullptr);
  calls();
  canvas.SetTarget(image);
}

const LineStamps::Stamp& LineStamps::Find(const Canvas& canvas, const Target& t, QPoint phase,
                                          int dx, int dy) {
  const TPen& pen = canvas.Pen;
  const std::uint64_t penKey = (static_cast<std::uint64_t>(pen.Width) << 20) |
                               (static_cast<std::uint64_t>(pen.Style) << 16) |
                               (static_cast<std::uint64_t>(t.p) << 8) |
                               (static_cast<std::uint64_t>(t.q) << 4) |
                               static_cast<std::uint64_t>(phase.y() * t.q + phase.x());
  const bool inTable = std::abs(dx) <= 1 && std::abs(dy) < kTableRows;
  const std::size_t slot =
      inTable ? static_cast<std::size_t>(((phase.y() * kMaxSteps + phase.x()) * 3 + dx + 1) * 2 *
                                             kTableRows +
                                         dy + kTableRows)
              : 0;
  if (inTable) {
    if ((penKey >> 4) != tablePen_) {
      ++generation_;
      tablePen_ = penKey >> 4;
    }
    if (table_[slot].generation == generation_) return *table_[slot].stamp;
  }
  const std::uint64_t key = (static_cast<std::uint64_t>(dx + 4096) << 50) |
                            (static_cast<std::uint64_t>(dy + 4096) << 36) | penKey;
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    if (inTable) table_[slot] = {generation_, &it->second};
    return it->second;
  }

  // Draw the line once through a canvas with the same pen, in key colours.
  // Whole steps of q around the line, its start at the same phase.
  const int pad = (pen.Width + 4 + t.q - 1) / t.q * t.q;
  const QPoint base(pad + (std::max(0, -dx) + t.q - 1) / t.q * t.q,
                    pad + (std::max(0, -dy) + t.q - 1) / t.q * t.q);
  const QPoint start = base + phase;
  const QSize logical(base.x() + (std::max(0, dx) + 2 * t.q) / t.q * t.q + pad,
                      base.y() + (std::max(0, dy) + 2 * t.q) / t.q * t.q + pad);
  scratch_ = QImage(logical * t.p / t.q, QImage::Format_RGB32);
  scratch_.setDevicePixelRatio(static_cast<qreal>(t.p) / t.q);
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
  const QPoint origin = base * t.p / t.q;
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
    ++generation_;
  }
  const Stamp& stored = cache_.emplace(key, std::move(stamp)).first->second;
  if (inTable) table_[slot] = {generation_, &stored};
  return stored;
}

void LineStamps::Blit(QRgb* bits, qsizetype stride, const Target& t, QPoint from, const Stamp& stamp,
                      QRgb pen, QRgb background) {
  // Lines that fit lie well inside the image; the bounds are kept anyway.
  const QPoint base = from - Phase(t, from);
  const QPoint origin = t.q == 1 ? base * t.p : QPoint(base.x() / t.q * t.p, base.y() / t.q * t.p);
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
  const Stamp& stamp = Find(canvas, t, Phase(t, from), to.x() - from.x(), to.y() - from.y());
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
    const Stamp& stamp = Find(canvas, t, Phase(t, points[i - 1]), points[i].x() - points[i - 1].x(),
                              points[i].y() - points[i - 1].y());
    Blit(bits, stride, t, points[i - 1], stamp, pen, background);
  }
}

}  // namespace orvel
