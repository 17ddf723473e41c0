// One tick of the phasor animation, which must stay far below its 2 ms
// interval: the model's chain and time sample alone, and the window's whole
// tick (tip segment, two bars, and every 500th tick the axes and labels).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_setups.h"
#include "phasor_window.h"
#include "phasor_model.h"

namespace {

orvel::TPhasorSignal FiveComponents() {
  orvel::TPhasorSignal s;
  s.ComponentCount = 5;
  const float ampl[] = {1, 3, 1.5f, 1, 0.6f, 0.4f};
  const float phase[] = {90, 0, 45, 0, 0, 180};
  for (int k = 0; k <= 5; ++k) s.StoreComponent(k, ampl[k], phase[k]);
  s.InitialChain();
  s.DcParts();
  return s;
}

void BM_ModelTick(benchmark::State& state) {
  orvel::TPhasorSignal s = FiveComponents();
  int tick = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.ChainAt(tick));
    benchmark::DoNotOptimize(s.TimeSample(tick));
    tick = (tick + 1) % orvel::kPhasorTicksPerPeriod;
  }
}
BENCHMARK(BM_ModelTick);

void BM_WindowTick(benchmark::State& state) {
  orvel::TForm14 form;
  form.Open();
  QApplication::processEvents();
  orvel::bench::EnterFivePhasors(form);
  form.Button1Click();
  form.Timer1->stop();
  for (auto _ : state) {
    form.Timer1Timer();
    form.GetCanvas()->Flush();
  }
  form.Close();
}
BENCHMARK(BM_WindowTick)->Unit(benchmark::kMicrosecond);

}  // namespace
