// The layers at the bottom of the frame that have stood still, composed once, so that an animation above them
// repaints only itself and not the whole scene behind it.
#pragma once

#include "platform/screen/bitmap.h"
#include "platform/screen/blocks.h"
#include "platform/screen/layer.h"

#include <cstddef>
#include <vector>

namespace platform {

class Backdrop {
public:
    explicit Backdrop(Size size);

    // Lets go of the layers that the new frame lacks, and takes in those that have stood still for a few frames.
    // Neither paints anything: what it has to paint is painted where a frame first needs it.
    void follow(const Layers& before, const Layers& now);

    // How many of the frame's layers, from the bottom, it holds.
    std::size_t depth() const { return layers_.size(); }
    // The whole blocks round `area` that have yet to be painted, which from now on count as painted.
    std::vector<stage::Rect> claim(const stage::Rect& area);
    const Bitmap& bitmap() const { return bitmap_; }

private:
    void forget(std::size_t from);

    Bitmap bitmap_;
    Blocks unpainted_;
    Layers layers_;
    std::vector<int> stillFor_; // for each layer of the last frame: in how many frames it and all below were the same
};

} // namespace platform
