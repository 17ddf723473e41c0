#pragma once
#include "gallery.h"

namespace orvel {
// Charts in both axis layouts, polylines in every width class, stems, gaps
// left by zero samples, the Greek captions, and one chart painted twice.
void AddChartGallery(Gallery& gallery);
}  // namespace orvel
