#pragma once
// The original's drawing canvas on a QImage: pen, brush and font persist from
// one call to the next (and from one paint to the next), every coordinate is a
// logical pixel, and the image may carry a device-pixel ratio for crisp output.
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>
#include <vector>

#include "colors.h"
#include "fonts.h"
#include "view_palette.h"

namespace orvel {

enum class TPenStyle { psSolid, psDash, psDot };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = TPenStyle::psSolid;
  bool operator==(const TPen&) const = default;
};

struct TBrush {
  TColor Color = clWhite;
  bool operator==(const TBrush&) const = default;
};

// One canvas call with the state that was in force, for tests.
struct CanvasCall {
  enum class Op { MoveTo, LineTo, Polyline, Rectangle, Ellipse, FillRect, FloodFill, TextOut };
  Op op;
  QPoint p1;  // MoveTo/LineTo target, first corner, text origin, fill seed
  QPoint p2;  // second corner; LineTo: its start point
  QVector<QPoint> points;  // Polyline
  QString text;            // TextOut, as written (before any Greek mapping)
  TColor border = 0;       // FloodFill
  TPen pen;
  TBrush brush;
  TFont font;
};

class CanvasRecord {
 public:
  std::vector<CanvasCall> calls;
  void Clear() { calls.clear(); }
  // Every call of one kind, in order.
  std::vector<CanvasCall> Of(CanvasCall::Op op) const;
  // TextOut calls only, in order.
  std::vector<CanvasCall> Texts() const { return Of(CanvasCall::Op::TextOut); }
  // The first TextOut of exactly `text`, if any.
  const CanvasCall* FindText(const QString& text) const;
  // The last TextOut with its top-left at `p` (what shows there now), if any.
  const CanvasCall* LastTextAt(QPoint p) const;
  // Line segments drawn (LineTo and the pieces of every Polyline), as p1 -> p2.
  std::vector<std::pair<QPoint, QPoint>> Segments() const;
};

// The texts a surface shows now, as a reader would take them: every TextOut
// since the surface was last cleared, less those that a later text box or
// fill covered. Kept always (an append per text), resolved only when asked.
class PaintedTexts {
 public:
  struct Text {
    QRect box;
    QString text;  // as shown: Greek letters already mapped
  };
  void AddText(const QRect& box, const QString& text);
  // A fill over `area`: the texts under it are gone.
  void Cover(const QRect& area);
  void Clear();
  // The texts still showing, in the order they were drawn.
  std::vector<Text> Visible() const;
  // The visible texts inside `area` (their box's centre), in reading order.
  std::vector<Text> Within(const QRect& area) const;
  // The visible texts as lines in reading order: top to bottom, each line's
  // pieces left to right.
  QStringList Lines(const QRect& area = QRect()) const;
  // The same lines with the box each covers.
  struct Line {
    QRect box;
    QString text;
  };
  std::vector<Line> LineBoxes(const QRect& area = QRect()) const;
  // Changes with every text or fill.
  quint64 Version() const { return version_; }

 private:
  struct Entry {
    QRect box;
    QString text;
    bool fill = false;
  };
  void Compact();
  std::vector<Entry> entries_;
  mutable std::vector<Text> visible_;
  mutable quint64 visibleVersion_ = ~0ull;
  QRect extent_;
  quint64 version_ = 0;
};

// Joins pieces of one row in reading order: a gap between two boxes becomes
// a space, touching pieces (a letter and its index) stay together.
QString JoinRow(std::vector<PaintedTexts::Text> pieces);

class Canvas {
 public:
  TPen Pen;
  TBrush Brush;
  TFont Font;

  Canvas() = default;
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The image drawn into; its devicePixelRatio maps logical to device pixels.
  void SetTarget(QImage* image);
  // The image as drawn so far (a fill asked for is done first).
  QImage* Target() const {
    if (fillPending_) FillNow(nullptr);
    return image_;
  }
  // Ends pending drawing so that the image can be read or shown.
  void Flush();
  // The whole image in one colour (stored as QImage::fill stores it) before
  // anything else is drawn; where the first drawing is an opaque box, only
  // around that box, which covers the rest anyway.
  void FillBeforeDrawing(QRgb pixel);

  void MoveTo(int x, int y);
  // A line from the pen position to (x, y); the end pixel is left out.
  void LineTo(int x, int y);
  QPoint PenPos() const { return penPos_; }
  void SetPenPos(QPoint p) { penPos_ = p; }
  // The same pixels as MoveTo(first) and LineTo for each further point, in
  // one call; the pen position ends on the last point.
  void Polyline(const QPoint* points, int count);
  void Polyline(const QVector<QPoint>& points) { Polyline(points.constData(), points.size()); }

  // Corners in any order; the right column and the bottom row are left out.
  // Filled with the brush, outlined with the pen.
  void Rectangle(int x1, int y1, int x2, int y2);
  // What Rectangle does besides drawing (for a caller that puts its pixels
  // there itself): the record, the texts it covers, the ground it lays.
  QRect NoteRectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  // Fills with the brush, no outline; right column and bottom row left out.
  void FillRect(const QRect& r);
  // Fills the area around (x, y) bounded by `border` with the brush colour.
  void FloodFill(int x, int y, TColor border);

  // Text with its top-left at (x, y) on an opaque box of the brush colour; the
  // pen position moves to the end of the text.
  void TextOut(int x, int y, const QString& text);
  int TextWidth(const QString& text);
  int TextHeight(const QString& text);

  // The colour of one logical pixel (its top-left device pixel).
  TColor Pixel(int x, int y);

  // The palette's table this canvas draws through: the kind of surface and
  // its own described colour. A canvas without one shows colours as given.
  void SetColourContext(SurfaceKind kind, TColor ground) {
    context_ = true;
    kind_ = kind;
    ground_ = ground;
  }
  // The colour the palette shows for `described` in `use` here.
  // A chart's lines stand out from its ground, whatever colours they were given.
  TColor Shown(TColor described, ColourUse use) const;

  // The pen's width as the palette draws it.
  int ShownWidth() const { return context_ ? ViewPalette::Instance().LineWidth(Pen.Width, Pen.Color, kind_) : Pen.Width; }

  void SetRecorder(CanvasRecord* record) { record_ = record; }
  // Where the canvas notes the texts it shows (the surface's reader record).
  void SetTextLog(PaintedTexts* log) { textLog_ = log; }
  PaintedTexts* TextLog() const { return textLog_; }
  CanvasRecord* Recorder() const { return record_; }

 private:
  QPainter& Painter();
  void ApplyPen(QPainter& p, bool solidShape = false);
  void Record(CanvasCall::Op op, QPoint p1, QPoint p2 = {}, const QString& text = {},
              TColor border = 0, const QVector<QPoint>* points = nullptr);
  qreal StrokeOffset() const;
  void NoteGround(const QRect& r);
  // Does the fill asked for, leaving out the device pixels wholly inside
  // the logical box `covered` (which is about to be filled opaquely).
  void FillNow(const QRect* covered) const;

  QImage* image_ = nullptr;
  mutable bool fillPending_ = false;
  QRgb fillPixel_ = 0;
  std::unique_ptr<QPainter> painter_;
  QPoint penPos_{0, 0};
  CanvasRecord* record_ = nullptr;
  // The last colours resolved, as a paint asks for the same few again and again.
  struct Resolved {
    TColor described = 0, ground = 0, shown = 0;
    int use = -1, palette = -1;
  };
  mutable Resolved resolved_[3];
  bool context_ = false;
  SurfaceKind kind_ = SurfaceKind::Window;
  TColor ground_ = clBlack;
  PaintedTexts* textLog_ = nullptr;
};

}  // namespace orvel
