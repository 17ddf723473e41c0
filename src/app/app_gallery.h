#pragma once
#include "gallery.h"

namespace orvel {
// The main window maximised and restored, each of its menus opened, the help
// window and a placeholder exercise window.
void AddAppGallery(Gallery& gallery);
}  // namespace orvel
