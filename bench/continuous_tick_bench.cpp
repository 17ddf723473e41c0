// The work of one animation tick of the continuous-systems window, which must
// stay far below its 50 ms interval: the model's reveal alone, and the whole
// tick (reveal, picture, chart curve) of the window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <array>

#include "continuous_model.h"
#include "systems_window.h"

namespace {

void BM_PrepareRun(benchmark::State& state) {
  std::array<std::int32_t, orvel::kChartData> data{};
  orvel::ContinuousParameters params;
  orvel::ContinuousModel model(params, orvel::ChartData(data));
  const int mode = static_cast<int>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(model.PrepareRun(mode, orvel::Excitation::Step));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PrepareRun)->DenseRange(1, 4);

void BM_RevealStep(benchmark::State& state) {
  std::array<std::int32_t, orvel::kChartData> data{};
  orvel::ContinuousParameters params;
  orvel::ContinuousModel model(params, orvel::ChartData(data));
  const orvel::RunChartSettings s = model.PrepareRun(1, orvel::Excitation::Step);
  for (auto _ : state) {
    if (model.RevealStep(s.YMaxChange)) model.FTick = 0;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RevealStep);

// A whole tick of the window, averaged over complete runs.
void BM_WindowTick(benchmark::State& state) {
  orvel::ContinuousParameters params;
  orvel::TForm2 form(params);
  form.SetUpForMode(static_cast<int>(state.range(0)));
  form.Open();
  QApplication::processEvents();
  form.Button1Click();
  for (auto _ : state) {
    if (!form.Timer1->isActive()) {
      state.PauseTiming();
      form.Button1Click();
      state.ResumeTiming();
    }
    form.Timer1Timer();
    form.GetCanvas()->Flush();
    form.Graf1->GetCanvas()->Flush();
  }
  form.Timer1->stop();
  form.Close();
}
BENCHMARK(BM_WindowTick)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// "Spustit simulaci" on a finished run, with the drawing it triggers (the
// window and the chart painted, the screen updated): the heaviest handler at
// a large zoom (`--zoom=200`).
void BM_RestartFinishedRun(benchmark::State& state) {
  orvel::ContinuousParameters params;
  orvel::TForm2 form(params);
  form.SetUpForMode(static_cast<int>(state.range(0)));
  form.Open();
  QApplication::processEvents();
  auto settle = [&form] {
    form.GetCanvas()->Flush();
    form.Graf1->GetCanvas()->Flush();
    QCoreApplication::sendPostedEvents();
  };
  for (auto _ : state) {
    state.PauseTiming();
    form.Button1Click();
    while (form.Timer1->isActive()) form.Timer1Timer();
    settle();
    state.ResumeTiming();
    form.Button1Click();
    settle();
  }
  form.Timer1->stop();
  form.Close();
}
BENCHMARK(BM_RestartFinishedRun)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond)->Iterations(40);

}  // namespace
