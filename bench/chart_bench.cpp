// The chart's full paint and its incremental KresliData, offscreen.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <cmath>

#include "application.h"
#include "bench_setups.h"
#include "canvas.h"
#include "goals.h"
#include "graf_drawing.h"
#include "graf_geometry.h"
#include "numeric.h"
#include "tgraf.h"

namespace {

using namespace orvel;

// A 500 x 369 chart with three 420-sample curves, captions, labels and title.
struct BenchChart {
  TGraf chart;
  BenchChart() {
    bench::FillBenchChart(chart);
    chart.show();
    chart.Repaint();
  }
};

void BM_ChartFullPaint(benchmark::State& state) {
  BenchChart b;
  for (auto _ : state) {
    b.chart.Repaint();
    benchmark::DoNotOptimize(b.chart.Image().constBits());
  }
}
BENCHMARK(BM_ChartFullPaint)->Unit(benchmark::kMicrosecond);

// The same paint with a screen reader listening, which reads the chart's new
// description after each paint, as it does on the change event.
void BM_ChartFullPaintWithReader(benchmark::State& state) {
  BenchChart b;
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&b.chart);
  for (auto _ : state) {
    b.chart.Repaint();
    benchmark::DoNotOptimize(b.chart.Image().constBits());
    benchmark::DoNotOptimize(reader->text(QAccessible::Description));
  }
}
BENCHMARK(BM_ChartFullPaintWithReader)->Unit(benchmark::kMicrosecond);

const bool kGoals = [] {
  bench::GoalUnder("BM_ChartFullPaint", 0.25e-3);
  bench::GoalUnder("BM_ChartFullPaintWithReader", 0.25e-3);
  return true;
}();

// The same chart with no curve: background, axes, grid and texts alone.
void BM_ChartFullPaintNoCurves(benchmark::State& state) {
  BenchChart b;
  b.chart.ShowLine1 = b.chart.ShowLine2 = b.chart.ShowLine3 = false;
  for (auto _ : state) {
    b.chart.Repaint();
    benchmark::DoNotOptimize(b.chart.Image().constBits());
  }
}
BENCHMARK(BM_ChartFullPaintNoCurves)->Unit(benchmark::kMicrosecond);

// A narrow chart (every other index left out) whose peaks stand on left-out
// indices, so the trace keeps them.
void BM_ChartFullPaintNarrowPeaks(benchmark::State& state) {
  BenchChart b;
  b.chart.setGeometry(0, 0, 275, 177);
  for (int i = 0; i <= 420; ++i) b.chart.Data[i] = (i % 6 == 0) ? 200 : Trunc(50 * std::sin(i / 9.0));
  b.chart.Repaint();
  for (auto _ : state) {
    b.chart.Repaint();
    benchmark::DoNotOptimize(b.chart.Image().constBits());
  }
}
BENCHMARK(BM_ChartFullPaintNarrowPeaks)->Unit(benchmark::kMicrosecond);

// The picture that "save" and "copy" take: the full paint at twice the resolution.
void BM_ChartPictureAtTwice(benchmark::State& state) {
  BenchChart b;
  for (auto _ : state) {
    QImage picture = b.chart.RenderImage(2.0);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_ChartPictureAtTwice)->Unit(benchmark::kMicrosecond);

void BM_ChartKresliData(benchmark::State& state) {
  BenchChart b;
  b.chart.NastavZeroPoints(true);
  b.chart.NastavYMaxChange(200);
  b.chart.Repaint();
  for (auto _ : state) {
    b.chart.KresliData();
    benchmark::DoNotOptimize(b.chart.Image().constBits());
  }
}
BENCHMARK(BM_ChartKresliData)->Unit(benchmark::kMicrosecond);

// The three traces alone, in one Polyline call per run or one LineTo per segment.
void TraceBench(benchmark::State& state, bool batched) {
  BenchChart b;
  graf::CurveTrace traces[3];
  for (int k = 0; k < 3; ++k)
    graf::TraceCurve(b.chart.Data, graf::kCurveBase[k], graf::TraceSettings{5, false, 369, 200},
                     traces[k]);
  QImage image(500, 369, QImage::Format_RGB32);
  image.fill(Qt::white);
  Canvas canvas;
  canvas.SetTarget(&image);
  canvas.Pen.Width = 2;
  for (auto _ : state) {
    for (const auto& t : traces) batched ? DrawTrace(canvas, t) : DrawTraceSegments(canvas, t);
    canvas.Flush();
    benchmark::DoNotOptimize(image.constBits());
  }
}
void BM_ChartTracesBatched(benchmark::State& state) { TraceBench(state, true); }
void BM_ChartTracesBySegment(benchmark::State& state) { TraceBench(state, false); }
BENCHMARK(BM_ChartTracesBatched)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChartTracesBySegment)->Unit(benchmark::kMicrosecond);

}  // namespace
