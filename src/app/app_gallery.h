#pragma once
#include "gallery.h"

namespace orvel {
// The main window maximised and restored, each of its menus opened, and the
// help window.
void AddAppGallery(Gallery& gallery);
// One help page alone (for the zoomed variants).
void AddHelpPageGallery(Gallery& gallery);
}  // namespace orvel
