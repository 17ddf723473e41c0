// scripts/gallery: renders every window in its main states to PNG files.
#include <cstdio>

#include "app_gallery.h"
#include "application.h"
#include "chart_gallery.h"
#include "gallery.h"
#include "language.h"
#include "pictures_gallery.h"
#include "platform_gallery.h"
#include "stability_gallery.h"
#include "systems_gallery.h"
#include "view_palette.h"
#include "view_scale.h"

namespace orvel {
// The galleries that folders register in their build lists.
void AddRegisteredGalleries(Gallery& gallery);
}  // namespace orvel

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: orvel_gallery FOLDER   (writes the PNG pictures into FOLDER)\n");
    return 2;
  }
  orvel::GiveOffscreenALargeScreen();
  orvel::PrepareProcess();
  orvel::Application app(argc, argv);
  orvel::InitialiseApplication();
  orvel::Gallery gallery(QString::fromLocal8Bit(argv[1]));
  // Every state in Czech, then again in English ("…-en.png").
  for (const orvel::Language language : {orvel::Language::Czech, orvel::Language::English}) {
    orvel::SetLanguage(language);
    gallery.SetNameSuffix(language == orvel::Language::English ? QStringLiteral("-en") : QString());
    orvel::AddPlatformGallery(gallery);
    orvel::AddChartGallery(gallery);
    orvel::AddAppGallery(gallery);
    orvel::AddStabilityGallery(gallery);
    orvel::AddContinuousSystemsGallery(gallery);
    orvel::AddSystemPicturesGallery(gallery);
    orvel::AddRegisteredGalleries(gallery);
  }
  // The exercise windows again at 200 % and in the projector palette.
  const auto exercises = [&gallery] {
    orvel::AddStabilityGallery(gallery);
    orvel::AddContinuousSystemsGallery(gallery);
    orvel::AddRegisteredGalleries(gallery);
  };
  orvel::SetLanguage(orvel::Language::Czech);
  orvel::ViewScale::Instance().Choose(200);
  gallery.SetNameSuffix(QStringLiteral("-zoom200"));
  exercises();
  orvel::AddHelpPageGallery(gallery);
  orvel::ViewScale::Instance().Choose(100);
  orvel::ViewPalette::Instance().Choose(orvel::ViewPalette::Kind::Projector);
  gallery.SetNameSuffix(QStringLiteral("-projector"));
  orvel::AddAppGallery(gallery);
  exercises();
  std::printf("gallery: %d pictures\n", gallery.Count());
  return gallery.Count() > 0 ? 0 : 1;
}
