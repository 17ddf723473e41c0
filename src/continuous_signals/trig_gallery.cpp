// The trigonometric-form window in its stages, for scripts/gallery.
#include "trig_form_window.h"
#include "gallery.h"

namespace orvel {
namespace {

void Step(ScrollBar* bar, int steps) {
  const auto action = steps < 0 ? QAbstractSlider::SliderSingleStepSub
                                : QAbstractSlider::SliderSingleStepAdd;
  for (int i = 0; i < std::abs(steps); ++i) bar->UserAction(action);
}

// Sets the entry bars from their positions at the start of a component.
void Enter(TForm5& form, int amplitudeSteps, int omegaSteps, int phaseSteps) {
  Step(form.ScrollBar4, amplitudeSteps);
  Step(form.ScrollBar5, omegaSteps);
  Step(form.ScrollBar6, phaseSteps);
}

}  // namespace

void TrigonometricFormGallery(Gallery& gallery) {
  TForm5 form;
  form.Open();
  form.Repaint();
  gallery.Save(&form, QStringLiteral("form5-teorie"));

  Step(form.ScrollBar1, 2);
  Step(form.ScrollBar2, 1);
  Step(form.ScrollBar3, 1);
  gallery.Save(&form, QStringLiteral("form5-teorie-pocty"));

  form.Button1Click();
  gallery.Save(&form, QStringLiteral("form5-slozka-zadani"));
  Enter(form, 10, 9, 0);  // 1 sin(1 t)
  form.Button4Click();
  gallery.Save(&form, QStringLiteral("form5-slozka-1"));

  form.Button1Click();
  Enter(form, -25, 29, 6);  // -2.5 sin(3 t + 30°)
  form.Button4Click();
  gallery.Save(&form, QStringLiteral("form5-slozka-2-zaporna"));

  form.Button1Click();
  Enter(form, 5, 19, 9);  // 0.5 cos(2 t + 45°)
  form.Button4Click();
  gallery.Save(&form, QStringLiteral("form5-slozka-3-kosinus"));

  form.Button1Click();
  gallery.Save(&form, QStringLiteral("form5-vysledek"));
  form.Close();

  // 1 - 2 sin 5t + 2 sin 2t + 2 cos 2t: a negative amplitude (phase +90 at
  // +5) and two components at one omega, added as phasors (2.83 / 2 at -45).
  form.Open();
  Step(form.ScrollBar1, 2);
  Step(form.ScrollBar2, 1);
  Step(form.ScrollBar3, 1);
  form.Button1Click();
  Enter(form, -20, 49, 0);
  form.Button1Click();
  Enter(form, 20, 19, 0);
  form.Button1Click();
  Enter(form, 20, 19, 0);
  form.Button1Click();
  gallery.Save(&form, QStringLiteral("form5-vysledek-zaporna-stejny-kmitocet"));
  form.Close();
}

}  // namespace orvel
