// Pixels in memory, and how those of a layer's texture are made.
#pragma once

#include "platform/result.h"
#include "platform/screen/layer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

// 0xAARRGGBB with the colours multiplied by the alpha, row after row.
class Bitmap {
public:
    // The pixels are left unset.
    explicit Bitmap(Size size) : size_(size), pixels_(std::make_unique_for_overwrite<std::uint32_t[]>(count())) {}

    Size size() const { return size_; }
    int pitch() const { return size_.width * static_cast<int>(sizeof(std::uint32_t)); }
    std::span<std::uint32_t> pixels() const { return {pixels_.get(), count()}; }
    std::uint32_t& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * size_.width + x]; }

private:
    std::size_t count() const { return static_cast<std::size_t>(size_.width) * size_.height; }

    Size size_;
    std::unique_ptr<std::uint32_t[]> pixels_;
};

// One bitmap for each layer, made side by side on the machine's cores. A damaged picture is a failure.
Result<std::vector<Bitmap>> makeBitmaps(std::span<const Layer> layers);

} // namespace platform
