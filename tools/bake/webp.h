// Compresses a finished picture.
#pragma once

#include "tools/bake/raster.h"

#include <string>

namespace bake {

Result<std::string> encodeWebp(const Raster& raster);

} // namespace bake
