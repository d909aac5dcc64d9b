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
    explicit Bitmap(Size size);

    Size size() const { return size_; }
    int pitch() const { return size_.width * static_cast<int>(sizeof(std::uint32_t)); }
    std::span<std::uint32_t> pixels() const { return {pixels_.get(), count()}; }
    std::uint32_t& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * size_.width + x]; }

private:
    struct Release {
        std::size_t mappedBytes; // 0 for pixels on the heap

        void operator()(std::uint32_t* pixels) const;
    };

    std::size_t count() const { return static_cast<std::size_t>(size_.width) * size_.height; }

    Size size_;
    std::unique_ptr<std::uint32_t[], Release> pixels_;
};

// One bitmap for each layer, made side by side on the machine's cores. A damaged picture is a failure.
Result<std::vector<Bitmap>> makeBitmaps(std::span<const Layer> layers);

} // namespace platform
