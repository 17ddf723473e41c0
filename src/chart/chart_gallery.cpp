#include "chart_gallery.h"

#include <cmath>
#include <memory>
#include <vector>

#include "numeric.h"
#include "surface.h"
#include "tgraf.h"

namespace orvel {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A plain window-coloured host for a few charts.
struct Host {
  Surface window;
  std::vector<TGraf*> charts;

  Host(int w, int h) { window.resize(w, h); }
  TGraf* Add(int left, int top, int w, int h) {
    auto* g = new TGraf(&window);
    g->setGeometry(left, top, w, h);
    g->NastavBarvuPozadi(cl3DLight);
    g->NastavTypOs(1);
    charts.push_back(g);
    return g;
  }
  void Show() {
    window.show();
    ProcessEvents();
  }
};

void Curve(TGraf* g, int base, double amplitude, double periods, double phase, double decay = 0) {
  for (int i = 0; i <= 420; ++i) {
    const double t = i / 420.0;
    g->Data[base + i] = Trunc(amplitude * std::exp(-decay * t) * std::sin(2 * kPi * periods * t + phase));
  }
}

void LayoutOne(Gallery& gallery) {
  Host host(520, 365);
  TGraf* g = host.Add(10, 10, 500, 345);
  g->NastavPopisX("t [s]");
  g->NastavPopisY("y(t)");
  g->NastavNazevGrafu(QStringLiteral("Přechodová charakteristika"));
  g->NastavMeritkoX(20);
  g->NastavMeritkoY(10);
  g->NastavBarvuCary3(clFuchsia);
  Curve(g, 0, 200, 1, 0);
  Curve(g, 500, 150, 2, kPi / 2);
  for (int i = 0; i <= 420; ++i) g->Data[1000 + i] = Trunc(200 * (1 - std::exp(-i / 60.0)));
  g->ShowLine1 = g->ShowLine2 = g->ShowLine3 = true;
  host.Show();
  gallery.Save(&host.window, QStringLiteral("chart-layout1-first-paint"));
  // From the second paint on, the captions are 10-point too.
  g->Repaint();
  gallery.Save(&host.window, QStringLiteral("chart-layout1-second-paint"));
}

void LayoutTwo(Gallery& gallery) {
  Host host(370, 480);
  TGraf* poly = host.Add(10, 10, 350, 225);
  poly->NastavTypOs(2);
  poly->NastavPopisX("t [ms]");
  poly->NastavPopisY("f(t)");
  poly->NastavNazevGrafu(QStringLiteral("Obdélníkový impuls"));
  poly->NastavMeritkoX(4);
  poly->NastavMeritkoY(2);
  for (int i = 0; i <= 420; ++i) poly->Data[i] = (i >= 160 && i <= 260) ? 100 : 0;
  poly->ShowLine1 = true;
  poly->NastavYMaxChange(200);

  // Two-sided spectra: stems around index 135, the vertical axis of a 350 chart.
  TGraf* amp = host.Add(10, 245, 350, 225);
  amp->NastavTypOs(2);
  amp->NastavSpecOsaX(true);
  amp->NastavCarovyGraf(true);
  amp->NastavPopisY("c[-]");
  amp->NastavNazevGrafu(QStringLiteral("Amplitudové frekvenční spektrum"));
  amp->NastavMeritkoX(10);
  amp->NastavMeritkoY(2);
  for (int k = -4; k <= 4; ++k) amp->Data[135 + 25 * k] = 100 / (1 + k * k);
  amp->ShowLine1 = true;
  host.Show();
  gallery.Save(&host.window, QStringLiteral("chart-layout2-polyline-and-stems"));

  Host phase(370, 245);
  TGraf* ph = phase.Add(10, 10, 350, 225);
  ph->NastavTypOs(2);
  ph->NastavSpecOsaX(true);
  ph->NastavSpecOsaY(true);
  ph->NastavCarovyGraf(true);
  ph->NastavDecimalY(true);
  ph->NastavNazevGrafu(QStringLiteral("Fázové frekvenční spektrum"));
  ph->NastavMeritkoX(10);
  ph->NastavMeritkoY(180);
  ph->NastavYMaxChange(180);
  for (int k = 1; k <= 4; ++k) {
    ph->Data[135 + 25 * k] = -45 * k;
    ph->Data[135 - 25 * k] = 45 * k;
  }
  phase.Show();
  ph->Repaint();
  gallery.Save(&phase.window, QStringLiteral("chart-layout2-phase-greek"));
}

void WidthClasses(Gallery& gallery) {
  Host host(1040, 640);
  const int widths[5] = {275, 350, 410, 455, 500};
  const QPoint at[5] = {{10, 10}, {295, 10}, {655, 10}, {10, 260}, {530, 260}};
  for (int k = 0; k < 5; ++k) {
    TGraf* g = host.Add(at[k].x(), at[k].y(), widths[k], k < 3 ? 240 : 369);
    g->NastavNazevGrafu(QStringLiteral("Šířka %1").arg(widths[k]));
    g->NastavPopisX("t [s]");
    g->NastavMeritkoX(6.3f);
    g->NastavMeritkoY(1);
    Curve(g, 0, 100, 2, 0);
    Curve(g, 500, 60, 5, 0, 2.5);
    g->ShowLine1 = g->ShowLine2 = true;
  }
  host.Show();
  for (TGraf* g : host.charts) g->Repaint();
  gallery.Save(&host.window, QStringLiteral("chart-width-classes"));
}

void ZeroGapsAndAnimation(Gallery& gallery) {
  Host host(760, 400);
  TGraf* z = host.Add(10, 10, 275, 177);
  z->NastavZeroPoints(true);
  z->NastavNazevGrafu(QStringLiteral("Sinusový signál"));
  z->NastavMeritkoX(6.3f);
  z->NastavMeritkoY(1);
  for (int i = 0; i <= 420; ++i) z->Data[i] = Trunc(100 * std::sin(2 * kPi * i / 420.0));
  for (int i = 120; i < 150; ++i) z->Data[i] = 0;  // a gap that leaves no line
  z->ShowLine1 = true;

  TGraf* steps = host.Add(10, 200, 275, 177);
  steps->NastavZeroPoints(true);
  steps->NastavNazevGrafu(QStringLiteral("Pilový signál"));
  steps->NastavMeritkoX(6.3f);
  steps->NastavMeritkoY(48);
  steps->NastavDecimalY(true);
  for (int i = 0; i <= 420; ++i) steps->Data[i] = (i % 97) - 48;
  steps->ShowLine1 = true;

  // The continuous-systems animation: curve 1 revealed sample by sample.
  TGraf* anim = host.Add(295, 10, 455, 369);
  anim->NastavZeroPoints(true);
  anim->NastavYMaxChange(200);
  anim->NastavPopisX("t [s]");
  anim->NastavNazevGrafu(QStringLiteral("Přechodová charakteristika"));
  anim->NastavMeritkoX(10);
  anim->NastavMeritkoY(2);
  host.Show();
  for (int p = 0; p < 260; ++p) {
    anim->Data[p + 1] = Trunc(200 * (1 - std::exp(-(p + 1) / 50.0)));
    anim->KresliData();
  }
  gallery.Save(&host.window, QStringLiteral("chart-zero-gaps-and-kreslidata"));
}

}  // namespace

void AddChartGallery(Gallery& gallery) {
  LayoutOne(gallery);
  LayoutTwo(gallery);
  WidthClasses(gallery);
  ZeroGapsAndAnimation(gallery);
}

}  // namespace orvel
