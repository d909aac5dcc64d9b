// Compresses a finished picture: a large one as several files, band after band of its rows.
#pragma once

#include "tools/bake/raster.h"

#include <string>

namespace bake {

Result<std::string> encodeWebp(const Raster& raster);

} // namespace bake
