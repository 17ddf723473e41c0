/*
 * Drives the pulse chooser and the plot window without a user and saves pictures of them: each
 * pulse once right after its pick and once with its bars moved.
 */
#include <array>

#include "pulse_chooser_window.h"
#include "pulse_plot_window.h"
#include "gallery.h"

namespace orvel {
namespace {

// One user click on a bar's right arrow, `steps` times.
void Step(ScrollBar* bar, int steps) {
  for (int i = 0; i < steps; ++i) bar->UserAction(QAbstractSlider::SliderSingleStepAdd);
}

}  // namespace

void PulsesGallery(Gallery& gallery) {
  // A local choice leaves the program's own one untouched; it is declared before the plot, which
  // keeps a reference to it.
  SamplePulseChoice choice;
  TForm6 chooser(choice);
  TForm8 plot(choice);
  chooser.Open();
  gallery.Save(&chooser, QStringLiteral("form6-volba"));
  chooser.Close();

  struct Shot {
    int pulse;
    // Clicks for bars 1 to 3, 0 where the pulse has no such bar. Position 20 of the HF pulse's bar
    // 2 means a width of 0.2 * 20 + 0.8 = 4.8.
    int steps[3];
    const char* name;
  };
  const Shot shots[] = {
      {1, {10, 5, 0}, "form8-pravouhly-impuls"},
      {2, {10, 0, 0}, "form8-pravouhle-spektrum"},
      {3, {10, 20, 10}, "form8-vf-impuls"},
      {4, {10, 5, 0}, "form8-gaussuv-impuls"},
  };
  for (const Shot& shot : shots) {
    // The pick must precede Open, since the plot sets up its bars for a pending pick on opening.
    PickPulse(choice, shot.pulse);
    plot.Open();
    ProcessEvents();
    // Right after the pick: the charts of the bars at 0.
    gallery.Save(&plot, QString::fromUtf8(shot.name) + QStringLiteral("-po-vyberu"));
    for (int bar = 0; bar < 3; ++bar) {
      Step(std::array{plot.ScrollBar1, plot.ScrollBar2, plot.ScrollBar3}[bar], shot.steps[bar]);
    }
    gallery.Save(&plot, QString::fromUtf8(shot.name));
    plot.Button1Click();
  }
}

}  // namespace orvel
