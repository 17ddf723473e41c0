// The discrete Fourier window in its stages, for scripts/gallery.
#include <QStringList>
#include <vector>

#include "dft_window.h"
#include "gallery.h"

namespace orvel {
namespace {

struct Shot {
  const char* name;
  int mode;
  int stage;
  std::vector<int> positions;  // value-bar positions; their count is N
};

void Render(Gallery& gallery, const Shot& shot) {
  TForm9 form;
  form.Mode = shot.mode;
  form.Open();
  form.Repaint();
  const int n = static_cast<int>(shot.positions.size());
  for (int i = 0; i < n; ++i) form.ScrollBar1->UserAction(QAbstractSlider::SliderSingleStepAdd);
  if (shot.stage >= 1) {
    form.Button1Click();
    for (int k = 0; k < n; ++k) {
      ScrollBar* bar = form.ValueBar(k);
      // Step by step as a student would, so each value is drawn by its handler.
      while (bar->Position() < shot.positions[k])
        bar->UserAction(QAbstractSlider::SliderSingleStepAdd);
      while (bar->Position() > shot.positions[k])
        bar->UserAction(QAbstractSlider::SliderSingleStepSub);
    }
  }
  if (shot.stage >= 2) form.Button1Click();
  gallery.Save(&form, QString::fromLatin1(shot.name));
  form.Close();
}

}  // namespace

void DftGallery(Gallery& gallery) {
  const Shot shots[] = {
      {"dft-series-count", 1, 0, {110, 105, 95, 120}},
      {"dft-series-values", 1, 1, {110, 105, 95, 120}},
      {"dft-series-spectra", 1, 2, {110, 105, 95, 120}},
      {"dft-series-pulse", 1, 2, {200, 100, 100, 100}},
      {"dft-transform-count", 2, 0, {110, 120, 130}},
      {"dft-transform-values-ten", 2, 1, {200, 150, 120, 100, 80, 50, 0, 37, 163, 107}},
      {"dft-transform-spectra", 2, 2, {110, 120, 130}},
      {"dft-transform-ten", 2, 2, {200, 150, 120, 100, 80, 50, 0, 37, 163, 107}},
      // A unit sample at k = 1: the phase turns back by 90 degrees per line.
      {"dft-transform-delayed-pulse", 2, 2, {100, 110, 100, 100}},
      {"dft-series-delayed-pulse", 1, 2, {100, 110, 100, 100}},
      {"dft-series-ten", 1, 2, {200, 150, 120, 100, 80, 50, 0, 37, 163, 107}},
      {"dft-transform-one-negative", 2, 2, {90}},
  };
  for (const Shot& shot : shots) Render(gallery, shot);
}

}  // namespace orvel
