// The Fourier-approximation window for scripts/gallery: the chooser, the
// sawtooth right after its choice and each waveform with a few harmonics, two
// of them with many.
#include "fourier_window.h"
#include "gallery.h"

namespace orvel {
namespace {

// The idle moments after a choice: the chart shows the bar's position.
void Settle(TForm10& form) {
  while (form.SumTimer->isActive()) form.SumTimerTimer();
  ProcessEvents();
}

void ScrollTo(TForm10& form, int position) {
  form.ScrollBar1->SetPosition(position - 1);
  form.ScrollBar1->UserAction(QAbstractSlider::SliderSingleStepAdd);
  ProcessEvents();
}

}  // namespace

void FourierGallery(Gallery& gallery) {
  TForm10 form;
  form.Open();
  form.Repaint();
  gallery.Save(&form, QStringLiteral("form10-vyber"));

  using Click = void (TForm10::*)();
  const Click clicks[6] = {&TForm10::Image1Click, &TForm10::Image2Click, &TForm10::Image3Click,
                           &TForm10::Image4Click, &TForm10::Image5Click, &TForm10::Image6Click};
  const char* const names[6] = {"pila", "abs-sin", "lichobeznik", "trojuhelnik", "obdelnik", "puls"};
  for (int k = 1; k <= 6; ++k) {
    (form.*clicks[k - 1])();
    Settle(form);
    if (k == 1) gallery.Save(&form, QStringLiteral("form10-pila-po-volbe"));
    ScrollTo(form, 3);
    gallery.Save(&form, QStringLiteral("form10-%1-3").arg(names[k - 1]));
    if (k == 1 || k == 5) {
      ScrollTo(form, 40);
      gallery.Save(&form, QStringLiteral("form10-%1-40").arg(names[k - 1]));
    }
    form.Button1Click();
  }
  form.Close();
}

}  // namespace orvel
