// Nothing tiny: over every gallery state and mid-run tick, each chart's data
// reaches at least a third of its full scale (the largest magnitude of its
// shown curves against the value at the top of its plot), except where the
// window's values are fixed and small by the exercise itself, listed below
// with the reason.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <string>

#include "graf_geometry.h"
#include "state_checks.h"
#include "tgraf.h"

namespace orvel::checks {
namespace {

const ChartException kExceptions[] = {
    {"orvel::TForm9", 3,
     "the DFT's phase spectrum: its scale is the whole range of an angle, +-180 degrees, so that "
     "small phases read as small against it"},
    {"orvel::TForm5", 4,
     "the trigonometric form's phase spectrum: +-180 degrees, the range of a phase"},
};

void CheckChartSpan(QWidget* widget, const std::string& state, StateReport& report) {
  int checked = 0;
  for (TGraf* g : VisibleCharts(widget)) {
    const bool shown[3] = {g->ShowLine1, g->ShowLine2, g->ShowLine3};
    std::int64_t magnitude = 0;
    for (int c = 0; c < 3; ++c)
      if (shown[c]) magnitude = std::max(magnitude, graf::CurveMagnitude(g->Data, 500 * c));
    if (magnitude == 0) continue;  // an empty chart has nothing to fill its height with
    if (ChartExceptionFor(widget, g, kExceptions)) continue;
    ++checked;
    const std::int64_t full = graf::FullScale(g->Data, shown[0], shown[1], shown[2], g->YMaxChange());
    if (3 * magnitude < full)
      report.failures.push_back(state + ", " + ChartName(widget, g) + ": the data reach " +
                                std::to_string(magnitude) + " of the full scale " +
                                std::to_string(full) + ", less than a third");
  }
  if (checked == 0) report.nothingToCheck = "no chart with data";
}

}  // namespace

// The check itself on a chart whose span is known: a fixed full scale of
// 1000 with the data reaching 300 (too little), 400 (enough) or nothing.
TEST(ChartSpanCheck, ReportsDataBelowAThirdOfTheFullScale) {
  const struct {
    int peak;
    const char* expected;
  } cases[] = {{300, "less than a third"}, {-400, ""}, {0, ""}};
  for (const auto& c : cases) {
    QWidget host;
    host.resize(500, 400);
    TGraf* g = new TGraf(&host);
    g->setGeometry(0, 0, 455, 369);
    g->NastavYMaxChange(1000);
    g->Data[100] = c.peak;
    g->ShowLine1 = true;
    host.show();
    StateReport report;
    CheckChartSpan(&host, "fixture", report);
    ExpectReport(report, c.expected);
  }
}

}  // namespace orvel::checks

int main(int argc, char** argv) {
  return orvel::checks::RunStateChecks(argc, argv, "ChartSpan", &orvel::checks::CheckChartSpan);
}
