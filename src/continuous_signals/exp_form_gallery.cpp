// The exponential-form window in its stages and during the animation.
#include <vector>

#include "phasor_window.h"
#include "gallery.h"

namespace orvel {
namespace {

struct Component {
  const char* amplitude;
  const char* phase;
};

// From stage 0: the count, then c0 and the components, `presses` confirmations.
void Enter(TForm14& form, const std::vector<Component>& values, int presses) {
  form.Edit4->setText(QString::number(static_cast<int>(values.size()) - 1));
  for (int i = 0; i < presses; ++i) {
    if (i >= 1 && i <= static_cast<int>(values.size())) {
      form.Edit1->setText(QString::fromLatin1(values[i - 1].amplitude));
      form.Edit3->setText(QString::fromLatin1(values[i - 1].phase));
    }
    form.Button1Click();
  }
}

void Run(TForm14& form, int ticks) {
  form.Button1Click();
  form.Timer1->stop();  // ticks are driven here, not by the clock
  for (int i = 0; i < ticks; ++i) form.Timer1Timer();
}

}  // namespace

void ExponentialFormGallery(Gallery& gallery) {
  TForm14 form;
  form.Open();
  form.Repaint();
  gallery.Save(&form, "exp-pocet");

  const std::vector<Component> three = {{"0.5", "0"}, {"2", "30"}, {"1", "0"}, {"0.5", "90"}};
  Enter(form, three, 1);
  gallery.Save(&form, "exp-c0");
  form.Button2Click();
  Enter(form, three, 3);
  gallery.Save(&form, "exp-druha-slozka");
  form.Button2Click();
  Enter(form, three, 5);
  gallery.Save(&form, "exp-retezec");
  Run(form, 300);
  gallery.Save(&form, "exp-beh");
  for (int i = 0; i < 900; ++i) form.Timer1Timer();
  gallery.Save(&form, "exp-druha-perioda");
  form.Close();

  form.Open();
  form.Repaint();
  const std::vector<Component> circle = {{"0", "0"}, {"1", "0"}};
  Enter(form, circle, 3);
  Run(form, 520);
  gallery.Save(&form, "exp-kruznice");
  form.Close();

  form.Open();
  form.Repaint();
  const std::vector<Component> five = {{"1", "90"}, {"3", "0"},   {"1.5", "45"},
                                       {"1", "0"},  {"0.6", "0"}, {"0.4", "180"}};
  Enter(form, five, 7);
  Run(form, 1000);
  gallery.Save(&form, "exp-pet-slozek");
  form.Close();

  // A negative amplitude: S = |1| + |-3|, the trace and bars inside their areas.
  form.Open();
  form.Repaint();
  const std::vector<Component> negative = {{"1", "0"}, {"-3", "0"}};
  Enter(form, negative, 3);
  Run(form, 180);
  gallery.Save(&form, "exp-zaporna-amplituda");
  form.Close();
}

}  // namespace orvel
