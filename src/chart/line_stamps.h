#pragma once
// Lines with the pixels of Canvas::MoveTo/LineTo, drawn fast. The pixels of
// an aliased line depend only on its direction and length, its pen and the
// device-pixel ratio, never on where it starts: at a ratio p / q a start q
// logical pixels further lies p device pixels further, so only where the
// start lies within such a step matters. At a whole ratio the copies are
// Qt's pixels exactly; at one that is no whole number a wide or slanting
// line's corners round a little differently from place to place, so a copy
// may differ from Qt's line by a pixel at its edge. Each line is drawn
// once so through the canvas itself into a scratch image, kept as spans, and
// copied wherever it is needed. The canvas still records every call.
#include <QImage>
#include <QPoint>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "canvas.h"

namespace orvel {

class LineStamps {
 public:
  // The cache every chart shares (user-interface thread only).
  static LineStamps& Shared();

  // Off: every line goes straight to the canvas (the reference drawing).
  void SetEnabled(bool on) { enabled_ = on; }
  bool Enabled() const { return enabled_; }

  // Canvas MoveTo(from), LineTo(to).
  void Line(Canvas& canvas, QPoint from, QPoint to);
  // Canvas Polyline: separate segments in one call.
  void Polyline(Canvas& canvas, const QPoint* points, int count);

  std::size_t CachedStamps() const { return cache_.size(); }

 private:
  struct Span {
    std::int32_t dy;  // device rows and columns from the line's start pixel
    std::int32_t x0;
    std::int32_t length;
    bool pen;  // pen colour; otherwise the background of a dash gap
  };
  struct Stamp {
    std::vector<Span> spans;
  };

  // The canvas's image as the copying sees it; valid is false when lines
  // cannot be copied onto it.
  struct Target {
    bool valid = false;
    QImage* image = nullptr;
    // The device-pixel ratio p / q in lowest terms.
    int p = 0;
    int q = 0;
    QRect inside;  // logical; lines with both ends in it are copied
  };
  // The start's place within a step of q logical pixels.
  static QPoint Phase(const Target& t, QPoint from) {
    if (t.q == 1) return {};
    return QPoint(((from.x() % t.q) + t.q) % t.q, ((from.y() % t.q) + t.q) % t.q);
  }
  Target Prepare(const Canvas& canvas) const;
  static bool Fits(const Target& t, QPoint from, QPoint to);
  const Stamp& Find(const Canvas& canvas, const Target& t, QPoint phase, int dx, int dy);
  static void Blit(QRgb* bits, qsizetype stride, const Target& t, QPoint from, const Stamp& stamp,
                   QRgb pen, QRgb background);
  // Records the calls on the canvas without drawing them.
  template <typename F>
  void RecordOnly(Canvas& canvas, F&& calls);

  bool enabled_ = true;
  std::unordered_map<std::uint64_t, Stamp> cache_;
  // The short steps of one pen (a curve's one-pixel steps), found without
  // hashing; an entry of an older pen or cache is stale by its generation.
  static constexpr int kTableRows = 512;
  static constexpr int kMaxSteps = 4;  // q up to this
  struct Slot {
    std::uint32_t generation = 0;
    const Stamp* stamp = nullptr;
  };
  std::uint64_t tablePen_ = ~std::uint64_t{0};
  std::uint32_t generation_ = 1;
  std::vector<Slot> table_ = std::vector<Slot>(kMaxSteps * kMaxSteps * 3 * 2 * kTableRows);
  QImage scratch_;
};

}  // namespace orvel
