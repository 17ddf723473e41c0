#include "tgraf.h"

#include <QEvent>
#include <QResizeEvent>

#include "graf_drawing.h"
#include "graf_geometry.h"
#include "line_stamps.h"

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
}

void TGraf::KresliData() {
  const std::int64_t f = graf::FullScale(Data, true, false, false, FYMaxChange);
  SnapWidth();
  TraceCurve(0, f);
  // Drawn from outside a paint: show it now.
  update();
}

void TGraf::Paint() {
  ++paintDepth_;
  Canvas& c = *GetCanvas();
  c.Brush.Color = FBarvaPozadi;
  c.Pen.Color = clBlack;
  c.Pen.Width = 2;
  if (!FNeprekreslovat) c.Rectangle(0, 0, width() - 1, height() - 1);
  c.Pen.Color = clBlack;
  c.Pen.Width = 3;
  if (FTypOs != 1 && FTypOs != 2) NastavTypOs(1);
  const int layout = graf::EffectiveLayout(FTypOs);

  const graf::LayoutLines axes = graf::AxisLines(layout, width(), height());
  for (int k = 0; k < axes.tickCount; ++k) Line(c, axes.ticks[k]);
  Line(c, axes.yAxis);
  c.Pen.Width = 1;
  c.Pen.Style = TPenStyle::psDash;
  for (int k = 1; k < axes.frameCount; ++k) Line(c, axes.frame[k - 1], axes.frame[k]);
  c.Pen.Style = TPenStyle::psDot;
  for (int k = 0; k < axes.gridCount; ++k) Line(c, axes.grid[k]);
  c.Pen.Width = 2;
  c.Pen.Style = TPenStyle::psSolid;

  Line(c, graf::XAxis(width(), height()));

  const std::int64_t f = graf::FullScale(Data, ShowLine1, ShowLine2, ShowLine3, FYMaxChange);
  SnapWidth();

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
    }
  }

  const int W = width(), H = height();
  if (FSpecOsaX) {
    c.Font.Name = kSymbol;
    c.TextOut(W - 60, H / 2 - 20, QStringLiteral("w"));
    c.Font.Name = kSans;
    c.TextOut(W - 50, H / 2 - 20, QStringLiteral("[rad/s]"));
  } else {
    c.TextOut(W - 50, H / 2 - 20, FPopisX);
  }

  if (layout == 2) {
    if (FSpecOsaY) {
      c.Font.Name = kSymbol;
      c.TextOut(W / 2 + 5, 25, QStringLiteral("j"));
      c.Font.Name = kSans;
      c.TextOut(W / 2 + 15, 25, QStringLiteral("[°]"));
    } else {
      c.TextOut(W / 2 + 5, 25, FPopisY);
    }
  } else {
    c.TextOut(10, 35, FPopisY);
  }
  // Never set back: from the second paint on every text is 10-point.
  c.Font.SetSize(10);
  const graf::TickLabels labels =
      graf::AxisLabels(layout, W, H, FMeritkoX, FMeritkoY, FDecimalX, FDecimalY);
  for (int k = 0; k < labels.count; ++k) {
    const graf::TickLabel& l = labels.labels[k];
    c.TextOut(l.at.x, l.at.y, QString::fromStdString(l.text));
  }

  c.Font.Bold = true;
  c.Font.SetSize(10);
  c.TextOut(50, 2, FNazevGrafu);
  c.Font.Bold = false;
  --paintDepth_;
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
}

}  // namespace orvel
