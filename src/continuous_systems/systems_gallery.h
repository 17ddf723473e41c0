#pragma once
// The continuous-systems window in each mode at rest, mid-run and finished,
// and with the three sample responses, for scripts/gallery.
#include "gallery.h"

namespace orvel {

void AddContinuousSystemsGallery(Gallery& gallery);

}  // namespace orvel
