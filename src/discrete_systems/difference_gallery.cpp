// TForm4 in its stages for scripts/gallery: the legend of each mode, and the
// settings with a computed chart.
#include <QAbstractSlider>
#include <initializer_list>
#include <utility>

#include "difference_window.h"
#include "gallery.h"

namespace orvel {
namespace {

const char* const kCaptions[3] = {
    "Spoření s úrokem – diskrétní systém 1. řádu",
    "Vývoj populace – diskrétní systém 1. řádu",
    "Sklad výrobků – diskrétní systém 1. řádu",
};

// Moves a bar by `steps` single steps, as clicks on its arrow do.
void Scroll(TForm4& form, int bar, int steps) {
  for (int i = 0; i < steps; ++i) form.Bar(bar)->UserAction(QAbstractSlider::SliderSingleStepAdd);
}

void Render(Gallery& gallery, int mode, const char* name,
            std::initializer_list<std::pair<int, int>> scrolls, bool compute) {
  TForm4 form;
  form.Mode = mode;
  form.SetCaption(QString::fromUtf8(kCaptions[mode - 1]));
  form.Open();
  form.Repaint();
  if (compute) {
    form.Button1Click();
    for (const auto& [bar, steps] : scrolls) Scroll(form, bar, steps);
  }
  gallery.Save(&form, QString::fromLatin1(name));
  form.Close();
}

}  // namespace

void DifferenceGallery(Gallery& gallery) {
  Render(gallery, 1, "difference-savings-legend", {}, false);
  Render(gallery, 2, "difference-population-legend", {}, false);
  Render(gallery, 3, "difference-warehouse-legend", {}, false);
  Render(gallery, 1, "difference-savings-settings", {}, true);
  Render(gallery, 1, "difference-savings-chart", {{1, 100}, {2, 100}, {3, 70}, {4, 49}}, true);
  Render(gallery, 2, "difference-population-chart", {{1, 100}, {2, 10}, {4, 100}, {5, 49}}, true);
  Render(gallery, 2, "difference-population-falling", {{1, 50}, {2, 2}, {3, 8}, {5, 29}}, true);
  Render(gallery, 3, "difference-warehouse-chart", {{1, 1000}, {2, 20}, {3, 40}, {4, 49}}, true);
  // 1000 Kč at 1 %: a slow rise, one step per year.
  Render(gallery, 1, "difference-savings-small", {{1, 10}, {4, 9}}, true);
  // 100 pieces, 50 made and 30 shipped a week: the delivery comes two weeks late.
  Render(gallery, 3, "difference-warehouse-delay", {{1, 10}, {2, 5}, {3, 3}, {4, 5}}, true);
}

}  // namespace orvel
