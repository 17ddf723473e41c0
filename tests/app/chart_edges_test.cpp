// Lines on borders: over every gallery state and mid-run tick, no stem or
// spectrum line of a chart's data stands on the left or right side of its
// plot frame, or in the column beside it, where the frame hides it.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "chart_record.h"
#include "graf_geometry.h"
#include "state_checks.h"
#include "tgraf.h"

namespace orvel::checks {
namespace {

// Where the exercise itself puts a sample at the end of a fixed axis.
const ChartException kExceptions[] = {
    {"orvel::TForm7", 5,
     "periodic sampling: the time axis spans exactly one period T of the signal, 420 indices, and "
     "the sample at index 420 is the first of the next period, where the exercise puts it"},
    {"orvel::TForm13", 5,
     "non-periodic sampling: the time axis is fixed at 20 s over 420 indices, and a sampling period "
     "that divides 20 s puts its last sample at 20 s"},
};

void CheckChartEdges(QWidget* widget, const std::string& state, StateReport& report) {
  int checked = 0;
  for (TGraf* g : VisibleCharts(widget)) {
    if (!g->CarovyGraf()) continue;  // a curve may well start at the frame
    const bool shown[3] = {g->ShowLine1, g->ShowLine2, g->ShowLine3};
    bool any = false;
    for (int c = 0; c < 3; ++c) any = any || (shown[c] && graf::CurveMagnitude(g->Data, 500 * c) > 0);
    if (!any) continue;
    ++checked;
    const graf::Frame frame = graf::PlotFrame(g->width(), g->height());
    const int full = frame.bottom - frame.top;
    // With the first layout the left side is the vertical axis, where a line
    // shows over it in its own colour.
    const bool leftIsAxis = graf::EffectiveLayout(g->TypOs()) != 2;
    const bool rightAllowed = ChartExceptionFor(widget, g, kExceptions) != nullptr;
    const CanvasRecord record = RecordRepaint(g);
    const std::vector<Tick> ticks = Ticks(record);
    for (const Segment& s : Segments(record)) {
      if (s.from.x() != s.to.x() || s.from.y() == s.to.y()) continue;
      const int x = s.from.x();
      // A column beside the side merges with it just as well.
      const bool onRight = std::abs(x - frame.right) <= 1 && !rightAllowed;
      const bool onLeft = std::abs(x - frame.left) <= 1 && !leftIsAxis;
      if (!onRight && !onLeft) continue;
      // The frame's own sides run its whole height; a stem runs from the axis.
      if (std::abs(s.to.y() - s.from.y()) >= full) continue;
      const QPoint centre(x, (s.from.y() + s.to.y()) / 2);
      if (std::any_of(ticks.begin(), ticks.end(), [&](const Tick& t) {
            return t.vertical && (t.centre - centre).manhattanLength() <= 1;
          }))
        continue;
      report.failures.push_back(state + ", " + ChartName(widget, g) + ": a stem at x " +
                                std::to_string(x) + " (rows " + std::to_string(s.from.y()) + " to " +
                                std::to_string(s.to.y()) + ") stands on the frame's edge");
    }
  }
  if (checked == 0) report.nothingToCheck = "no stem chart with data";
}

}  // namespace

// The check itself on a stem chart with one stem inside the frame and one
// on its right edge.
TEST(ChartEdgesCheck, ReportsAStemOnTheFrameEdge) {
  const struct {
    int index;
    const char* expected;
  } cases[] = {{100, ""}, {graf::kLastIndex, "on the frame's edge"}};
  for (const auto& c : cases) {
    QWidget host;
    host.resize(500, 400);
    TGraf* g = new TGraf(&host);
    g->setGeometry(0, 0, 500, 345);  // the frame's right side at x 460, index 420
    g->NastavCarovyGraf(true);
    g->NastavYMaxChange(1000);
    g->Data[c.index] = 800;
    g->ShowLine1 = true;
    host.show();
    StateReport report;
    CheckChartEdges(&host, "fixture", report);
    ExpectReport(report, c.expected);
  }
}

}  // namespace orvel::checks

int main(int argc, char** argv) {
  return orvel::checks::RunStateChecks(argc, argv, "ChartEdges", &orvel::checks::CheckChartEdges);
}
