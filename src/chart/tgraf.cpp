#include "tgraf.h"

#include <QAction>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <cmath>
#include <QRect>
#include <QtMath>
#include <algorithm>
#include <climits>
#include <vector>
#include <QResizeEvent>

#include "chart_export.h"
#include "exercise_window.h"
#include "graf_accessible.h"
#include "graf_drawing.h"
#include "graf_geometry.h"
#include "line_stamps.h"
#include "number_format.h"

namespace orvel {

namespace {

QPoint ToQPoint(graf::GrafPoint p) { return QPoint(p.x, p.y); }

void Line(Canvas& c, graf::GrafPoint from, graf::GrafPoint to) {
  LineStamps::Shared().Line(c, ToQPoint(from), ToQPoint(to));
}
void Line(Canvas& c, const graf::Line& l) { Line(c, l.from, l.to); }

const QString kSans = QStringLiteral("MS Sans Serif");
const QString kSymbol = QStringLiteral("Symbol");

}  // namespace

TGraf::TGraf(QWidget* parent) : Surface(parent) {
  // The chart fills its own background, or deliberately leaves the old
  // picture under the new one.
  Erase = false;
  Kind = SurfaceKind::Chart;
  MakeChartReachable(this);
}

TGraf::~TGraf() = default;

#define ORVEL_TGRAF_SETTER(Setter, Field, Type) \
  void TGraf::Setter(Type value) {              \
    Field = value;                              \
    Invalidate();                               \
  }
ORVEL_TGRAF_SETTER(NastavDecimalX, FDecimalX, bool)
ORVEL_TGRAF_SETTER(NastavDecimalY, FDecimalY, bool)
ORVEL_TGRAF_SETTER(NastavYMaxChange, FYMaxChange, std::int32_t)
ORVEL_TGRAF_SETTER(NastavNeprekreslovat, FNeprekreslovat, bool)
ORVEL_TGRAF_SETTER(NastavZeroPoints, FZeroPoints, bool)
ORVEL_TGRAF_SETTER(NastavSpecOsaX, FSpecOsaX, bool)
ORVEL_TGRAF_SETTER(NastavSpecOsaY, FSpecOsaY, bool)
ORVEL_TGRAF_SETTER(NastavCarovyGraf, FCarovyGraf, bool)
ORVEL_TGRAF_SETTER(NastavBarvuPozadi, FBarvaPozadi, TColor)
ORVEL_TGRAF_SETTER(NastavBarvuCary1, FBarvaCary1, TColor)
ORVEL_TGRAF_SETTER(NastavBarvuCary2, FBarvaCary2, TColor)
ORVEL_TGRAF_SETTER(NastavBarvuCary3, FBarvaCary3, TColor)
ORVEL_TGRAF_SETTER(NastavPopisX, FPopisX, const QString&)
ORVEL_TGRAF_SETTER(NastavPopisY, FPopisY, const QString&)
ORVEL_TGRAF_SETTER(NastavNazevGrafu, FNazevGrafu, const QString&)
ORVEL_TGRAF_SETTER(NastavMeritkoX, FMeritkoX, float)
ORVEL_TGRAF_SETTER(NastavMeritkoY, FMeritkoY, float)
ORVEL_TGRAF_SETTER(NastavTypOs, FTypOs, std::int32_t)
#undef ORVEL_TGRAF_SETTER

void TGraf::SnapWidth() {
  const int snapped = graf::SnapWidth(width());
  if (snapped != width()) resize(snapped, height());
}

void TGraf::TraceCurve(int curve, std::int64_t fullScale) {
  static const TColor TGraf::*const kColors[3] = {&TGraf::FBarvaCary1, &TGraf::FBarvaCary2,
                                                  &TGraf::FBarvaCary3};
  Canvas& c = *GetCanvas();
  c.Pen.Color = this->*kColors[curve];
  graf::TraceSettings s;
  s.widthClass = graf::WidthClass(width());
  s.zeroPoints = FZeroPoints;
  s.height = height();
  s.fullScale = fullScale;
  graf::TraceCurve(Data, graf::kCurveBase[curve], s, trace_);
  DrawTrace(c, trace_);
  int first = 0;
  for (int r = 0; r < trace_.runCount; ++r) {
    for (int k = 0; k < trace_.runLength[r]; ++k) {
      const graf::GrafPoint a = trace_.points[first + std::max(0, k - 1)],
                            b = trace_.points[first + k];
      NoteInk(a.x, a.y, b.x, b.y);
    }
    first += trace_.runLength[r];
  }
}

void TGraf::NoteInk(int x1, int y1, int x2, int y2) {
  if (inkRows_.empty()) return;
  const int last = static_cast<int>(inkRows_.size()) - 1;
  const int left = std::clamp(std::min(x1, x2), 0, last);
  const int right = std::clamp(std::max(x1, x2), 0, last);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  for (int x = left; x <= right; ++x) {
    inkRows_[x].first = std::min(inkRows_[x].first, top);
    inkRows_[x].second = std::max(inkRows_[x].second, bottom);
  }
}

bool TGraf::InkCannotReach(const QRect& box) const {
  if (!inkMapped_) return false;
  // Letters drawn before may hold pixels of a curve's colour too.
  for (const QRect& t : textBoxes_)
    if (t.intersects(box)) return false;
  // A wide pen's round ends and the device pixels' rounding stay within
  // this of the lines' ends.
  constexpr int kReach = 4;
  const QRect near = box.adjusted(-kReach, -kReach, kReach, kReach);
  const int last = static_cast<int>(inkRows_.size()) - 1;
  for (int x = std::max(0, near.left()); x <= std::min(last, near.right()); ++x)
    if (inkRows_[x].first <= near.bottom() && inkRows_[x].second >= near.top()) return false;
  // Ink further left or right than the columns mapped is out of the picture.
  return true;
}

bool TGraf::ShowsData() const {
  if (!FCarovyGraf) return ShowLine1 || ShowLine2 || ShowLine3;
  return std::any_of(Data, Data + graf::kLastIndex + 1, [](std::int32_t v) { return v != 0; });
}

void TGraf::KresliData() {
  const std::int64_t f = graf::FullScale(Data, true, false, false, FYMaxChange);
  SnapWidth();
  TraceCurve(0, f);
  // The texts of the last paint that the new curve runs into again over
  // it, and the tick labels that a paint without data left out.
  Canvas& c = *GetCanvas();
  c.Flush();
  const TFont font = c.Font;
  for (const PlacedText& t : texts_) {
    c.Font = t.font;
    if (!t.text.isEmpty() && DataInkUnder(QRect(t.at, Measure(t.text)).adjusted(-1, -1, 1, 1)))
      PutText(t.at.x(), t.at.y(), t.text, false);
  }
  c.Font = font;
  if (!labelsDrawn_) {
    const TColor brush = c.Brush.Color;
    c.Brush.Color = FBarvaPozadi;
    c.Font.SetSize(10);
    PaintTickLabels(graf::EffectiveLayout(FTypOs), true);
    c.Font = font;
    c.Brush.Color = brush;
  }
  // Drawn from outside a paint: show it now.
  update();
  NoteChanged();
}

void TGraf::Paint() {
  ++paintDepth_;
  Canvas& c = *GetCanvas();
  c.Brush.Color = FBarvaPozadi;
  c.Pen.Color = clBlack;
  c.Pen.Color = clBlack;
  if (FTypOs != 1 && FTypOs != 2) NastavTypOs(1);
  const int layout = graf::EffectiveLayout(FTypOs);

  graf::LayoutLines axes = graf::AxisLines(layout, width(), height(), !FCarovyGraf);
  if (layout == 2) {
    // A title that reaches the Y axis: the axis starts below it.
    const QRect title = TitleBox();
    if (!title.isEmpty() && title.left() <= width() / 2 + 2 && title.right() >= width() / 2 - 2)
      axes.yAxis.from.y = std::max(axes.yAxis.from.y, title.bottom() + 3);
  }
  std::vector<AxesLine>& lines = axesLines_;
  lines.clear();
  for (int k = 0; k < axes.tickCount; ++k) lines.push_back({axes.ticks[k], 3, TPenStyle::psSolid});
  lines.push_back({axes.yAxis, 3, TPenStyle::psSolid});
  for (int k = 1; k < axes.frameCount; ++k)
    lines.push_back({{axes.frame[k - 1], axes.frame[k]}, 1, TPenStyle::psDash});
  for (int k = 0; k < axes.gridCount; ++k) lines.push_back({axes.grid[k], 1, TPenStyle::psDot});
  lines.push_back({graf::XAxis(width(), height()), 2, TPenStyle::psSolid});
  DrawAxes(!FNeprekreslovat, lines);

  const std::int64_t f = graf::FullScale(Data, ShowLine1, ShowLine2, ShowLine3, FYMaxChange);
  SnapWidth();

  // Over a fresh background the curves and stems are the only data ink.
  inkRows_.assign(std::max(1, width()), {INT_MAX, INT_MIN});
  textBoxes_.clear();
  if (!FCarovyGraf) {
    c.Pen.Width = 2;
    const bool shown[3] = {ShowLine1, ShowLine2, ShowLine3};
    for (int curve = 0; curve < 3; ++curve)
      if (shown[curve]) TraceCurve(curve, f);
  } else {
    c.Pen.Color = FBarvaCary1;
    c.Pen.Width = 2;
    graf::CurveStems(Data, width(), height(), f, stems_);
    for (int k = 0; k < stems_.count; ++k) {
      const graf::Stem& s = stems_.stems[k];
      Line(c, {s.x, s.fromY}, {s.x, s.toY});
      NoteInk(s.x, s.fromY, s.x, s.toY);
    }
  }
  inkMapped_ = !FNeprekreslovat;

  // The texts come after the data, so that no curve or stem runs over a
  // letter: each where it hides nothing, else on its own box (PutText).
  texts_.clear();
  labelsDrawn_ = false;
  c.Flush();
  PaintTexts(layout);
  inkMapped_ = false;
  inkRows_.clear();
  PaintLegend();
  --paintDepth_;
}

void TGraf::DrawAxes(bool ground, const std::vector<AxesLine>& lines) {
  Canvas& c = *GetCanvas();
  const int W = width(), H = height();
  auto drawLines = [&c, &lines] {
    for (const AxesLine& l : lines) {
      c.Pen.Width = l.width;
      c.Pen.Style = l.style;
      Line(c, l.line);
    }
  };
  // The background with its outline and the lines are all black on the
  // background (the gaps of dashes and dots), so their pixels depend only on
  // the lines and the picture's size: they are drawn once in key colours and
  // then copied, in the colours shown now.
  QImage* image = c.Target();
  bool copy = image && image->format() == QImage::Format_RGB32 && LineStamps::Shared().Enabled() &&
              c.Brush.Color != clBlack;
  c.Pen.Width = 2;
  copy = copy && c.ShownWidth() == 2;
  for (const AxesLine& l : lines) {
    c.Pen.Width = l.width;
    copy = copy && c.ShownWidth() == l.width;
  }
  if (!copy) {
    c.Pen.Width = 2;
    if (ground) c.Rectangle(0, 0, W - 1, H - 1);
    drawLines();
    return;
  }
  if (axesCopy_.lines != lines || axesCopy_.ground != ground || axesCopy_.logical != QSize(W, H) ||
      axesCopy_.size != image->size() || axesCopy_.dpr != image->devicePixelRatio()) {
    constexpr QRgb kEmpty = 0xFF0000FFu;
    constexpr TColor kPen = RGB(255, 0, 0), kGap = RGB(0, 255, 0);
    QImage scratch(image->size(), QImage::Format_RGB32);
    scratch.setDevicePixelRatio(image->devicePixelRatio());
    scratch.fill(kEmpty);
    Canvas keyed;
    keyed.SetTarget(&scratch);
    keyed.Pen.Color = kPen;
    keyed.Brush.Color = kGap;
    keyed.Pen.Width = 2;
    if (ground) keyed.Rectangle(0, 0, W - 1, H - 1);
    for (const AxesLine& l : lines) {
      keyed.Pen.Width = l.width;
      keyed.Pen.Style = l.style;
      Line(keyed, l.line);
    }
    keyed.Flush();
    axesCopy_.spans.clear();
    for (int y = 0; y < scratch.height(); ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
      for (int x = 0; x < scratch.width();) {
        const QRgb v = row[x];
        int end = x + 1;
        while (end < scratch.width() && row[end] == v) ++end;
        if (v != kEmpty) axesCopy_.spans.push_back({y, x, end - x, (v & 0xFFFFFFu) == kPen});
        x = end;
      }
    }
    axesCopy_.lines = lines;
    axesCopy_.ground = ground;
    axesCopy_.logical = QSize(W, H);
    axesCopy_.size = image->size();
    axesCopy_.dpr = image->devicePixelRatio();
  }
  // What the background box notes (the ground the colours below are shown
  // on), and the calls as drawing them would make them, for a recorder.
  c.Pen.Width = 2;
  if (ground) c.NoteRectangle(0, 0, W - 1, H - 1);
  if (c.Recorder()) {
    c.SetTarget(nullptr);
    drawLines();
    c.SetTarget(image);
  }
  c.Pen.Color = clBlack;
  const QRgb pen = 0xFF000000u | c.Shown(clBlack, ColourUse::Line);
  const QRgb gap = 0xFF000000u | c.Shown(c.Brush.Color, ColourUse::Fill);
  QRgb* bits = reinterpret_cast<QRgb*>(image->bits());
  const qsizetype stride = image->bytesPerLine() / 4;
  for (const AxesSpan& span : axesCopy_.spans)
    std::fill_n(bits + span.y * stride + span.x, span.length, span.pen ? pen : gap);
  const AxesLine& last = lines.back();
  c.Pen.Width = last.width;
  c.Pen.Style = last.style;
  c.SetPenPos(ToQPoint(last.line.to));
}

void TGraf::PaintTexts(int layout) {
  Canvas& c = *GetCanvas();
  const int W = width(), H = height();
  PaintXCaption();
  if (layout == 2) {
    if (FSpecOsaY) {
      c.Font.Name = kSymbol;
      PutText(W / 2 + 5, 25, QStringLiteral("j"));
      c.Font.Name = kSans;
      PutText(W / 2 + 15, 25, QStringLiteral("[°]"));
    } else {
      PutText(W / 2 + 5, 25, Shown(FPopisY));
    }
  } else {
    const QPoint at = YCaptionPlace();
    PutText(at.x(), at.y(), Shown(FPopisY));
  }
  // Never set back: from the second paint on every text is 10-point.
  c.Font.SetSize(10);
  PaintTickLabels(layout, ShowsData());
  c.Font.Bold = true;
  c.Font.SetSize(10);
  PutText(50, 2, Shown(FNazevGrafu));
  c.Font.Bold = false;
}

void TGraf::PaintTickLabels(int layout, bool dataShown) {
  // A chart without data has no values to label.
  shownLabels_.count = 0;
  if (!dataShown) return;
  PaintLabels(layout,
              graf::AxisLabels(layout, width(), height(), FMeritkoX, FMeritkoY, FDecimalX, FDecimalY, !FCarovyGraf));
  labelsDrawn_ = true;
}

bool TGraf::DataInkUnder(const QRect& box) {
  if (InkCannotReach(box)) return false;
  Canvas& c = *GetCanvas();
  if (!c.Target()) return false;
  const QImage& image = *c.Target();
  const qreal dpr = image.devicePixelRatio();
  const QRect device = QRect(QPoint(qFloor(box.left() * dpr), qFloor(box.top() * dpr)),
                             QPoint(qCeil((box.right() + 1) * dpr) - 1, qCeil((box.bottom() + 1) * dpr) - 1))
                           .intersected(image.rect());
  // Curves and stems are drawn aliased: their pixels are their colours, as
  // the palette shows them.
  QRgb colours[3];
  int n = 0;
  const QRgb ground = c.Shown(FBarvaPozadi, ColourUse::Fill) & 0xFFFFFFu;
  const QRgb axes = c.Shown(clBlack, ColourUse::Line) & 0xFFFFFFu;
  for (TColor colour : {FBarvaCary1, FBarvaCary2, FBarvaCary3}) {
    const QRgb rgb = c.Shown(colour, ColourUse::Line) & 0xFFFFFFu;
    if (rgb != ground && rgb != axes) colours[n++] = rgb;
  }
  for (int y = device.top(); y <= device.bottom(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = device.left(); x <= device.right(); ++x) {
      const QRgb p = row[x] & 0xFFFFFFu;
      for (int k = 0; k < n; ++k)
        if (p == colours[k]) return true;
    }
  }
  return false;
}

void TGraf::PutText(int x, int y, const QString& text, bool keep) {
  Canvas& c = *GetCanvas();
  if (!text.isEmpty()) {
    // Where a curve or stem passes, the text stands on a box of the
    // background a pixel wider all round, so that no letter touches data.
    const QRect margin = QRect(QPoint(x, y), Measure(text)).adjusted(-1, -1, 1, 1);
    if (DataInkUnder(margin)) c.FillRect(margin);
  }
  c.TextOut(x, y, text);
  // With room for letters that reach out of their box.
  if (inkMapped_ && !text.isEmpty())
    textBoxes_.push_back(QRect(QPoint(x, y), Measure(text)).adjusted(-3, -3, 3, 3));
  if (keep) texts_.push_back({QPoint(x, y), text, c.Font});
}

QRect TGraf::TitleBox() {
  if (FNazevGrafu.isEmpty()) return {};
  TFont& font = GetCanvas()->Font;
  const TFont kept = font;
  font.Bold = true;
  font.SetSize(10);
  const QSize size = Measure(Shown(FNazevGrafu));
  font = kept;
  return QRect(QPoint(50, 2), size);
}

QPoint TGraf::YCaptionPlace() {
  // Left of the Y axis and its ticks (x 35 on), between the labels of the
  // top tick and of the one below it; where it does not fit there, right of
  // the axis at the top of the plot.
  const QSize size = Measure(Shown(FPopisY));
  const int H = height();
  TFont& font = GetCanvas()->Font;
  const TFont kept = font;
  font.SetSize(10);
  const int labelHeight = Measure(QStringLiteral("0")).height();
  font = kept;
  const int below = H / 2 - ((H / 2 - 20) / 2) - 5;  // the top of the next label's box
  const int x = std::min(10, 35 - size.width());
  const int y = std::min(35, below - size.height() - 1);
  if (x >= 1 && y >= 15 + labelHeight + 1) return QPoint(x, y);
  return QPoint(45, 22);
}

int TGraf::InkUnder(const QRect& box, int enough, RowInk& rows) {
  if (!rect().contains(box)) return box.width() * box.height() + 1;
  // The image being drawn: the shown one, or a picture being rendered. The
  // paint flushed it before the texts; texts since then are already in it.
  Canvas& c = *GetCanvas();
  if (!c.Target()) return 0;
  const QImage& image = *c.Target();
  const qreal dpr = image.devicePixelRatio();
  const QRect device = QRect(QPoint(qFloor(box.left() * dpr), qFloor(box.top() * dpr)),
                             QPoint(qCeil((box.right() + 1) * dpr) - 1, qCeil((box.bottom() + 1) * dpr) - 1))
                           .intersected(image.rect());
  const QRgb background = c.Shown(FBarvaPozadi, ColourUse::Fill) & 0xFFFFFFu;
  // Places tried one after another overlap: each row of a column range is
  // counted once.
  auto range = std::find_if(rows.begin(), rows.end(), [&device](const RowInkRange& r) {
    return r.left == device.left() && r.right == device.right();
  });
  if (range == rows.end())
    range = rows.insert(rows.end(), {device.left(), device.right(), std::vector<int>(image.height(), -1)});
  int ink = 0;
  for (int y = device.top(); y <= device.bottom(); ++y) {
    int& counted = range->counts[y];
    if (counted < 0) {
      const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      counted = 0;
      for (int x = device.left(); x <= device.right(); ++x) counted += (row[x] & 0xFFFFFFu) != background;
    }
    ink += counted;
    if (ink >= enough) return ink;
  }
  return ink;
}

QSize TGraf::Measure(const QString& text) {
  // Labels and captions rarely change from one paint to the next.
  const TFont& f = GetCanvas()->Font;
  const QString key = f.Name + QLatin1Char('/') + QString::number(f.Height) + (f.Bold ? u'b' : u'r') + text;
  auto it = textSizes_.constFind(key);
  if (it != textSizes_.constEnd()) return *it;
  if (textSizes_.size() > 256) textSizes_.clear();
  Canvas& c = *GetCanvas();
  const QSize size(c.TextWidth(text), c.TextHeight(text));
  textSizes_.insert(key, size);
  return size;
}

QPoint TGraf::LeastInkPlace(const std::vector<QPoint>& places, QSize box) {
  QPoint best = places.front();
  int least = -1;
  RowInk rows;
  for (const QPoint& p : places) {
    // Counting stops once a place is no better than the best so far.
    const int ink = InkUnder(QRect(p, box), least < 0 ? INT_MAX : least, rows);
    if (least < 0 || ink < least) {
      least = ink;
      best = p;
    }
    if (ink == 0) break;
  }
  return best;
}

void TGraf::PaintXCaption() {
  Canvas& c = *GetCanvas();
  const int W = width(), H = height();
  struct Piece {
    const QString* face;
    QString text;
    int dx;
  };
  std::vector<Piece> pieces;
  int originX = W - 50;
  if (FSpecOsaX) {
    // The unit a space after the ω, as every caption writes it.
    c.Font.Name = kSymbol;
    const int unitAt = Measure(QStringLiteral("w")).width() + Measure(QStringLiteral(" ")).width();
    pieces = {{&kSymbol, QStringLiteral("w"), 0}, {&kSans, QStringLiteral("[rad/s]"), unitAt}};
    originX = W - 50 - unitAt;
  } else {
    pieces = {{&kSans, Shown(FPopisX), 0}};
  }
  int extent = 0, tall = 0;
  for (const Piece& p : pieces) {
    c.Font.Name = *p.face;
    if (!p.text.isEmpty()) extent = std::max(extent, p.dx + Measure(p.text).width());
    tall = std::max(tall, Measure(p.text).height());
  }
  c.Font.Name = kSans;

  // Where it stands, else inside the frame's right side from the axis
  // upwards, else under the X labels; where every place would hide some ink,
  // the place that hides the least.
  const int originY = H / 2 - 20;
  QPoint at(originX, originY);
  if (extent > 0 && !FNeprekreslovat) {
    const int inside = std::min(originX, W - 42 - extent + 1);
    std::vector<QPoint> places = {{originX, originY}};
    if (inside >= 42) {
      for (int y = originY; y >= 22; y -= 2) places.emplace_back(inside, y);
      for (int y = H / 2 + 28; y + tall <= H - 22; y += 2) places.emplace_back(inside, y);
    }
    at = LeastInkPlace(places, QSize(extent, tall));
  }
  for (const Piece& p : pieces) {
    c.Font.Name = *p.face;
    PutText(at.x() + p.dx, at.y(), p.text);
  }
  c.Font.Name = kSans;
}

void TGraf::PaintLabels(int layout, const graf::TickLabels& labels) {
  Canvas& c = *GetCanvas();
  shownLabels_ = labels;
  // The Y labels end left of the axis and its ticks. Where one is too wide
  // for that, all four take the first that fits them all of: fewer decimals,
  // a smaller face, the exponent form, ever fewer digits of it. All but the
  // last keep the axis's rule; the last still read within their last digit.
  const int limit = layout == 2 ? width() / 2 - 5 : 34;
  struct Form {
    int points;
    int decimals;
    int digits;  // > 0: the exponent form with these significant digits
  };
  double values[10];
  int n = 0;
  int decimals = 1, digits = 0;
  for (int k = 0; k < labels.count; ++k)
    if (labels.labels[k].yAxis) {
      values[n++] = labels.labels[k].value;
      decimals = labels.labels[k].decimals;
      digits = labels.labels[k].exponentDigits;
    }
  std::vector<Form> forms;
  if (digits == 0) {
    // Plainly: as the axis takes them, then with only the decimals the
    // labels need, then in exponent form.
    const int fewest = graf::AxisDecimals(values, n, 0);
    forms = {{10, decimals, 0}, {10, fewest, 0}, {8, decimals, 0}, {8, fewest, 0}};
    digits = graf::AxisExponentDigits(values, n);
  }
  forms.insert(forms.end(), {{10, 0, digits}, {8, 0, digits}});
  // Where even that is too wide: ever fewer digits, each read within its last.
  for (int d = digits - 1; d >= 1; --d) forms.push_back({8, 0, d});
  auto textOf = [](const graf::TickLabel& l, const Form& f) {
    return QString::fromStdString(f.digits == 0 ? graf::PlainLabelText(l.value, f.decimals)
                                                : graf::ExponentLabelText(l.value, f.digits));
  };
  // Layout 1 labels may start further left, at the control's edge.
  auto placeOf = [&](const graf::TickLabel& l, int w) {
    const int x = l.at.x + w - 1 > limit ? limit + 1 - w : l.at.x;
    return std::pair<int, bool>{x, x >= (layout == 2 ? l.at.x : 1)};
  };
  Form chosen = forms.back();
  for (const Form& f : forms) {
    c.Font.SetSize(f.points);
    bool all = true;
    for (int k = 0; k < labels.count && all; ++k)
      if (labels.labels[k].yAxis) all = placeOf(labels.labels[k], Measure(textOf(labels.labels[k], f)).width()).second;
    if (all) {
      chosen = f;
      break;
    }
  }
  c.Font.SetSize(10);
  const int fullHeight = Measure(QString()).height();
  for (int k = 0; k < labels.count; ++k) {
    const graf::TickLabel& l = labels.labels[k];
    if (!l.yAxis) {
      c.Font.SetSize(10);
      const QString text = QString::fromStdString(l.text);
      // Just left of its tick and of the grid line there, so that in a
      // narrow chart no label stands nearer to the tick before; off a curve
      // that runs there, a little lower or further left, still by its tick.
      const QSize box(Measure(text).width(), fullHeight);
      const int x = l.tickX - 3 - box.width();
      std::vector<QPoint> places;
      for (int dy : {0, 2, 4})
        for (int dx : {0, -2, -4}) places.emplace_back(x + dx, l.at.y + dy);
      const QPoint at = FNeprekreslovat ? places.front() : LeastInkPlace(places, box);
      PutText(at.x(), at.y(), text);
      continue;
    }
    c.Font.SetSize(chosen.points);
    const QString text = textOf(l, chosen);
    shownLabels_.labels[k].text = text.toStdString();
    const int x = std::max(0, placeOf(l, Measure(text).width()).first);
    const int y = l.at.y + (fullHeight - Measure(text).height()) / 2;
    QPoint at(x, y);
    if (layout == 2 && !FNeprekreslovat) {
      // Inside the plot: off a curve or stem by the axis, a little further left.
      const QSize box = Measure(text);
      std::vector<QPoint> places;
      for (int left = x; left >= 42 && left >= x - 12; left -= 2) places.emplace_back(left, y);
      if (!places.empty()) at = LeastInkPlace(places, box);
    }
    PutText(at.x(), at.y(), text);
  }
  c.Font.SetSize(10);
}

QImage TGraf::RenderImage(qreal devicePixelRatio) {
  Canvas& c = *GetCanvas();
  c.Flush();
  QImage* shown = c.Target();
  CanvasRecord* recorder = c.Recorder();
  const TPen pen = c.Pen;
  const TBrush brush = c.Brush;
  const TFont font = c.Font;
  const QPoint penPos = c.PenPos();
  const std::int32_t typOs = FTypOs;
  // The width class first, so that the drawing below resizes nothing.
  SnapWidth();
  QImage picture((QSizeF(size()) * devicePixelRatio).toSize(), QImage::Format_RGB32);
  picture.setDevicePixelRatio(devicePixelRatio);
  const TColor ground = c.Shown(FBarvaPozadi, ColourUse::Fill);
  picture.fill(QColor((ground >> 16) & 0xFF, (ground >> 8) & 0xFF, ground & 0xFF));
  c.SetRecorder(nullptr);
  c.SetTarget(&picture);
  // Texts at the size the chart shows them now (10 points after its first paint).
  Paint();
  c.SetTarget(shown);
  c.SetRecorder(recorder);
  c.Pen = pen;
  c.Brush = brush;
  c.Font = font;
  c.SetPenPos(penPos);
  FTypOs = typOs;
  return picture;
}

QString TGraf::Shown(const QString& text) {
  if (text.isEmpty()) return text;
  return QCoreApplication::translate("orvel::TGraf", text.toUtf8().constData());
}

QString TGraf::XAxisName() const {
  if (FSpecOsaX) return QStringLiteral("ω [rad/s]");
  return FPopisX.trimmed().isEmpty() ? QStringLiteral("x") : Shown(FPopisX.trimmed());
}

QString TGraf::YAxisName() const {
  if (FSpecOsaY && graf::EffectiveLayout(FTypOs) == 2) return QStringLiteral("φ [°]");
  return FPopisY.trimmed().isEmpty() ? QStringLiteral("y") : Shown(FPopisY.trimmed());
}

QString TGraf::AxisToolTip(QPoint pos) const {
  const int W = width(), H = height();
  const graf::Frame frame = graf::PlotFrame(W, H);
  if (!frame.Contains(pos.x(), pos.y())) return {};
  // The labels' scale: the value of one pixel along each axis.
  const int g = H / 2 - 20;
  double x = 0.0, xPerPixel = 0.0;
  if (graf::EffectiveLayout(FTypOs) == 2) {
    // Between the ticks labelled -MeritkoX / 2 and +MeritkoX / 2.
    const int left = graf::SecondLayoutTick(W, -1, !FCarovyGraf), right = graf::SecondLayoutTick(W, 1, !FCarovyGraf);
    xPerPixel = right > left ? static_cast<double>(FMeritkoX) / (right - left) : 0.0;
    x = (pos.x() - (left + right) / 2.0) * xPerPixel;
  } else {
    const int fifth = (W - 80) / 5;
    xPerPixel = fifth > 0 ? static_cast<double>(FMeritkoX) * 0.2 / fifth : 0.0;
    x = (pos.x() - 40) * xPerPixel;
  }
  const double yPerPixel = g / 2 > 0 ? static_cast<double>(FMeritkoY) * 0.5 / (g / 2) : 0.0;
  const double y = (H / 2 - pos.y()) * yPerPixel;
  // Decimals down to about a pixel's worth.
  auto text = [](double v, double perPixel) {
    const double step = std::abs(perPixel);
    const int decimals = step > 0 && std::isfinite(step) ? std::clamp(static_cast<int>(std::ceil(-std::log10(step))), 0, 6) : 1;
    return QString::fromStdString(ShownNumber(v, 6, decimals));
  };
  return QStringLiteral("%1 = %2\n%3 = %4").arg(XAxisName(), text(x, xPerPixel), YAxisName(), text(y, yPerPixel));
}

QMenu* TGraf::CreateContextMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  connect(menu->addAction(Shown(kSavePictureText)), &QAction::triggered, this, [this] { SaveChartPicture(*this); });
  connect(menu->addAction(Shown(kCopyPictureText)), &QAction::triggered, this, [this] { CopyChartPicture(*this); });
  connect(menu->addAction(Shown(kSaveCsvText)), &QAction::triggered, this, [this] { SaveChartCsv(*this); });
  // The whole exercise, where the window can keep it as a set-up file.
  if (auto* exercise = qobject_cast<ExerciseWindow*>(window()); exercise && !exercise->SetupExercise().isEmpty()) {
    menu->addSeparator();
    QAction* save = menu->addAction(tr("Uložit nastavení…"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, exercise, [exercise] { exercise->SaveSetup(); });
  }
  return menu;
}

void TGraf::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = CreateContextMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(e->globalPos());
  e->accept();
}

bool TGraf::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    const QString values = AxisToolTip(help->pos());
    // A tip the window gave the chart comes first.
    QString tip = toolTip();
    if (!values.isEmpty()) tip = tip.isEmpty() ? values : tip + QLatin1Char('\n') + values;
    if (tip.isEmpty()) {
      QToolTip::hideText();
      e->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
  }
  return Surface::event(e);
}

void TGraf::resizeEvent(QResizeEvent* e) {
  Surface::resizeEvent(e);
  // Snapping the width inside a paint: the new size is painted whole at once,
  // as a resize from outside is, before the interrupted paint goes on.
  if (paintDepth_ > 0 && isVisible()) Paint();
}

void TGraf::changeEvent(QEvent* e) {
  Surface::changeEvent(e);
  if (e->type() == QEvent::WindowTitleChange) Invalidate();
  // Title, captions and legend are looked up when drawn: they are drawn
  // again in the new language, and a reader is told of the new description.
  if (e->type() == QEvent::LanguageChange) {
    Invalidate();
    NoteChanged();
  }
}

}  // namespace orvel
