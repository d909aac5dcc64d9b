#include "tools/bake/webp.h"

#include <webp/encode.h>

#include <algorithm>

namespace bake {
namespace {

constexpr float quality = 85;
constexpr int effort = 4; // of 6; more is much slower and hardly smaller
constexpr int bleedPixels = 2;
constexpr std::uint32_t colourBits = 0xFFFFFF;

std::uint32_t straightened(std::uint32_t premultiplied) {
    const std::uint32_t alpha = premultiplied >> 24U;
    if (alpha == 0 || alpha == 0xFF) return premultiplied;
    std::uint32_t pixel = alpha << 24U;
    for (const unsigned shift : {0U, 8U, 16U})
        pixel |= std::min(((premultiplied >> shift & 0xFFU) * 0xFF + alpha / 2) / alpha, 0xFFU) << shift;
    return pixel;
}

// Gives clear pixels the colour of a neighbour. Left black, they would darken the edge when compressed or scaled.
void bleed(std::vector<std::uint32_t>& pixels, std::size_t width) {
    const std::vector<std::uint32_t> before = pixels;
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        if (before[at] != 0) continue;
        const std::size_t x = at % width;
        const std::uint32_t left = x > 0 ? before[at - 1] : 0;
        const std::uint32_t right = x + 1 < width ? before[at + 1] : 0;
        const std::uint32_t up = at >= width ? before[at - width] : 0;
        const std::uint32_t down = at + width < before.size() ? before[at + width] : 0;
        pixels[at] = std::max({left, right, up, down}) & colourBits; // alpha leads, so the most solid one wins
    }
}

int append(const std::uint8_t* bytes, std::size_t count, const WebPPicture* picture) {
    static_cast<std::string*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(bytes), count);
    return 1;
}

} // namespace

Result<std::string> encodeWebp(const Raster& raster) {
    std::vector<std::uint32_t> pixels(raster.pixels().size());
    std::ranges::transform(raster.pixels(), pixels.begin(), straightened);
    if (!raster.opaque())
        for (int pass = 0; pass < bleedPixels; ++pass) bleed(pixels, static_cast<std::size_t>(raster.box().width));

    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) return Failure{"libwebp is of another version"};
    config.quality = quality;
    config.method = effort;
    config.use_sharp_yuv = 1;
    config.exact = 1;

    std::string bytes;
    picture.use_argb = 1;
    picture.argb = pixels.data();
    picture.width = picture.argb_stride = raster.box().width;
    picture.height = raster.box().height;
    picture.writer = append;
    picture.custom_ptr = &bytes;
    const bool encoded = WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    if (!encoded) return Failure{"libwebp cannot compress it"};
    return bytes;
}

} // namespace bake
