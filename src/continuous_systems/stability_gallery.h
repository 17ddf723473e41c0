#pragma once
// The stability-test window in its stages, for scripts/gallery.
#include "gallery.h"

namespace orvel {

void AddStabilityGallery(Gallery& gallery);

}  // namespace orvel
