// A step of the Fourier approximation's bar. The peer is the computation
// written out in full as one scroll event without kept sums does it: at each
// of the grid's x the reference series, then the first n terms, every term
// formed anew. Against it: a step 999 <-> 1000 with the sums kept, the first
// step after a choice (n = 1) and a first jump straight to n = 1000 when
// nothing was summed ahead, the window's handler with the chart's repaint,
// and one idle moment of summing ahead.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "fourier_model.h"
#include "fourier_window.h"
#include "goals.h"

namespace {

using Data = std::array<std::int32_t, orvel::fourier::kChartData>;

double Term(int w, int k, double x) {
  const int h = 2 * k - 1;
  switch (w) {
    case 1:
      return std::sin(x * k) / k;
    case 2:
      return std::cos(2 * k * x) / (k * k);
    case 3:
      return std::sin(h * 0.5) * ((1.0 / (h * h)) * 5.092958178940651) * std::sin(h * x) * -1.0;
    case 4:
      return (16.0 / std::pow(3.141592653589793, 2)) * (1.0 / std::pow(static_cast<double>(h), 2)) *
             (k % 2 == 1 ? 1.0 : -1.0) * std::sin(x * h) * -1.0;
    case 5:
      return std::sin(h * x) * ((1.0 / static_cast<float>(h)) * 2.5464790894703255) * -1.0;
    default:
      return std::sin(h * x) * ((1.0 / static_cast<float>(h)) * 2.5464790894703255) *
             std::cos(h * 1.0471975511965976) * -1.0;
  }
}

std::int32_t Sum(int w, int terms, double x) {
  float s = 0.0f;
  for (int k = 1; k <= terms; ++k) s = static_cast<float>(Term(w, k, x) + s);
  double value = -static_cast<double>(s);
  if (w == 1) value = static_cast<float>(3.14 - 2.0 * s);
  if (w == 2) value = static_cast<float>(1.6449340668482264 - s);
  return static_cast<std::int32_t>(std::round(1000.0 * value));
}

void LiteralStep(int w, int n, Data& d) {
  const int reference = w <= 2 ? 1999 : 2000;
  if (w <= 2) {
    for (int i = 0; i <= 420; ++i) {
      const double x = i * 0.029940119760479042;
      d[500 + i] = Sum(w, reference, x);
      d[i] = Sum(w, n, x);
    }
    return;
  }
  for (float x = 0.01f; x <= 12.88052987971815; x = static_cast<float>(x + 0.01)) {
    const int i = static_cast<int>(x * 33.5);
    d[500 + i] = Sum(w, reference, x);
    d[i] = Sum(w, n, x);
  }
}

std::string Name(const char* what, int w, const char* n) {
  return std::string("fourier/") + what + "/waveform" + std::to_string(w) + "/" + n;
}

void Literal(benchmark::State& state, int w, int n) {
  Data d{};
  for (auto _ : state) {
    LiteralStep(w, n, d);
    benchmark::DoNotOptimize(d.data());
    benchmark::ClobberMemory();
  }
}

void KeptStep(benchmark::State& state, int w) {
  Data d{};
  orvel::fourier::FourierModel model;
  model.Approximate(w, 999, orvel::fourier::ChartData(d));
  int n = 999;
  for (auto _ : state) {
    n = n == 999 ? 1000 : 999;
    model.Approximate(w, n, orvel::fourier::ChartData(d));
    benchmark::DoNotOptimize(d.data());
    benchmark::ClobberMemory();
  }
}

// A choice lets go of the kept sums (the chooser does), so every iteration
// starts from a model that has none.
void FirstStep(benchmark::State& state, int w, int n) {
  Data d{};
  orvel::fourier::FourierModel model;
  for (auto _ : state) {
    state.PauseTiming();
    model.Forget();
    state.ResumeTiming();
    model.Approximate(w, n, orvel::fourier::ChartData(d));
    benchmark::DoNotOptimize(d.data());
    benchmark::ClobberMemory();
  }
}

struct OpenForm {
  orvel::TForm10 form;
  explicit OpenForm(int w) {
    form.Open();
    QApplication::processEvents();
    form.Image(w)->OnDblClick();
    form.ScrollBar1->SetPosition(999);
    form.ScrollBar1Scroll(orvel::TScrollCode::scEndScroll, 999);
    QApplication::processEvents();
  }
  ~OpenForm() { form.Close(); }
};

// One run of the handler for a new count: the number cell, the copy and the
// chart's full repaint.
void Handler(benchmark::State& state, int w) {
  OpenForm f(w);
  int n = 999;
  for (auto _ : state) {
    n = n == 999 ? 1000 : 999;
    f.form.ScrollBar1->SetPosition(n);
    f.form.ScrollBar1Scroll(orvel::TScrollCode::scEndScroll, n);
    f.form.GetCanvas()->Flush();
    f.form.Graf1->GetCanvas()->Flush();
  }
}

// One arrow click: the handler at the old count, the move, the handler at the
// new one, and the events that put the changed pixels on the screen.
void Click(benchmark::State& state, int w) {
  OpenForm f(w);
  bool up = true;
  for (auto _ : state) {
    f.form.ScrollBar1->UserAction(up ? QAbstractSlider::SliderSingleStepAdd
                                     : QAbstractSlider::SliderSingleStepSub);
    up = !up;
    QApplication::processEvents();
  }
}

// One idle moment of the window after a choice: a portion of the series.
void IdleTurn(benchmark::State& state, int w) {
  orvel::TForm10 form;
  form.Open();
  QApplication::processEvents();
  form.Image(w)->OnDblClick();
  for (auto _ : state) {
    if (form.Model().Summed()) {
      state.PauseTiming();
      form.Button1Click();
      form.Image(w)->OnDblClick();
      state.ResumeTiming();
    }
    form.SumTimerTimer();
  }
  form.Close();
}

const bool kRegistered = [] {
  using orvel::bench::GoalAtMost;
  using orvel::bench::GoalFaster;
  using orvel::bench::GoalUnder;
  for (int w = 1; w <= orvel::fourier::kWaveforms; ++w) {
    const std::string literal1000 = Name("literal_step", w, "n1000");
    const std::string literal1 = Name("literal_step", w, "n1");
    const std::string kept = Name("kept_step", w, "999-1000");
    const std::string first = Name("first_step", w, "n1");
    const std::string jump = Name("first_jump", w, "n1000");
    const std::string handler = Name("handler", w, "999-1000");
    const std::string click = Name("click", w, "999-1000");
    const std::string idle = Name("idle_turn", w, "after_choice");
    benchmark::RegisterBenchmark(literal1000.c_str(), Literal, w, 1000)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(literal1.c_str(), Literal, w, 1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kept.c_str(), KeptStep, w)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(first.c_str(), FirstStep, w, 1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(jump.c_str(), FirstStep, w, 1000)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(handler.c_str(), Handler, w)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(click.c_str(), Click, w)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(idle.c_str(), IdleTurn, w)->Unit(benchmark::kMicrosecond);
    GoalFaster(kept, literal1000, 100);
    GoalAtMost(first, literal1, 1.25);
    GoalAtMost(jump, literal1000, 1.5);
    GoalUnder(handler, 1e-3);
    GoalUnder(click, 1e-3);
    GoalUnder(idle, 1e-3);
  }
  return true;
}();

}  // namespace
