#pragma once
// The pictures of the continuous systems at rest and during a run, for
// scripts/gallery.
#include "gallery.h"

namespace orvel {

void AddSystemPicturesGallery(Gallery& gallery);

}  // namespace orvel
