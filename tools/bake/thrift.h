// Takes out of a translucent picture the detail that nobody can see and that WebP would spend bytes on.
#pragma once

#include "tools/bake/raster.h"

#include <cstdint>
#include <vector>

namespace bake {

// The raster's pixels as ARGB that is not premultiplied.
std::vector<std::uint32_t> thriftyPixels(const Raster& raster);

} // namespace bake
