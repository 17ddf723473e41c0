// Zoom and palette: a chart's full paint at 200 %, every exercise window
// open taking a new zoom and repainting, and the phasor animation's ticks
// per second at 200 % on a real event loop (run under Xvfb for the figure).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cmath>
#include <string>

#include "bench_setups.h"
#include "goals.h"
#include "numeric.h"
#include "phasor_window.h"
#include "startup.h"
#include "tgraf.h"
#include "view_scale.h"

namespace {

using namespace orvel;

// The chart benchmark's 500 x 369 chart with three 420-sample curves, shown
// at 200 % (and, as BM_ChartFullPaintAtZoom/150, at other zooms).
void ChartFullPaintAt(benchmark::State& state, double scale) {
  QWidget window;
  TGraf chart(&window);
  bench::FillBenchChart(chart);
  window.resize(500, 369);
  ApplyScale(&window, scale);
  window.show();
  chart.Repaint();
  for (auto _ : state) {
    chart.Repaint();
    benchmark::DoNotOptimize(chart.Image().constBits());
  }
  state.counters["device_width"] = chart.Image().width();
}
void BM_ChartFullPaintAt200(benchmark::State& state) { ChartFullPaintAt(state, 2.0); }
BENCHMARK(BM_ChartFullPaintAt200)->Unit(benchmark::kMicrosecond);
void BM_ChartFullPaintAtZoom(benchmark::State& state) { ChartFullPaintAt(state, state.range(0) / 100.0); }
BENCHMARK(BM_ChartFullPaintAtZoom)->Arg(125)->Arg(150)->Arg(250)->Arg(300)->Unit(benchmark::kMicrosecond);
const bool kChartGoal = [] {
  bench::GoalUnder("BM_ChartFullPaintAt200", 0.25e-3);
  // Curves are copied at every zoom, whole or not: no zoom costs much more
  // than 200 %.
  for (const char* zoom : {"125", "150", "250", "300"})
    bench::GoalUnder(std::string("BM_ChartFullPaintAtZoom/") + zoom, 0.5e-3);
  return true;
}();

// Every exercise window open; one change of zoom (100 % <-> 200 %), with
// every window laid out again and every surface repainted.
void BM_ZoomChangeEveryWindowOpen(benchmark::State& state) {
  ViewScale::Instance().Choose(100);
  std::unique_ptr<Program> program = CreateProgram();
  for (ExerciseWindow* w : program->Windows.Created) w->Open();
  QApplication::processEvents();
  bool large = false;
  for (auto _ : state) {
    large = !large;
    ViewScale::Instance().Choose(large ? 200 : 100);
    for (ExerciseWindow* w : program->Windows.Created)
      for (Surface* s : w->findChildren<Surface*>())
        if (s->isVisible() && s->PaintPending()) s->Repaint();
  }
  for (ExerciseWindow* w : program->Windows.Created) w->Close();
  ViewScale::Instance().Choose(100);
  state.counters["windows"] = static_cast<double>(program->Windows.Created.size());
}
BENCHMARK(BM_ZoomChangeEveryWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
const bool kZoomGoal = (bench::GoalUnder("BM_ZoomChangeEveryWindowOpen/iterations:20", 0.1), true);

// The phasor animation at 200 % on the event loop for two seconds: ticks
// per second of its 2 ms timer (500 is all of them).
void BM_PhasorTicksPerSecondAt200(benchmark::State& state) {
  ViewScale::Instance().Choose(200);
  TForm14 form;
  form.Open();
  QApplication::processEvents();
  bench::EnterFivePhasors(form);
  form.Button1Click();
  int ticks = 0;
  QObject::connect(form.Timer1, &QTimer::timeout, [&ticks] { ++ticks; });
  double perSecond = 0;
  for (auto _ : state) {
    ticks = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    perSecond = ticks * 1000.0 / clock.elapsed();
  }
  form.Timer1->stop();
  form.Close();
  ViewScale::Instance().Choose(100);
  state.counters["ticks_per_s"] = perSecond;
}
BENCHMARK(BM_PhasorTicksPerSecondAt200)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
