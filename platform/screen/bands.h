// A picture's bytes are one WebP file for each band of its rows, so that several cores can decode a large one.
#pragma once

#include "stage/scene.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

struct Band {
    std::span<const std::uint8_t> webp;
    int top = 0;
    int rows = 0;
};

// From the top down. None, if they are damaged or do not add up to the picture.
std::vector<Band> bandsOf(const stage::Picture& picture);

} // namespace platform
