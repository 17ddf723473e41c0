/*
 * Captures the canvas calls of one chart repaint and breaks them down for checks. Segments
 * flattens the calls into straight lines, from which Ticks picks short marks by pen and length.
 * LabelProblem and TextBox work on single labels: the number's accuracy and the text's extent.
 */
#include "chart_record.h"

#include <cmath>

#include "tgraf.h"

namespace orvel::checks {

CanvasRecord RecordRepaint(TGraf* chart) {
  CanvasRecord record;
  Canvas* canvas = chart->GetCanvas();
  canvas->SetRecorder(&record);
  chart->Repaint();
  // The canvas was given a pointer to a local, so it must let go before the return.
  canvas->SetRecorder(nullptr);
  return record;
}


std::string LabelProblem(const PrintedNumber& printed, double value, double zeroBelow) {
  const double slack = 1e-6 * std::abs(value);
  const bool nonzero = std::abs(value) > zeroBelow;
  if (nonzero && printed.value == 0.0) return "a nonzero value printed as 0";
  if (std::abs(printed.value - value) > printed.lastDigit / 2 + slack)
    return "not the value at its tick";
  if (nonzero) {
    const double q = value / printed.lastDigit;
    const double tie = (std::floor(q) + 0.5) * printed.lastDigit;
    // Value 0.125 printed to 0.01 gives q = 12.5 and tie = 0.125: either neighbour would pass the
    // half-digit test above.
    if (std::abs(value - tie) <= slack) return "a rounding tie at the printed decimals";
  }
  // Coarse decimals can pass the earlier tests: 0.14 printed as 0.1 is within half a digit but 29
  // % off.
  if (nonzero && std::abs(printed.value - value) > 0.01 * std::abs(value) + slack)
    return "more than 1 % from the value at its tick";
  return {};
}

QRect TextBox(const CanvasCall& t) {
  Canvas measure;
  measure.Font = t.font;
  return QRect(t.p1, QSize(measure.TextWidth(t.text), measure.TextHeight(t.text)));
}

std::vector<Segment> Segments(const CanvasRecord& record) {
  std::vector<Segment> out;
  for (const CanvasCall& c : record.calls) {
    // The call holds the line's end in p1 and its start in p2, hence the swap.
    if (c.op == CanvasCall::Op::LineTo) out.push_back({c.p2, c.p1, c.pen});
    if (c.op == CanvasCall::Op::Polyline)
      for (int i = 1; i < c.points.size(); ++i) out.push_back({c.points[i - 1], c.points[i], c.pen});
  }
  return out;
}

std::vector<Tick> Ticks(const CanvasRecord& record) {
  std::vector<Tick> out;
  for (const Segment& s : Segments(record)) {
    if (s.pen.Width != 3 || s.pen.Color != clBlack) continue;
    const QPoint d = s.to - s.from;
    const QPoint mid = (s.from + s.to) / 2;
    // Zero-length lines are dropped, and longer than 10 pixels is no tick.
    if (d.y() == 0 && std::abs(d.x()) > 0 && std::abs(d.x()) <= 10) out.push_back({mid, false});
    if (d.x() == 0 && std::abs(d.y()) > 0 && std::abs(d.y()) <= 10) out.push_back({mid, true});
  }
  return out;
}

}  // namespace orvel::checks
