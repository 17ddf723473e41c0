/*
 * Drives the real stability window through its own handlers and saves one picture per shot. Each
 * shot opens a fresh window, sets the degree by stepping the scroll bar, then confirms once to
 * reach the coefficient fields and again to evaluate them, as far as its stage asks.
 */
#include "stability_gallery.h"

#include <QStringList>

#include "stability_window.h"

namespace orvel {
namespace {

struct Shot {
  const char* name;
  int mode;
  // 0 stops at the choice of degree, 1 at the filled fields, 2 at the evaluated listing.
  int stage;
  QStringList highestFirst;  // the coefficients; their count gives the degree
};

void Render(Gallery& gallery, const Shot& shot) {
  TForm11 form;
  form.SetUpForMode(shot.mode);
  form.Open();
  form.Repaint();
  const int n = static_cast<int>(shot.highestFirst.size()) - 1;
  for (int i = 0; i < n; ++i) form.ScrollBar1->UserAction(QAbstractSlider::SliderSingleStepAdd);
  if (shot.stage >= 1) {
    form.Button1Click();
    // For 1, -0.5, 0.06 the degree n is 2, and -0.5 goes to power 1.
    for (int i = 0; i <= n; ++i) form.FieldOfPower(n - i)->setText(shot.highestFirst[i]);
  }
  // Evaluates only if every text is a number within the limits; otherwise the window stays at
  // stage 1.
  if (shot.stage >= 2) form.Button1Click();
  gallery.Save(&form, QString::fromLatin1(shot.name));
  form.Close();
}

}  // namespace

void AddStabilityGallery(Gallery& gallery) {
  // In mode 2 the list 1, 2 means z + 2: c is 2, the next pivot 1 - 2 * 2 = -3, hence unstable.
  const Shot shots[] = {
      {"stability-routh-degree", 1, 0, {"1", "2", "3", "1"}},
      {"stability-routh-coefficients", 1, 1, {"1", "2", "3", "1"}},
      {"stability-routh-stable", 1, 2, {"1", "2", "3", "1"}},
      {"stability-routh-unstable", 1, 2, {"1", "2", "3", "4", "5"}},
      {"stability-routh-degree10",
       1,
       2,
       {"1", "10", "45", "120", "210", "252", "210", "120", "45", "10", "1"}},
      // Reductions far beyond the two decimals: exponent forms in their columns.
      {"stability-routh-exponent", 1, 2, {"999", "0.001", "999", "999", "1"}},
      {"stability-jury-exponent", 2, 2, {"0.001", "1", "999"}},
      {"stability-jury-degree9",
       2,
       2,
       {"1", "0.3", "-0.2", "0.1", "0.1", "-0.1", "0.05", "0.05", "-0.03", "0.02"}},
      // Eight characters in a 41-pixel field, the sign included.
      {"stability-routh-long-coefficients", 1, 1, {"-999.999", "999.999", "-0.00001", "12.5"}},
      {"stability-jury-degree", 2, 0, {"1", "-0.5", "0.06"}},
      {"stability-jury-coefficients", 2, 1, {"1", "-0.5", "0.06"}},
      {"stability-jury-stable", 2, 2, {"1", "-0.5", "0.06"}},
      {"stability-jury-unstable", 2, 2, {"1", "2"}},
      {"stability-jury-degree10",
       2,
       2,
       {"1", "0.3", "-0.2", "0.1", "0.1", "-0.1", "0.05", "0.05", "-0.03", "0.02", "0.01"}},
  };
  for (const Shot& shot : shots) Render(gallery, shot);
}

}  // namespace orvel
