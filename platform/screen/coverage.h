// Where a texture holds anything but clear pixels, so that painting can pass over the clear rest: the corners round
// a turned picture, the middle of a ring, the gaps between a whirl's arms.
#pragma once

#include "platform/screen/bitmap.h"
#include "platform/screen/layer.h"
#include "stage/geometry.h"

#include <cstdint>
#include <vector>

namespace platform {

// The texture is cut into square cells, each of which is clear or not.
class Coverage {
public:
    static constexpr int cell = 32; // pixels a side

    explicit Coverage(const Bitmap& bitmap);

    bool everywhere() const { return clearCells_ == 0; }
    // In the texture's pixels.
    stage::Rect cellAt(int column, int row) const;
    bool clear(int column, int row) const { return clear_[static_cast<std::size_t>(row) * columns_ + column] != 0; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> clear_;
    std::size_t clearCells_ = 0;
};

// The parts of `area` in which a layer may paint anything, as rectangles from the top down. Those left out would
// only take clear pixels.
std::vector<stage::Rect> footprint(const Layer& layer, const Coverage& coverage, const stage::Rect& area);

} // namespace platform
