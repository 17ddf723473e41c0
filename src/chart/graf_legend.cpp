// The chart's legend: which colour is which curve, on an opaque box that the
// chart places after the curves where it hides the least of them.
#include <QRect>
#include <algorithm>

#include "canvas.h"
#include "tgraf.h"

namespace orvel {

void TGraf::NastavLegendu(std::vector<LegendEntry> entries) {
  FLegenda = std::move(entries);
  Invalidate();
}

void TGraf::PaintLegend() {
  if (FLegenda.empty()) return;
  Canvas& c = *GetCanvas();
  const TFont keptFont = c.Font;
  const TPen keptPen = c.Pen;
  const TBrush keptBrush = c.Brush;
  c.Font.Bold = false;
  c.Font.Color = clBlack;
  c.Font.SetSize(8);
  constexpr int kMargin = 3;
  constexpr int kSwatch = 18;
  int textWidth = 0;
  int row = 0;
  for (const LegendEntry& e : FLegenda) {
    textWidth = std::max(textWidth, c.TextWidth(e.text));
    row = std::max(row, c.TextHeight(e.text));
  }
  const QSize box(2 * kMargin + kSwatch + 4 + textWidth, 2 * kMargin + row * int(FLegenda.size()));
  // Inside the plot: the corners first, the bottom ones before the top ones
  // (the title and the top labels stand there).
  const int W = width(), H = height();
  const int right = W - 25 - box.width(), left = 45, bottom = H - 30 - box.height(), top = 25;
  const int lowest = H - 24 - box.height();
  c.Flush();
  const QPoint at = LeastInkPlace({{right, bottom}, {left, bottom}, {right, top}, {left, top},
                                   {(left + right) / 2, bottom}, {(left + right) / 2, top},
                                   // Last, down against the frame's bottom side, under curves
                                   // that keep a little off it.
                                   {right, lowest}, {left, lowest}, {(left + right) / 2, lowest}},
                                  box);
  c.Pen.Color = clBlack;
  c.Pen.Width = 1;
  c.Pen.Style = TPenStyle::psSolid;
  c.Brush.Color = FBarvaPozadi;
  c.Rectangle(at.x(), at.y(), at.x() + box.width(), at.y() + box.height());
  int y = at.y() + kMargin;
  for (const LegendEntry& e : FLegenda) {
    // A bar of the curve's colour, not a line: no one reads it as a curve. Filled
    // with the colour the palette shows the curve's lines in.
    const TColor shown = c.Shown(e.color, ColourUse::Line);
    c.Pen.Color = shown;
    c.Pen.Width = 1;
    c.Brush.Color = shown;
    c.Rectangle(at.x() + kMargin, y + row / 2 - 1, at.x() + kMargin + kSwatch, y + row / 2 + 2);
    c.Brush.Color = FBarvaPozadi;
    c.TextOut(at.x() + kMargin + kSwatch + 4, y, e.text);
    y += row;
  }
  c.Font = keptFont;
  c.Pen = keptPen;
  c.Brush = keptBrush;
}

}  // namespace orvel
