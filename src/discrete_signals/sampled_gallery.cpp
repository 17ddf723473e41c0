// The two sampling windows in their main states, for scripts/gallery.
#include "nonperiodic_sampling_window.h"
#include "periodic_sampling_window.h"
#include "gallery.h"

namespace orvel {
namespace {

// One user step of a bar, as a click on its arrow makes it.
void Step(ScrollBar* bar, int steps) {
  const auto action =
      steps > 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub;
  for (int i = 0; i < std::abs(steps); ++i) bar->UserAction(action);
}

void PeriodicGallery(Gallery& gallery) {
  TForm7 form;
  form.Open();
  form.Repaint();
  gallery.Save(&form, QStringLiteral("form7-prehled"));
  form.Graf1Click();
  gallery.Save(&form, QStringLiteral("form7-sinus-T5-Tvz0.1"));
  Step(form.ScrollBar3, 4);
  gallery.Save(&form, QStringLiteral("form7-sinus-T5-Tvz0.5"));
  form.Button1Click();
  form.Graf5Click();
  gallery.Save(&form, QStringLiteral("form7-obdelnik"));
  form.Button1Click();
  form.Graf6Click();
  Step(form.ScrollBar2, 50);
  Step(form.ScrollBar3, -4);
  gallery.Save(&form, QStringLiteral("form7-pila-T10-Tvz0.1"));
  form.Button1Click();
  form.Graf2Click();
  Step(form.ScrollBar2, -99);
  Step(form.ScrollBar3, 99);
  gallery.Save(&form, QStringLiteral("form7-cosinus-T0.1-Tvz10"));
  form.Button1Click();
  // Four ramps of 5.3 s sampled every 0.1 s, and of 5.0 s every 0.5 s.
  form.Graf6Click();
  Step(form.ScrollBar2, 52);
  Step(form.ScrollBar3, -99);
  gallery.Save(&form, QStringLiteral("form7-pila-T5.3-Tvz0.1"));
  Step(form.ScrollBar2, -3);
  Step(form.ScrollBar3, 4);
  gallery.Save(&form, QStringLiteral("form7-pila-T5-Tvz0.5"));
  // Closed and opened again: the start-up periods and their stems.
  form.Close();
  form.Open();
  form.Repaint();
  form.Graf1Click();
  gallery.Save(&form, QStringLiteral("form7-znovu-otevreno"));
  form.Close();
}

void NonPeriodicGallery(Gallery& gallery) {
  TForm13 form;
  form.Open();
  form.Repaint();
  gallery.Save(&form, QStringLiteral("form13-prehled"));
  form.Graf1Click();
  gallery.Save(&form, QStringLiteral("form13-linearni-po-vyberu"));
  Step(form.ScrollBar1, 4);
  gallery.Save(&form, QStringLiteral("form13-linearni-Tvz0.5"));
  form.Button1Click();
  form.Graf4Click();
  Step(form.ScrollBar1, 9);
  gallery.Save(&form, QStringLiteral("form13-exp-klesajici-Tvz1.0"));
  form.Button1Click();
  form.Graf3Click();
  Step(form.ScrollBar1, 99);
  gallery.Save(&form, QStringLiteral("form13-exp-rostouci-Tvz10"));
  form.Button1Click();
  form.Graf2Click();
  Step(form.ScrollBar1, 65);
  gallery.Save(&form, QStringLiteral("form13-linearni-klesajici-Tvz6.6"));
  // Closed with the box in the sampling view: it opens there again.
  form.Close();
  form.Open();
  gallery.Save(&form, QStringLiteral("form13-znovu-otevreno"));
  form.Button2Click();
}

}  // namespace

void SampledSignalsGallery(Gallery& gallery) {
  PeriodicGallery(gallery);
  NonPeriodicGallery(gallery);
}

}  // namespace orvel
