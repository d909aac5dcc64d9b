// Makes the pictures of a run of layers, folding scenery into them, and does no work that the cache has the result of.
#pragma once

#include "tools/bake/cache.h"
#include "tools/bake/outline.h"
#include "tools/bake/raster.h"

#include <span>

namespace bake {

struct Painting {
    PixelBox box; // empty if the layer has no picture of its own
    bool opaque = false;
    std::string webp;
    bool fresh = false;  // it was not in the cache
    std::string problem; // why it could not be made
};

Result<stage::Rect> measure(const Layer& layer, const Sources& sources, Cache& cache);

// One painting for each layer. The layers have been measured, and are those of one view or a single one.
std::vector<Painting> paint(std::span<const Layer> layers, const Sources& sources, Cache& cache);

} // namespace bake
