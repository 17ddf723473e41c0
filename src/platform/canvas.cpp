#include "canvas.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

namespace orvel {

namespace {

QColor ToQColor(TColor c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// Corners (10, 8) and (2, 3) give origin (2, 3) and size 8 x 5, so columns 2 to 9 are covered and
// column 10 is not. Equal x or equal y values give an empty rectangle, which the callers test for.
QRect Normalised(int x1, int y1, int x2, int y2) {
  return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QSize(std::abs(x2 - x1), std::abs(y2 - y1)));
}

// What a font needs for drawing text, kept per face, height and style: Qt
// lays a text out anew for every measurement and every drawing, and the
// windows draw the same few texts in the same few fonts at every paint. The
// numbers are the ones QFontMetrics gives and the glyphs the ones QPainter's
// drawText places; only the repeated work is saved.
struct FontMetricsKey {
  QString name;
  int height;
  bool bold;
  bool operator==(const FontMetricsKey&) const = default;
};

// Must stay in the key's own namespace, where QHash finds it by argument lookup. A field added to
// the key belongs here and in KeptFontOf too.
size_t qHash(const FontMetricsKey& k, size_t seed = 0) {
  return qHashMulti(seed, k.name, k.height, k.bold);
}

class KeptFont {
 public:
  // A text as laid out in this font: its advance and its glyphs with their
  // positions from the left end of its baseline.
  struct Laid {
    int width = 0;
    bool hasGlyphs = false;
    QList<QGlyphRun> runs;
    qreal baseline = 0;
  };

  explicit KeptFont(const TFont& font) : font_(ToQFont(font)) {
    const QFontMetrics fm(font_);
    height_ = fm.height();
    ascent_ = fm.ascent();
  }
  const QFont& Font() const { return font_; }
  int Height() const { return height_; }
  int Ascent() const { return ascent_; }
  int Width(const QString& shown) { return Lay(shown, false).width; }
  // Works in two stages: measuring stores only the advance, and the glyphs are added the first
  // time the text is drawn. The reference points into the hash, so it holds only until the next
  // call that may insert or clear.
  const Laid& Lay(const QString& shown, bool glyphs) {
    auto it = laid_.find(shown);
    if (it == laid_.end()) {
      // A bound on the memory, far above what any window draws.
      if (laid_.size() >= 2048) laid_.clear();
      it = laid_.insert(shown, Laid{QFontMetrics(font_).horizontalAdvance(shown)});
    }
    if (glyphs && !it->hasGlyphs) {
      // A flag of its own, because a text without glyphs leaves runs empty and would otherwise be
      // laid out again at every drawing.
      it->hasGlyphs = true;
      QTextLayout layout(shown, font_);
      layout.beginLayout();
      const QTextLine line = layout.createLine();
      layout.endLayout();
      it->runs = layout.glyphRuns();
      it->baseline = line.isValid() ? line.ascent() : 0;
    }
    return *it;
  }

 private:
  QFont font_;
  int height_ = 0;
  int ascent_ = 0;
  QHash<QString, Laid> laid_;
};

// The reference is good until a later call on this thread clears the full store, so fetch it anew
// for each operation instead of keeping it.
KeptFont& KeptFontOf(const TFont& font) {
  // Per thread: QFont is not shared across threads.
  thread_local QHash<FontMetricsKey, std::shared_ptr<KeptFont>> kept;
  const FontMetricsKey key{font.Name, font.Height, font.Bold};
  auto it = kept.find(key);
  if (it == kept.end()) {
    if (kept.size() >= 256) kept.clear();
    it = kept.insert(key, std::make_shared<KeptFont>(font));
  }
  return **it;
}

}  // namespace

std::vector<CanvasCall> CanvasRecord::Of(CanvasCall::Op op) const {
  std::vector<CanvasCall> out;
  for (const auto& c : calls)
    if (c.op == op) out.push_back(c);
  return out;
}

// The pointer leads into calls and becomes invalid when more calls are recorded or the record is
// cleared; the same goes for LastTextAt.
const CanvasCall* CanvasRecord::FindText(const QString& text) const {
  for (const auto& c : calls)
    if (c.op == CanvasCall::Op::TextOut && c.text == text) return &c;
  return nullptr;
}

const CanvasCall* CanvasRecord::LastTextAt(QPoint p) const {
  for (auto it = calls.rbegin(); it != calls.rend(); ++it)
    if (it->op == CanvasCall::Op::TextOut && it->p1 == p) return &*it;
  return nullptr;
}

std::vector<std::pair<QPoint, QPoint>> CanvasRecord::Segments() const {
  std::vector<std::pair<QPoint, QPoint>> out;
  for (const auto& c : calls) {
    // LineTo is recorded with its target in p1 and its start in p2, so the two are swapped back
    // here. Zero-length lines are listed too, though they draw nothing.
    if (c.op == CanvasCall::Op::LineTo) out.emplace_back(c.p2, c.p1);
    if (c.op == CanvasCall::Op::Polyline)
      for (int i = 1; i < c.points.size(); ++i) out.emplace_back(c.points[i - 1], c.points[i]);
  }
  return out;
}

Canvas::~Canvas() { Flush(); }

// The open painter is bound to the old image and has to end before the pointer changes. The canvas
// does not own the image, which must outlive any drawing still pending on it.
void Canvas::SetTarget(QImage* image) {
  Flush();
  image_ = image;
}

void Canvas::Flush() {
  if (fillPending_) FillNow(nullptr);
  if (painter_) {
    painter_->end();
    painter_.reset();
  }
}

void Canvas::FillBeforeDrawing(QRgb pixel) {
  Flush();
  if (!image_) return;
  fillPending_ = true;
  fillPixel_ = pixel;
}

void Canvas::FillNow(const QRect* covered) const {
  fillPending_ = false;
  if (!image_ || image_->isNull()) return;
  QImage& img = *image_;
  if (!covered || img.depth() != 32) {
    img.fill(fillPixel_);
    return;
  }
  // The device pixels that lie wholly inside the box: any aliased fill of
  // the box covers them.
  const qreal dpr = img.devicePixelRatio();
  const int left = std::max(0, static_cast<int>(std::ceil(covered->left() * dpr)));
  const int top = std::max(0, static_cast<int>(std::ceil(covered->top() * dpr)));
  const int right =
      std::min(img.width(), static_cast<int>(std::floor((covered->right() + 1) * dpr)));
  const int bottom =
      std::min(img.height(), static_cast<int>(std::floor((covered->bottom() + 1) * dpr)));
  if (left >= right || top >= bottom) {
    img.fill(fillPixel_);
    return;
  }
  for (int y = 0; y < img.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    if (y < top || y >= bottom) {
      std::fill(row, row + img.width(), fillPixel_);
    } else {
      std::fill(row, row + left, fillPixel_);
      std::fill(row + right, row + img.width(), fillPixel_);
    }
  }
}

QPainter& Canvas::Painter() {
  if (fillPending_) FillNow(nullptr);
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
  }
  return *painter_;
}

// Moves a stroke to the middle of its logical pixel, leaving out the half device pixel that plain
// integer coordinates already stand for. At ratio 1 the result is 0; at ratio 2 it is 0.25, which
// is half a device pixel.
qreal Canvas::StrokeOffset() const {
  const qreal dpr = image_ ? image_->devicePixelRatio() : 1.0;
  return 0.5 - 0.5 / dpr;
}

TColor Canvas::Shown(TColor described, ColourUse use) const {
  if (!context_) return described;
  const ViewPalette& palette = ViewPalette::Instance();
  const int kind = static_cast<int>(palette.Chosen());
  Resolved& r = resolved_[static_cast<int>(use)];
  if (r.use == static_cast<int>(use) && r.described == described && r.ground == ground_ && r.palette == kind)
    return r.shown;
  TColor shown = palette.Shown(described, use, kind_, ground_);
  if (use == ColourUse::Line && kind_ == SurfaceKind::Chart) {
    const TColor ground = palette.Shown(ground_, ColourUse::Fill, kind_, ground_);
    if (shown != ground) shown = Legible(shown, ground, kLineContrast);
  }
  r = Resolved{described, ground_, shown, static_cast<int>(use), kind};
  return shown;
}

void Canvas::NoteGround(const QRect& r) {
  // A fill of the whole picture is the ground everything else lies on (a
  // window may paint its own over the colour it was given).
  if (!context_ || !image_) return;
  const QSizeF logical = QSizeF(image_->size()) / image_->devicePixelRatio();
  if (r.left() <= 0 && r.top() <= 0 && r.right() + 2 >= logical.width() && r.bottom() + 2 >= logical.height())
    ground_ = Brush.Color;
}

void Canvas::ApplyPen(QPainter& p, bool solidShape) {
  const int width = std::clamp(ShownWidth(), 1, 32);
  // A shape outlined in its own fill colour stays one solid shape.
  const ColourUse use = solidShape && Pen.Color == Brush.Color ? ColourUse::Fill : ColourUse::Line;
  QPen pen(ToQColor(Shown(Pen.Color, use)));
  pen.setWidth(width);
  // Thin lines leave out their end pixel; wide ones end round, as the
  // original's geometric pens did.
  pen.setCapStyle(width == 1 ? Qt::FlatCap : Qt::RoundCap);
  pen.setJoinStyle(width == 1 ? Qt::MiterJoin : Qt::RoundJoin);
  if (Pen.Style == TPenStyle::psDash) {
    pen.setDashPattern({18.0 / width, 6.0 / width});
  } else if (Pen.Style == TPenStyle::psDot) {
    pen.setDashPattern({3.0 / width, 3.0 / width});
  }
  p.setPen(pen);
  // The gaps of dashed and dotted lines take the background (brush) colour.
  p.setBackgroundMode(Qt::OpaqueMode);
  p.setBackground(ToQColor(Shown(Brush.Color, ColourUse::Fill)));
}


void Canvas::Record(CanvasCall::Op op, QPoint p1, QPoint p2, const QString& text, TColor border,
                    const QVector<QPoint>* points) {
  if (!record_) return;
  CanvasCall c{op, p1, p2, points ? *points : QVector<QPoint>{}, text, border, Pen, Brush, Font};
  // Lines as wide as the palette draws them: what the checks replay.
  c.pen.Width = ShownWidth();
  record_->calls.push_back(std::move(c));
}

void Canvas::MoveTo(int x, int y) {
  Record(CanvasCall::Op::MoveTo, {x, y});
  penPos_ = {x, y};
}

void Canvas::LineTo(int x, int y) {
  const QPoint from = penPos_, to{x, y};
  Record(CanvasCall::Op::LineTo, to, from);
  penPos_ = to;
  if (!image_ || from == to) return;  // a zero-length line draws nothing
  QPainter& p = Painter();
  ApplyPen(p);
  const qreal o = StrokeOffset();
  p.drawLine(QPointF(from.x() + o, from.y() + o), QPointF(to.x() + o, to.y() + o));
}

void Canvas::Polyline(const QPoint* points, int count) {
  // Returns before points[0] is read; nothing is recorded and the pen stays put. A single point is
  // recorded and moves the pen but draws nothing.
  if (count <= 0) return;
  if (record_) {
    QVector<QPoint> pts(points, points + count);
    Record(CanvasCall::Op::Polyline, points[0], points[count - 1], {}, 0, &pts);
  }
  penPos_ = points[count - 1];
  if (!image_ || count < 2) return;
  // Separate segments in one call: the same pixels as one LineTo each.
  const qreal o = StrokeOffset();
  QVarLengthArray<QLineF, 512> lines;
  for (int i = 1; i < count; ++i) {
    if (points[i] == points[i - 1]) continue;
    lines.append(QLineF(points[i - 1].x() + o, points[i - 1].y() + o, points[i].x() + o,
                        points[i].y() + o));
  }
  if (lines.isEmpty()) return;
  QPainter& p = Painter();
  ApplyPen(p);
  p.drawLines(lines.constData(), lines.size());
}

QRect Canvas::NoteRectangle(int x1, int y1, int x2, int y2) {
  Record(CanvasCall::Op::Rectangle, {x1, y1}, {x2, y2});
  const QRect r = Normalised(x1, y1, x2, y2);
  if (textLog_) textLog_->Cover(r);
  if (image_ && !r.isEmpty()) NoteGround(r);
  return r;
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  const QRect r = NoteRectangle(x1, y1, x2, y2);
  if (!image_ || r.isEmpty()) return;
  if (fillPending_) FillNow(&r);
  QPainter& p = Painter();
  p.fillRect(r, ToQColor(Shown(Brush.Color, ColourUse::Fill)));
  ApplyPen(p, true);
  p.setBrush(Qt::NoBrush);
  const qreal o = StrokeOffset();
  p.drawRect(QRectF(r.x() + o, r.y() + o, r.width() - 1, r.height() - 1));
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  Record(CanvasCall::Op::Ellipse, {x1, y1}, {x2, y2});
  const QRect r = Normalised(x1, y1, x2, y2);
  if (!image_ || r.isEmpty()) return;
  QPainter& p = Painter();
  ApplyPen(p, true);
  p.setBrush(ToQColor(Shown(Brush.Color, ColourUse::Fill)));
  const qreal o = StrokeOffset();
  p.drawEllipse(QRectF(r.x() + o, r.y() + o, r.width() - 1, r.height() - 1));
  p.setBrush(Qt::NoBrush);
}

void Canvas::FillRect(const QRect& r) {
  Record(CanvasCall::Op::FillRect, r.topLeft(), r.topLeft() + QPoint(r.width(), r.height()));
  if (textLog_) textLog_->Cover(r);
  if (!image_ || r.isEmpty()) return;
  NoteGround(r);
  if (fillPending_) FillNow(&r);
  Painter().fillRect(r, ToQColor(Shown(Brush.Color, ColourUse::Fill)));
}

void Canvas::FloodFill(int x, int y, TColor border) {
  Record(CanvasCall::Op::FloodFill, {x, y}, {}, {}, border);
  if (!image_) return;
  Flush();
  QImage& img = *image_;
  if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32 &&
      img.format() != QImage::Format_ARGB32_Premultiplied)
    img = img.convertToFormat(QImage::Format_RGB32);
  const qreal dpr = img.devicePixelRatio();
  const int w = img.width(), h = img.height();
  const int sx = static_cast<int>(std::floor(x * dpr)), sy = static_cast<int>(std::floor(y * dpr));
  if (sx < 0 || sy < 0 || sx >= w || sy >= h) return;
  // The border as the palette drew it, by a line or by a fill.
  const QRgb borderRgb = Shown(border, ColourUse::Line) & 0xFFFFFF;
  const QRgb borderFill = Shown(border, ColourUse::Fill) & 0xFFFFFF;
  const QRgb fill = 0xFF000000u | (Shown(Brush.Color, ColourUse::Fill) & 0xFFFFFF);
  auto isBorder = [&](int px, int py) {
    const QRgb v = reinterpret_cast<const QRgb*>(img.constScanLine(py))[px] & 0xFFFFFF;
    return v == borderRgb || v == borderFill;
  };
  if (isBorder(sx, sy)) return;
  // Which pixels are filled: kept between fills and cleared span by span
  // afterwards, so that a small fill in a large picture costs little.
  thread_local std::vector<unsigned char> done;
  thread_local std::vector<QRect> spans;
  if (done.size() < static_cast<size_t>(w) * h) done.assign(static_cast<size_t>(w) * h, 0);
  spans.clear();
  std::vector<QPoint> stack{{sx, sy}};
  while (!stack.empty()) {
    QPoint s = stack.back();
    stack.pop_back();
    int py = s.y();
    int lx = s.x();
    if (done[static_cast<size_t>(py) * w + lx] || isBorder(lx, py)) continue;
    while (lx > 0 && !isBorder(lx - 1, py) && !done[static_cast<size_t>(py) * w + lx - 1]) --lx;
    int rx = s.x();
    while (rx + 1 < w && !isBorder(rx + 1, py) && !done[static_cast<size_t>(py) * w + rx + 1]) ++rx;
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(py));
    for (int px = lx; px <= rx; ++px) {
      line[px] = fill;
      done[static_cast<size_t>(py) * w + px] = 1;
    }
    spans.emplace_back(lx, py, rx - lx + 1, 1);
    for (int ny : {py - 1, py + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool inRun = false;
      for (int px = lx; px <= rx; ++px) {
        bool open = !isBorder(px, ny) && !done[static_cast<size_t>(ny) * w + px];
        if (open && !inRun) stack.push_back({px, ny});
        inRun = open;
      }
    }
  }
  for (const QRect& r : spans)
    std::fill_n(done.begin() + static_cast<size_t>(r.y()) * w + r.x(), r.width(), 0);
}

void Canvas::TextOut(int x, int y, const QString& text) {
  Record(CanvasCall::Op::TextOut, {x, y}, {}, text);
  const QString shown = MapText(Font, text);
  KeptFont& f = KeptFontOf(Font);
  const int w = f.Width(shown);
  penPos_ = {x + w, y};
  if (textLog_ && !text.isEmpty()) textLog_->AddText(QRect(x, y, w, f.Height()), shown);
  if (!image_ || text.isEmpty()) return;
  QPainter& p = Painter();
  const TColor box = Shown(Brush.Color, ColourUse::Fill);
  p.fillRect(QRect(x, y, w, f.Height()), ToQColor(box));
  p.setFont(f.Font());
  // A text stands out from its box, whatever colours it was given.
  const TColor ink = Shown(Font.Color, ColourUse::Text);
  p.setPen(ToQColor(context_ && ink != box && ContrastRatio(ink, box) < kTextContrast
                        // With room for the soft edges of thin letters.
                        ? Legible(ink, box, kTextContrast + 2.5)
                        : ink));
  // The box is filled above; an opaque background left by a line would paint
  // the glyph cells in an older brush colour.
  p.setBackgroundMode(Qt::TransparentMode);
  // The glyphs Qt's own text drawing would place, laid out once per text.
  const KeptFont::Laid& laid = f.Lay(shown, true);
  const QPointF origin(x, y + f.Ascent() - laid.baseline);
  for (const QGlyphRun& run : laid.runs) p.drawGlyphRun(origin, run);
}

int Canvas::TextWidth(const QString& text) { return KeptFontOf(Font).Width(MapText(Font, text)); }

int Canvas::TextHeight(const QString&) { return KeptFontOf(Font).Height(); }

// A point outside the image, or no image at all, gives 0, which is also the value of black.
TColor Canvas::Pixel(int x, int y) {
  if (!image_) return 0;
  Flush();
  const qreal dpr = image_->devicePixelRatio();
  // At ratio 1.5, logical x 3 becomes 4.5 and reads device column 4.
  const int px = static_cast<int>(std::floor(x * dpr)), py = static_cast<int>(std::floor(y * dpr));
  if (px < 0 || py < 0 || px >= image_->width() || py >= image_->height()) return 0;
  return image_->pixel(px, py) & 0xFFFFFF;
}

}  // namespace orvel
