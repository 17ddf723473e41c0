#include "systems_gallery.h"

#include "systems_window.h"

namespace orvel {
namespace {

// Starts a run and lets the chart paint its new axes, as the event loop does
// before the first tick; the timer is stopped so that the gallery's event
// processing adds no tick of its own.
void Start(TForm2& form) {
  form.Button1Click();
  form.Timer1->stop();
  ProcessEvents();
}

// Ticks the run directly, without real waiting.
void Tick(TForm2& form, int ticks) {
  for (int i = 0; i < ticks && !form.Model().Finished(); ++i) form.Timer1Timer();
  form.Timer1->stop();
}

void RenderMode(Gallery& gallery, TForm2& form, int mode, int excitation, const QString& name) {
  form.SetUpForMode(mode);
  form.Open();
  form.Repaint();
  gallery.Save(&form, name + "-klid");
  form.ComboBox1->setCurrentIndex(excitation);
  Start(form);
  Tick(form, 150);
  gallery.Save(&form, name + "-beh");
  Tick(form, kRunSamples);
  gallery.Save(&form, name + "-dobehnuto");
  form.Close();
}

}  // namespace

void AddContinuousSystemsGallery(Gallery& gallery) {
  ContinuousParameters params;
  TForm2 form(params);
  RenderMode(gallery, form, 1, -1, QStringLiteral("form2-hydraulicky"));
  // The tank drains from half full with nothing flowing in.
  form.SetUpForMode(1);
  form.Open();
  form.Model().ParameterFromPosition(1, 1, 50);
  form.Model().ParameterFromPosition(1, 4, 0);
  form.Repaint();
  Start(form);
  Tick(form, 150);
  gallery.Save(&form, QStringLiteral("form2-hydraulicky-vytekani"));
  form.Close();
  form.Model().ResetParameters();

  RenderMode(gallery, form, 2, -1, QStringLiteral("form2-tepelny"));
  RenderMode(gallery, form, 3, 0, QStringLiteral("form2-mechanicky1-skok"));
  RenderMode(gallery, form, 3, 1, QStringLiteral("form2-mechanicky1-impuls"));
  RenderMode(gallery, form, 4, 0, QStringLiteral("form2-mechanicky2-skok"));
  RenderMode(gallery, form, 4, 1, QStringLiteral("form2-mechanicky2-impuls"));

  // The sample responses over a window at rest.
  form.SetUpForMode(4);
  form.Open();
  form.Repaint();
  form.Button3Click();
  gallery.Save(&form, QStringLiteral("form2-vzorove-prubehy"));
  form.Button3Click();
  form.Close();

  // Over a finished impulse run, and after closing and opening again: all
  // three curves stay, with their controls disabled.
  form.SetUpForMode(4);
  form.Open();
  form.Repaint();
  form.ComboBox1->setCurrentIndex(1);
  Start(form);
  Tick(form, kRunSamples);
  form.Button3Click();
  gallery.Save(&form, QStringLiteral("form2-vzorove-po-behu"));
  form.Close();
  form.SetUpForMode(4);
  form.Open();
  form.Repaint();
  gallery.Save(&form, QStringLiteral("form2-vzorove-znovu-otevreno"));
  form.Button3Click();
  form.Close();
}

}  // namespace orvel
