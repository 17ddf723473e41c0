/*
 * Renders the system pictures off-screen, with no window or timer, and saves each under its
 * scene's name. A scene picks a mode, an excitation, a parameter set and a tick count. Its image
 * gets the resting picture first; a scene with ticks then has a run computed and revealed one tick
 * at a time from 0, each tick drawn over the last.
 */
#include "pictures_gallery.h"

#include <QImage>
#include <array>

#include "continuous_model.h"
#include "system_pictures.h"

namespace orvel {
namespace {

// The window's client area, as the paint sees it.
constexpr int kWidth = 900;
constexpr int kHeight = 600;

struct Scene {
  const char* name;
  int mode;
  Excitation excitation;
  int ticks;  // 0: the picture at rest
  ContinuousParameters params;
};

QImage Render(const Scene& s) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  Canvas canvas;
  canvas.SetTarget(&image);
  std::array<std::int32_t, kChartData> data{};
  ContinuousParameters params;
  // The model keeps a reference to params and writes its curves through a span over data, so both
  // must outlive it.
  ContinuousModel model(params, ChartData(data));
  params = s.params;  // the model starts from the defaults
  PaintSystemPicture(canvas, s.mode, params, kWidth, kHeight);
  if (s.ticks > 0) {
    const RunChartSettings run = model.PrepareRun(s.mode, s.excitation);
    if (s.mode == 1) DrawStartPicture(canvas, params);
    for (int i = 0; i < s.ticks && !model.Finished(); ++i) {
      const int p = model.FTick;
      model.RevealStep(run.YMaxChange);
      DrawTickPicture(canvas, s.mode, p, data.data() + kCurve1, model.FResponse.data());
    }
  }
  canvas.Flush();
  return image;
}

}  // namespace

void AddSystemPicturesGallery(Gallery& gallery) {
  ContinuousParameters defaults;
  ContinuousParameters draining;
  draining.y0 = 0.8f;
  draining.q1 = 0.0f;
  ContinuousParameters warm;
  warm.Theta0 = 35.0f;
  // The damping ratio is 0.4 / (2 * sqrt(1 * 2)), about 0.14 against 0.58 with the defaults, so
  // this weight swings for much longer.
  ContinuousParameters heavy;
  heavy.D2 = 1.0f;
  heavy.B2 = 0.4f;
  heavy.m2 = 2.0f;
  const Scene scenes[] = {
      {"obrazek-nadrz-klid", 1, Excitation::Step, 0, defaults},
      {"obrazek-nadrz-plneni", 1, Excitation::Step, 120, defaults},
      {"obrazek-nadrz-vypousteni", 1, Excitation::Step, 40, draining},
      {"obrazek-hrnec-klid", 2, Excitation::Step, 0, defaults},
      {"obrazek-hrnec-ohrev", 2, Excitation::Step, 200, warm},
      {"obrazek-pruzina-klid", 3, Excitation::Step, 0, defaults},
      {"obrazek-pruzina-skok", 3, Excitation::Step, 150, defaults},
      {"obrazek-zavazi-klid", 4, Excitation::Step, 0, defaults},
      {"obrazek-zavazi-skok", 4, Excitation::Step, 40, heavy},
  };
  for (const Scene& s : scenes) gallery.Save(Render(s), QString::fromLatin1(s.name));
}

}  // namespace orvel
