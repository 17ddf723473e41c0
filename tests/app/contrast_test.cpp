// Every line stands out from its ground, in every gallery state, measured on
// the rendered pixels with WCAG 2.1 relative luminance:
//  - on a chart, every curve, stem and axis has at least 3 : 1 against the
//    chart's ground (the colour most of its pixels show);
//  - on every surface, every text shown has at least 4.5 : 1 against what
//    lies under it (the colour most of its box shows).
// A line is measured along its length (dashed and dotted lines by their
// dashes): its best pixel against the ground; a text by its best pixel
// against its box. A text that a later fill covered shows nothing and is
// left out; one written in its own box colour is not.
// Run with --palette=projector for the projector palette.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <map>

#include "chart_record.h"
#include "state_checks.h"
#include "surface.h"
#include "tgraf.h"
#include "view_palette.h"

namespace orvel::checks {
namespace {

constexpr double kLineContrast = 3.0;
constexpr double kTextContrast = 4.5;

TColor Rgb(QRgb v) { return v & 0xFFFFFFu; }

QRect DeviceRect(const QRect& logical, const QImage& image) {
  const qreal dpr = image.devicePixelRatio();
  return QRect(QPoint(static_cast<int>(logical.left() * dpr), static_cast<int>(logical.top() * dpr)),
               QPoint(static_cast<int>((logical.right() + 1) * dpr) - 1,
                      static_cast<int>((logical.bottom() + 1) * dpr) - 1))
      .intersected(image.rect());
}

// The colour most pixels of `r` show, and how many of them differ from it.
TColor MostCommon(const QImage& image, const QRect& r) {
  std::map<TColor, int> count;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ++count[Rgb(image.pixel(x, y))];
  TColor best = 0;
  int most = -1;
  for (const auto& [c, n] : count)
    if (n > most) best = c, most = n;
  return best;
}

double BestContrast(const QImage& image, const QRect& r, TColor ground) {
  double best = 1.0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) best = std::max(best, ContrastRatio(Rgb(image.pixel(x, y)), ground));
  return best;
}

std::string Hex(TColor c) { return Str(QStringLiteral("#%1").arg(c, 6, 16, QLatin1Char('0'))); }

std::string Ratio(double r) { return Str(QString::number(r, 'f', 2)); }

void CheckLines(TGraf* chart, const CanvasRecord& record, const QImage& image, const std::string& where,
                StateReport& report) {
  const TColor ground = MostCommon(image, image.rect());
  // Where a text's opaque box lies, a line does not show: the layout check
  // reports texts over data; this one measures the ink that shows.
  std::vector<QRect> boxes;
  for (const CanvasCall& c : record.calls)
    if (c.op == CanvasCall::Op::TextOut && !c.text.isEmpty()) boxes.push_back(TextBox(c));
  const auto underText = [&](QPoint p) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const QRect& b) { return b.adjusted(-1, -1, 1, 1).contains(p); });
  };
  std::map<std::string, bool> reported;
  for (const Segment& s : Segments(record)) {
    const TColor shown = chart->GetCanvas()->Shown(s.pen.Color, ColourUse::Line);
    if (shown == ground) continue;  // drawn to erase
    // Along the whole line: its best pixel, a pixel either side of the path.
    const int steps = std::max({std::abs(s.to.x() - s.from.x()), std::abs(s.to.y() - s.from.y()), 1});
    double best = 1.0;
    bool seen = false;
    for (int k = 0; k <= steps && best < kLineContrast; ++k) {
      const QPoint p(s.from.x() + (s.to.x() - s.from.x()) * k / steps, s.from.y() + (s.to.y() - s.from.y()) * k / steps);
      if (underText(p)) continue;
      seen = true;
      best = std::max(best, BestContrast(image, DeviceRect(QRect(p, QSize(1, 1)), image), ground));
    }
    if (!seen || best >= kLineContrast) continue;
    const std::string key = Hex(s.pen.Color);
    if (reported[key]) continue;
    reported[key] = true;
    report.failures.push_back(where + ": a line of " + key + " shows " + Ratio(best) + " : 1 against the ground " +
                              Hex(ground) + " (at least 3 : 1), from (" + std::to_string(s.from.x()) + ", " +
                              std::to_string(s.from.y()) + ")");
  }
}

void CheckTexts(Surface* surface, const CanvasRecord& record, const QImage& image, const std::string& where,
                StateReport& report) {
  // Only what shows now: the last text written at each place.
  std::map<std::pair<int, int>, const CanvasCall*> last;
  for (const CanvasCall& c : record.calls)
    if (c.op == CanvasCall::Op::TextOut && !c.text.trimmed().isEmpty()) last[{c.p1.x(), c.p1.y()}] = &c;
  for (const auto& [at, c] : last) {
    const QRect box = DeviceRect(TextBox(*c), image);
    if (box.isEmpty()) continue;
    const TColor under = MostCommon(image, box);
    const double best = BestContrast(image, box, under);
    const Canvas& canvas = *surface->GetCanvas();
    const bool ownBoxColour =
        canvas.Shown(c->font.Color, ColourUse::Text) == canvas.Shown(c->brush.Color, ColourUse::Fill);
    if (best == 1.0 && !ownBoxColour) continue;  // covered by a later fill
    if (best >= kTextContrast) continue;
    report.failures.push_back(where + ": the text \"" + Str(c->text) + "\" at (" + std::to_string(at.first) + ", " +
                              std::to_string(at.second) + ") shows " + Ratio(best) + " : 1 against " + Hex(under) +
                              " (at least 4.5 : 1)");
  }
}

void CheckContrast(QWidget* widget, const std::string& state, StateReport& report) {
  const std::vector<Surface*> surfaces = VisibleSurfaces(widget);
  if (surfaces.empty()) {
    report.nothingToCheck = "no painted surface";
    return;
  }
  for (Surface* s : surfaces) {
    CanvasRecord record;
    s->GetCanvas()->SetRecorder(&record);
    s->Repaint();
    s->GetCanvas()->SetRecorder(nullptr);
    const QImage& image = s->Image();
    auto* chart = qobject_cast<TGraf*>(s);
    const std::string where = state + ", " + (chart ? ChartName(widget, chart) : std::string("window surface"));
    if (chart) CheckLines(chart, record, image, where, report);
    CheckTexts(s, record, image, where, report);
  }
}

}  // namespace
}  // namespace orvel::checks

int main(int argc, char** argv) {
  return orvel::checks::RunStateChecks(argc, argv, "Contrast", orvel::checks::CheckContrast);
}
