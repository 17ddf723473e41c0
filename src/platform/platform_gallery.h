#pragma once
#include "gallery.h"

namespace orvel {
// A test window that exercises the canvas: texts with diacritics and Greek
// letters, every pen style and width, rectangles, ellipses and a flood fill.
void AddPlatformGallery(Gallery& gallery);
}  // namespace orvel
