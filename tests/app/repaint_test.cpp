// Nothing a window shows is lost on a repaint, in every gallery state and at
// mid-run ticks of the animated windows.
//
// For each state: the window's pixels are grabbed, then
//  1. every surface repaints in full (the window's: fill and FormPaint; then
//     every chart's full paint), and the pixels must equal the first grab;
//  2. a window that can be resized is made larger and then given its size
//     back, and the pixels must again equal the first grab;
//  3. a window that is not maximised is minimised and restored (as far as
//     the platform shows it), and the pixels must again equal the first grab.
// A chart draws its axis captions in 8 points at its very first paint and in
// 10 points from then on. So that this one allowed difference never shows,
// every chart of this program starts with its canvas font at 10 points, as
// after its first paint; nothing is painted again before the first grab
// (that would hide what a handler drew). Nothing else is excused. With ORVEL_CHECK_PICTURES set to a folder, both pictures of
// every failing comparison are written there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QColor>
#include <QImage>
#include <algorithm>
#include <functional>

#include "exercise_window.h"
#include "gallery.h"
#include "state_checks.h"
#include "surface.h"
#include "tgraf.h"

namespace orvel::checks {
namespace {


void SavePictures(const std::string& state, const char* step, const QImage& before, const QImage& after) {
  const QString folder = qEnvironmentVariable("ORVEL_CHECK_PICTURES");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  const QString base = QDir(folder).filePath(QString::fromStdString(state) + "-" + QLatin1String(step));
  before.save(base + "-before.png");
  after.save(base + "-after.png");
}

QImage Grab(QWidget* widget) {
  ProcessEvents();
  return widget->grab().toImage();
}

bool Resizable(QWidget* widget) {
  return widget->isWindow() && widget->minimumSize() != widget->maximumSize() && !widget->isMaximized() &&
         !widget->isFullScreen();
}

void Prepare() {
  PaintChartsAsAfterTheirFirstPaint();
  // A blinking caret would make two grabs of a focused field differ.
  QApplication::setCursorFlashTime(0);
}

void CheckRepaint(QWidget* widget, const std::string& state, StateReport& report) {
  const QImage before = Grab(widget);
  if (before.isNull() || before.width() < 2 || before.height() < 2) {
    report.failures.push_back(state + ": the window gives no picture to compare");
    return;
  }

  for (Surface* s : VisibleSurfaces(widget)) s->Repaint();
  const QImage repainted = Grab(widget);
  if (const std::string d = PictureDifference(widget, before, repainted); !d.empty()) {
    report.failures.push_back(state + ": a full repaint changes the picture: " + d);
    SavePictures(state, "repaint", before, repainted);
  }

  if (Resizable(widget)) {
    const QSize size = widget->size();
    widget->resize(size + QSize(40, 30));
    ProcessEvents();
    widget->resize(size);
    const QImage resized = Grab(widget);
    if (const std::string d = PictureDifference(widget, before, resized); !d.empty()) {
      report.failures.push_back(state + ": resizing and back changes the picture: " + d);
      SavePictures(state, "resize", before, resized);
    }
  }

  if (widget->isWindow() && !widget->isMaximized() && !widget->isFullScreen()) {
    const QRect geometry = widget->geometry();
    widget->showMinimized();
    ProcessEvents();
    widget->showNormal();
    widget->setGeometry(geometry);
    const QImage restored = Grab(widget);
    if (const std::string d = PictureDifference(widget, before, restored); !d.empty()) {
      report.failures.push_back(state + ": minimising and restoring changes the picture: " + d);
      SavePictures(state, "minimise", before, restored);
    }
  }
}

// The check itself, on windows whose repaint is known to keep or lose.
struct Case {
  const char* name;
  // Draws what the paint draws; `handler` draws after it, outside the paint.
  std::function<void(Canvas&)> paint, handler;
  bool chart;  // a chart that has painted once only lies on the window
  const char* expected;  // "" : nothing to report
};

class RepaintCheckOf : public ::testing::TestWithParam<Case> {};

TEST_P(RepaintCheckOf, ReportsExactlyWhatIsLost) {
  const Case& c = GetParam();
  ExerciseWindow window(QStringLiteral("Zkouška"), QSize(408, 234));
  window.SetColor(clBlack);
  window.GetCanvas()->Font.Color = clYellow;
  window.GetCanvas()->Pen.Color = clYellow;
  window.FormSurface()->OnPaint = [&] { c.paint(*window.GetCanvas()); };
  TGraf* chart = nullptr;
  if (c.chart) {
    chart = new TGraf(&window);
    chart->setGeometry(100, 20, 275, 177);
    chart->NastavTypOs(1);
    chart->NastavPopisX(QStringLiteral("t [s]"));
    chart->NastavPopisY(QStringLiteral("u [V]"));
    chart->NastavMeritkoX(10);
    chart->NastavMeritkoY(1);
  }
  window.Open();
  ProcessEvents();
  if (chart) {
    ASSERT_EQ(chart->PaintCount(), 1);
  }
  if (c.handler) c.handler(*window.GetCanvas());
  window.FormSurface()->update();
  StateReport report;
  CheckRepaint(&window, "self-test", report);
  ExpectReport(report, c.expected);
  window.Close();
}

void Prompt(Canvas& k) { k.TextOut(10, 10, QStringLiteral("Zadej stupeň:")); }

INSTANTIATE_TEST_SUITE_P(
    Windows, RepaintCheckOf,
    ::testing::Values(
        Case{"PaintDrawsAll", &Prompt, nullptr, false, ""},
        Case{"ChartAfterItsFirstPaint", &Prompt, nullptr, true, ""},
        Case{"HandlerDrawsAResult", &Prompt,
             [](Canvas& k) { k.TextOut(10, 40, QStringLiteral("y(10) = 1104.62 [Kč]")); }, false,
             "a full repaint changes the picture"},
        Case{"HandlerDrawsOverTheChart", &Prompt,
             [](Canvas& k) {
               k.MoveTo(10, 100);
               k.LineTo(90, 100);
             },
             true, "resizing and back changes the picture"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvel::checks

int main(int argc, char** argv) {
  return orvel::checks::RunStateChecks(argc, argv, "Repaint", &orvel::checks::CheckRepaint,
                                       &orvel::checks::Prepare);
}
