#pragma once
// Set-ups several benchmarks measure alike, so that their figures compare.
#include <cmath>

#include "colors.h"
#include "numeric.h"

namespace orvel::bench {

// A 500 x 369 chart with three 420-sample curves, captions, labels and title.
// Chart is TGraf (a template, so that benchmarks without a chart need no chart header).
template <typename Chart>
void FillBenchChart(Chart& chart) {
  chart.setGeometry(0, 0, 500, 369);
  chart.NastavTypOs(1);
  chart.NastavBarvuPozadi(cl3DLight);
  chart.NastavPopisX("t [s]");
  chart.NastavPopisY("y(t)");
  chart.NastavNazevGrafu(QStringLiteral("Přechodová charakteristika"));
  chart.NastavMeritkoX(20);
  chart.NastavMeritkoY(2);
  for (int i = 0; i <= 420; ++i) {
    chart.Data[i] = Trunc(200 * std::sin(i / 30.0));
    chart.Data[500 + i] = Trunc(150 * std::cos(i / 17.0));
    chart.Data[1000 + i] = Trunc(200 * (1 - std::exp(-i / 60.0)));
  }
  chart.ShowLine1 = chart.ShowLine2 = chart.ShowLine3 = true;
}

// The exponential form with five components and its DC component entered,
// ready for "Spustit simulaci". Form is TForm14 (its header stays with the
// benchmarks that link the exercise).
template <typename Form>
void EnterFivePhasors(Form& form) {
  form.Edit4->setText("5");
  form.Button1Click();
  const char* ampl[] = {"1", "3", "1.5", "1", "0.6", "0.4"};
  const char* phase[] = {"90", "0", "45", "0", "0", "180"};
  for (int k = 0; k <= 5; ++k) {
    form.Edit1->setText(ampl[k]);
    form.Edit3->setText(phase[k]);
    form.Button1Click();
  }
}

}  // namespace orvel::bench
