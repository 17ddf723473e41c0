// The polynomial-division window in its stages, for scripts/gallery.
#include <QStringList>

#include "division_window.h"
#include "gallery.h"

namespace orvel {
namespace {

struct Shot {
  const char* name;
  int n, m;
  int stage;
  QStringList numerator, denominator;  // from the highest power down
  int terms;                           // the last plotted index, in stage 2
};

void Step(ScrollBar* bar, int times) {
  for (int i = 0; i < times; ++i) bar->UserAction(QAbstractSlider::SliderSingleStepAdd);
}

void Render(Gallery& gallery, const Shot& shot) {
  TForm3 form;
  form.Open();
  form.Repaint();
  Step(form.ScrollBar1, shot.n);
  Step(form.ScrollBar2, shot.m);
  if (shot.stage >= 1) {
    form.Button1Click();
    for (int i = 0; i < shot.numerator.size() && form.Stage == 1; ++i)
      form.NumeratorField(shot.n - i)->setText(shot.numerator[i]);
    for (int j = 0; j < shot.denominator.size() && form.Stage == 1; ++j)
      form.DenominatorField(shot.m - j)->setText(shot.denominator[j]);
  }
  if (shot.stage >= 2) {
    form.Button1Click();
    form.FinishDivision();
    Step(form.ScrollBar3, shot.terms);
  }
  gallery.Save(&form, QString::fromLatin1(shot.name));
  form.Close();
}

}  // namespace

void AddDivisionGallery(Gallery& gallery) {
  const Shot shots[] = {
      {"division-degrees", 1, 2, 0, {}, {}, 0},
      {"division-degree-error", 2, 1, 1, {}, {}, 0},
      {"division-coefficients", 1, 2, 1, {"2", "1"}, {"1", "-0.4", "0.3"}, 0},
      {"division-result", 1, 2, 2, {"2", "1"}, {"1", "-0.4", "0.3"}, 10},
      {"division-result-three-terms", 1, 2, 2, {"2", "1"}, {"1", "-0.4", "0.3"}, 3},
      {"division-periodic", 2, 2, 2, {"1", "1", "2"}, {"1", "1", "1"}, 10},
      {"division-degree5",
       5,
       5,
       2,
       {"1", "-2", "3", "-4", "5", "-6"},
       {"1", "0.5", "-0.25", "0.125", "-0.0625", "0.03"},
       10},
      // The terms grow to about 7e34 and are still shown.
      {"division-growing", 0, 1, 2, {"6"}, {"-0.08", "370.4"}, 10},
      // A gain of 0.01: small terms are drawn to full height and labelled.
      {"division-small-gain", 1, 1, 2, {"0.01", "0"}, {"1", "-0.5"}, 10},
      // Right after "Potvrdit": the bar at 0 and g(0) drawn.
      {"division-first-term", 1, 1, 2, {"0.7", "0.3"}, {"1", "0.5"}, 0},
  };
  for (const Shot& shot : shots) Render(gallery, shot);
}

}  // namespace orvel
