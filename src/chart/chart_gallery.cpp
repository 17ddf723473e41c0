#include "chart_gallery.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "graf_geometry.h"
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

// A curve's exact value in samples at index i; NaN where it has none.
using SampleValue = std::function<double(int index)>;

// Writes each curve's samples, rounded, and declares what they stand for:
// the Y labels' scale MeritkoY is the value of the full scale, the abscissa
// of index i is x0 + i * dx.
void Fill(TGraf* g, const std::vector<std::pair<int, SampleValue>>& curves, double x0, double dx) {
  std::array<SampleValue, 3> exact;
  for (const auto& [curve, value] : curves) {
    exact[curve] = value;
    for (int i = 0; i <= 420; ++i) {
      const double v = value(i);
      g->Data[graf::kCurveBase[curve] + i] = std::isfinite(v) ? static_cast<std::int32_t>(std::lround(v)) : 0;
    }
  }
  const std::int64_t f = graf::FullScale(g->Data, g->ShowLine1, g->ShowLine2, g->ShowLine3, g->YMaxChange());
  const double perSample = static_cast<double>(g->MeritkoY()) / static_cast<double>(f);
  for (double& y : g->Units.yPerSample) y = perSample;
  g->Units.x0 = x0;
  g->Units.dx = dx;
  g->Units.trueValue = [exact, perSample](int curve, int i) {
    if (curve < 0 || curve > 2 || !exact[curve]) return std::nan("");
    return exact[curve](i) * perSample;
  };
}

SampleValue Wave(double amplitude, double periods, double phase, double decay = 0) {
  return [=](int i) {
    const double t = i / 420.0;
    return amplitude * std::exp(-decay * t) * std::sin(2 * kPi * periods * t + phase);
  };
}

// Layout 1 polylines: index 420 at MeritkoX.
double PolylineStep(const TGraf* g) { return static_cast<double>(g->MeritkoX()) / 420; }
// Layout 2 stems at x = 40 + i: the first X tick, half of MeritkoX, stands
// (W div 2 - 40) div 2 pixels right of the axis.
double CentredStemStep(const TGraf* g) {
  return static_cast<double>(g->MeritkoX()) * 0.5 / ((g->width() / 2 - 40) / 2);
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
  g->ShowLine1 = g->ShowLine2 = g->ShowLine3 = true;
  Fill(g,
       {{0, Wave(200, 1, 0)},
        {1, Wave(150, 2, kPi / 2)},
        {2, [](int i) { return 200 * (1 - std::exp(-i / 60.0)); }}},
       0, PolylineStep(g));
  // Named as a window names its curves, for their exported columns and a reader.
  g->Units.curveNames[0] = "sinus, jedna perioda";
  g->Units.curveNames[1] = "kosinus, dvě periody";
  g->Units.curveNames[2] = "odezva prvního řádu";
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
  poly->ShowLine1 = true;
  poly->NastavYMaxChange(200);
  // Index 210 on the Y axis, index 420 at MeritkoX.
  const double pulseStep = static_cast<double>(poly->MeritkoX()) / 210;
  Fill(poly, {{0, [](int i) { return (i >= 160 && i <= 260) ? 100.0 : 0.0; }}}, -210 * pulseStep, pulseStep);

  // Two-sided spectra: stems around index 135, the vertical axis of a 350 chart.
  TGraf* amp = host.Add(10, 245, 350, 225);
  amp->NastavTypOs(2);
  amp->NastavSpecOsaX(true);
  amp->NastavCarovyGraf(true);
  amp->NastavPopisY("c[-]");
  amp->NastavNazevGrafu(QStringLiteral("Amplitudové frekvenční spektrum"));
  amp->NastavMeritkoX(10);
  amp->NastavMeritkoY(2);
  amp->ShowLine1 = true;
  Fill(amp,
       {{0, [](int i) {
          const int k = (i - 135) / 25;
          return (i - 135) % 25 == 0 && std::abs(k) <= 4 ? 100.0 / (1 + k * k) : 0.0;
        }}},
       -135 * CentredStemStep(amp), CentredStemStep(amp));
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
  Fill(ph,
       {{0, [](int i) {
          const int k = (i - 135) / 25;
          return (i - 135) % 25 == 0 && std::abs(k) <= 4 ? -45.0 * k : 0.0;
        }}},
       -135 * CentredStemStep(ph), CentredStemStep(ph));
  phase.Show();
  ph->Repaint();
  gallery.Save(&phase.window, QStringLiteral("chart-layout2-phase-greek"));
}

void WidthClasses(Gallery& gallery) {
  Host host(1075, 640);
  const int widths[5] = {275, 350, 410, 455, 500};
  const QPoint at[5] = {{10, 10}, {295, 10}, {655, 10}, {10, 260}, {530, 260}};
  for (int k = 0; k < 5; ++k) {
    TGraf* g = host.Add(at[k].x(), at[k].y(), widths[k], k < 3 ? 240 : 369);
    g->NastavNazevGrafu(QStringLiteral("Šířka %1").arg(widths[k]));
    g->NastavPopisX("t [s]");
    g->NastavMeritkoX(6.3f);
    g->NastavMeritkoY(1);
    g->ShowLine1 = g->ShowLine2 = true;
    Fill(g, {{0, Wave(100, 2, 0)}, {1, Wave(60, 5, 0, 2.5)}}, 0, PolylineStep(g));
    g->Units.curveNames[0] = "sinus";
    g->Units.curveNames[1] = "tlumený sinus";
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
  z->ShowLine1 = true;
  // A stretch with no value leaves no line.
  Fill(z, {{0, [](int i) { return i >= 120 && i < 150 ? std::nan("") : 100 * std::sin(2 * kPi * i / 420.0); }}}, 0,
       PolylineStep(z));

  TGraf* steps = host.Add(10, 200, 275, 177);
  steps->NastavZeroPoints(true);
  steps->NastavNazevGrafu(QStringLiteral("Pilový signál"));
  steps->NastavMeritkoX(6.3f);
  steps->NastavMeritkoY(48);
  steps->NastavDecimalY(true);
  steps->ShowLine1 = true;
  Fill(steps, {{0, [](int i) { return (i % 97) == 48 ? std::nan("") : (i % 97) - 48.0; }}}, 0, PolylineStep(steps));

  // The continuous-systems animation: curve 1 revealed sample by sample.
  TGraf* anim = host.Add(295, 10, 455, 369);
  anim->NastavZeroPoints(true);
  anim->NastavYMaxChange(200);
  anim->NastavPopisX("t [s]");
  anim->NastavNazevGrafu(QStringLiteral("Přechodová charakteristika"));
  anim->NastavMeritkoX(10);
  anim->NastavMeritkoY(2);
  host.Show();
  auto step = [](int i) { return 200 * (1 - std::exp(-i / 50.0)); };
  // Shown, as a window shows a curve it animates, so a repaint keeps it.
  anim->ShowLine1 = true;
  for (int p = 0; p < 260; ++p) {
    anim->Data[p + 1] = static_cast<std::int32_t>(std::lround(step(p + 1)));
    anim->KresliData();
  }
  anim->Units.yPerSample[0] = static_cast<double>(anim->MeritkoY()) / anim->YMaxChange();
  anim->Units.dx = PolylineStep(anim);
  anim->Units.trueValue = [step, per = anim->Units.yPerSample[0]](int curve, int i) {
    return curve == 0 && i <= 260 ? step(i) * per : std::nan("");
  };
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
