#pragma once
// The galleries that folders register in their build lists
// (ORVEL_GALLERY_FUNCTIONS); generated into gallery_registry.cpp.
#include <vector>

#include "gallery.h"

namespace orvel {

struct RegisteredGallery {
  const char* name;  // the function's name, e.g. "DifferenceGallery"
  void (*add)(Gallery& gallery);
};

// Runs every registered gallery, in registration order.
void AddRegisteredGalleries(Gallery& gallery);
// The same galleries one by one.
const std::vector<RegisteredGallery>& RegisteredGalleries();

}  // namespace orvel
