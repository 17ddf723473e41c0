#pragma once
// Whole-program checks over every gallery state. Each check executable walks
// all galleries (the same states orvel_gallery draws, plus mid-run ticks of
// the animated windows), runs its check on every state the gtest filter
// selects while the state is on screen, and reports one test per state named
// <gallery>/<state>, e.g. ChartTruth.difference/form3-..., so that
// --gtest_filter='*difference*' checks one window's states.
#include <QString>
#include <QImage>
#include <QWidget>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace orvel {
class Surface;
class TGraf;
}

namespace orvel::checks {

// What a check found in one state; an empty list passes.
struct StateReport {
  std::vector<std::string> failures;
  // Set when the state holds nothing this check looks at (the test is
  // reported as skipped with this reason).
  std::string nothingToCheck;
};

using StateCheck = std::function<void(QWidget* widget, const std::string& state, StateReport& report)>;

// The whole main() of a check executable; `prepare` runs once the
// application exists, before any window is made.
int RunStateChecks(int argc, char** argv, const char* suite, StateCheck check,
                   const std::function<void()>& prepare = {});

// Whether a gtest filter ("A*:B*-C*") selects a full test name.
bool FilterSelects(const std::string& filter, const std::string& name);

// The charts of a widget that are on screen, in creation order.
std::vector<TGraf*> VisibleCharts(QWidget* widget);
// The visible surfaces of a widget: its own first, then its children's.
std::vector<Surface*> VisibleSurfaces(QWidget* widget);
// A chart's name for messages: its position among the window's charts, its
// title and its geometry.
std::string ChartName(QWidget* window, TGraf* chart);

// A chart a check leaves out because the exercise itself makes it so.
struct ChartException {
  const char* window;  // class of the exercise window
  int chart;           // 1-based among the window's charts, in creation order
  const char* reason;
};
// The reason listed for this chart of this window, or nullptr.
const char* ChartExceptionFor(QWidget* window, TGraf* chart, std::span<const ChartException> exceptions);

std::string Str(const QString& s);

// Where two pictures of the same widget differ, in words ("" when equal):
// how many pixels, their bounding box and the smallest child holding them.
std::string PictureDifference(QWidget* widget, const QImage& before, const QImage& after);

// A chart draws its axis captions in 8 points at its very first paint and in
// 10 from then on; this gives every chart, before it is first shown, the
// canvas font its first paint leaves behind, so that pictures compare.
void PaintChartsAsAfterTheirFirstPaint();
// Where a widget lies in a window's design coordinates, those its paint and
// its charts use at any zoom.
QRect DesignRectIn(QWidget* window, QWidget* w);

// For the checks' own tests: `expected` empty, the report must hold no
// failure; otherwise one of its failures must contain `expected`.
void ExpectReport(const StateReport& report, const std::string& expected);

}  // namespace orvel::checks
