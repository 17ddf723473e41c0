#pragma once
// TGraf: the program's own chart control. Up to three integer curves of 421
// drawn samples each, scaled to the control's height, with axes, ticks, dashed
// frame, dotted grid, captions, tick labels and a bold title; curve 1 may be
// drawn as stems instead. Exercises write Data and the ShowLine flags directly
// and call Repaint; every property setter stores its value and invalidates.
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

#include "canvas.h"
#include "chart_reading.h"
#include "chart_units.h"
#include "colors.h"
#include "graf_geometry.h"
#include "surface.h"

class QContextMenuEvent;
class QEvent;
class QMenu;
class QRect;
class QResizeEvent;

namespace orvel {

class TGraf : public Surface {
  Q_OBJECT
 public:
  static constexpr int kDataSize = 1500;

  explicit TGraf(QWidget* parent = nullptr);
  ~TGraf() override;

  // Three curves of 500 samples: curve 1 at 0, curve 2 at 500, curve 3 at 1000.
  // Only relative indices 0..420 of each are ever drawn.
  std::int32_t Data[kDataSize] = {};
  bool ShowLine1 = false;
  bool ShowLine2 = false;
  bool ShowLine3 = false;
  // Filled by the window that owns the chart: what its samples stand for.
  graf::ChartUnits Units;
  // The tick labels as the last paint drew them, each text in the form it
  // took to fit (none where the paint drew none).
  const graf::TickLabels& ShownLabels() const { return shownLabels_; }
  // Filled by the window too: what a reader is told the chart shows.
  graf::ChartReading Reading;

  bool DecimalX() const { return FDecimalX; }
  void NastavDecimalX(bool value);
  bool DecimalY() const { return FDecimalY; }
  void NastavDecimalY(bool value);
  std::int32_t YMaxChange() const { return FYMaxChange; }
  void NastavYMaxChange(std::int32_t value);
  bool Neprekreslovat() const { return FNeprekreslovat; }
  void NastavNeprekreslovat(bool value);
  bool ZeroPoints() const { return FZeroPoints; }
  void NastavZeroPoints(bool value);
  bool SpecOsaX() const { return FSpecOsaX; }
  void NastavSpecOsaX(bool value);
  bool SpecOsaY() const { return FSpecOsaY; }
  void NastavSpecOsaY(bool value);
  bool CarovyGraf() const { return FCarovyGraf; }
  void NastavCarovyGraf(bool value);
  TColor BarvaPozadi() const { return FBarvaPozadi; }
  void NastavBarvuPozadi(TColor value);
  TColor BarvaCary1() const { return FBarvaCary1; }
  void NastavBarvuCary1(TColor value);
  TColor BarvaCary2() const { return FBarvaCary2; }
  void NastavBarvuCary2(TColor value);
  TColor BarvaCary3() const { return FBarvaCary3; }
  void NastavBarvuCary3(TColor value);
  // Captions and title are kept as written (Czech; mark them
  // QT_TRANSLATE_NOOP("orvel::TGraf", …)) and drawn in the current language.
  static QString Shown(const QString& text);
  QString PopisX() const { return FPopisX; }
  void NastavPopisX(const QString& value);
  QString PopisY() const { return FPopisY; }
  void NastavPopisY(const QString& value);
  QString NazevGrafu() const { return FNazevGrafu; }
  void NastavNazevGrafu(const QString& value);
  float MeritkoX() const { return FMeritkoX; }
  void NastavMeritkoX(float value);
  float MeritkoY() const { return FMeritkoY; }
  void NastavMeritkoY(float value);
  std::int32_t TypOs() const { return FTypOs; }
  void NastavTypOs(std::int32_t value);

  // A legend drawn after the curves: a line of each colour beside its text.
  // An empty list shows none. The texts are the caller's, already translated.
  struct LegendEntry {
    TColor color;
    QString text;
  };
  const std::vector<LegendEntry>& Legenda() const { return FLegenda; }
  void NastavLegendu(std::vector<LegendEntry> entries);

  // Whether the full paint draws data: a flagged curve, or a nonzero stem.
  // Only then does it label its ticks.
  bool ShowsData() const;

  // Draws curve 1 at once over whatever the chart shows (no background, axes
  // or labels), scaled from curve 1 alone; the animation calls it per tick.
  void KresliData();

  // Repaint() paints now, Invalidate() schedules a paint; OnClick reports a
  // click. All three come from Surface.

  // The full drawing into a fresh image at the given device-pixel ratio (the
  // logical size unchanged), leaving the chart and its canvas as they were.
  QImage RenderImage(qreal devicePixelRatio);
  // The axes' names as the captions show them.
  QString XAxisName() const;
  QString YAxisName() const;
  // The axis values under a point, in the labels' units; empty outside the frame.
  QString AxisToolTip(QPoint pos) const;
  // The menu of the right mouse button: save or copy the picture, save the data.
  QMenu* CreateContextMenu(QWidget* parent);

 protected:
  // The full drawing.
  void Paint() override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool event(QEvent* e) override;

 private:
  // Resizes the control to its width class.
  void SnapWidth();
  // Traces curve 0, 1 or 2 in its colour with the current pen width.
  void TraceCurve(int curve, std::int64_t fullScale);
  // The captions, the tick labels (with data only) and the title.
  void PaintTexts(int layout);
  void PaintTickLabels(int layout, bool dataShown);
  // The axes, ticks, frame and grid, black on the background.
  struct AxesLine {
    graf::Line line;
    int width = 1;
    TPenStyle style = TPenStyle::psSolid;
    bool operator==(const AxesLine&) const = default;
  };
  // With `ground`, the background box with its outline first.
  void DrawAxes(bool ground, const std::vector<AxesLine>& lines);
  // Whether a curve's or stem's pixel lies inside the box.
  bool DataInkUnder(const QRect& box);
  // Notes the rows a curve's or stem's ink can reach in each column, so
  // that a text box no data can touch is not scanned for it.
  void NoteInk(int x1, int y1, int x2, int y2);
  bool InkCannotReach(const QRect& box) const;
  // TextOut, on a box a pixel wider where data lies under it; kept (for
  // KresliData to draw again) unless `keep` is false.
  void PutText(int x, int y, const QString& text, bool keep = true);
  // The X caption by the right end of the X axis, where its box hides nothing.
  void PaintXCaption();
  // The tick labels, the Y labels fitted left of the Y axis.
  void PaintLabels(int layout, const graf::TickLabels& labels);
  // The title's box (bold, 10 points); empty without a title.
  QRect TitleBox();
  // Where the layout-1 Y caption goes.
  QPoint YCaptionPlace();
  // The size of a text's box in the canvas font now.
  QSize Measure(const QString& text);
  // How many pixels inside the box show something other than the background
  // (counted up to at least `enough`); `rows` keeps the rows counted for
  // the places of one search, which draws nothing meanwhile.
  struct RowInkRange {
    int left = -1, right = -1;
    std::vector<int> counts;  // per device row, -1 until counted
  };
  using RowInk = std::vector<RowInkRange>;
  int InkUnder(const QRect& box, int enough, RowInk& rows);
  // The first of the places where a box would hide no ink, else the one
  // where it would hide the least.
  QPoint LeastInkPlace(const std::vector<QPoint>& places, QSize box);

  // The legend's box, where it hides the least of the curves.
  void PaintLegend();

  int paintDepth_ = 0;
  // The texts of the last paint, where and in which font they stand.
  struct PlacedText {
    QPoint at;
    QString text;
    TFont font;
  };
  std::vector<PlacedText> texts_;
  bool labelsDrawn_ = false;
  // During a full paint's texts: the rows of data ink per column (first >
  // second: none) and the boxes of the texts drawn so far.
  // The pixels of the last axes drawn: spans of pen or gap colour.
  struct AxesSpan {
    int y, x, length;
    bool pen;
  };
  struct AxesCopy {
    std::vector<AxesLine> lines;
    bool ground = false;
    QSize logical;
    QSize size;
    qreal dpr = 0;
    std::vector<AxesSpan> spans;
  };
  std::vector<AxesLine> axesLines_;
  AxesCopy axesCopy_;
  bool inkMapped_ = false;
  std::vector<std::pair<int, int>> inkRows_;
  std::vector<QRect> textBoxes_;
  graf::TickLabels shownLabels_;
  QHash<QString, QSize> textSizes_;
  graf::CurveTrace trace_;
  graf::StemSet stems_;

  bool FDecimalX = false;
  bool FDecimalY = false;
  std::int32_t FYMaxChange = 0;
  bool FNeprekreslovat = false;
  bool FZeroPoints = false;
  bool FSpecOsaX = false;
  bool FSpecOsaY = false;
  bool FCarovyGraf = false;
  TColor FBarvaPozadi = clAqua;
  TColor FBarvaCary1 = clRed;
  TColor FBarvaCary2 = clBlue;
  TColor FBarvaCary3 = clYellow;
  QString FPopisX;
  QString FPopisY;
  QString FNazevGrafu;
  float FMeritkoX = 0.0f;
  float FMeritkoY = 0.0f;
  std::int32_t FTypOs = 0;
  std::vector<LegendEntry> FLegenda;
};

}  // namespace orvel
