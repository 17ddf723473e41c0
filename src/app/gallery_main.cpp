// scripts/gallery: renders every window in its main states to PNG files.
#include <cstdio>

#include "app_gallery.h"
#include "application.h"
#include "chart_gallery.h"
#include "gallery.h"
#include "pictures_gallery.h"
#include "platform_gallery.h"
#include "stability_gallery.h"
#include "systems_gallery.h"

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
  orvel::AddPlatformGallery(gallery);
  orvel::AddChartGallery(gallery);
  orvel::AddAppGallery(gallery);
  orvel::AddStabilityGallery(gallery);
  orvel::AddContinuousSystemsGallery(gallery);
  orvel::AddSystemPicturesGallery(gallery);
  orvel::AddRegisteredGalleries(gallery);
  std::printf("gallery: %d pictures\n", gallery.Count());
  return gallery.Count() > 0 ? 0 : 1;
}
