#include "tools/bake/webp.h"

#include "tools/bake/thrift.h"

#include <webp/encode.h>

#include <algorithm>

namespace bake {
namespace {

constexpr float quality = 72;
constexpr int noiseShaping = 80;       // of 100: bits go from busy patterns to smooth light, where a loss would show
constexpr int effort = 5;              // of 6; that one is five times as slow
constexpr int pixelsPerBand = 120'000; // a backdrop is eight bands, and each costs about half a kilobyte
constexpr int blockRows = 16;          // WebP codes whole blocks

int rowsPerBand(PixelBox box) {
    const auto shareOf = [](int whole, int parts) { return (whole + parts - 1) / parts; };
    const int bands = shareOf(box.width * box.height, pixelsPerBand);
    return shareOf(shareOf(box.height, bands), blockRows) * blockRows;
}

int append(const std::uint8_t* bytes, std::size_t count, const WebPPicture* picture) {
    static_cast<std::string*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(bytes), count);
    return 1;
}

bool appendBand(std::string& bytes, std::uint32_t* pixels, int width, int height) {
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) return false;
    config.quality = quality;
    config.sns_strength = noiseShaping;
    config.method = effort;
    config.use_sharp_yuv = 1;
    config.exact = 1;

    picture.use_argb = 1;
    picture.argb = pixels;
    picture.width = picture.argb_stride = width;
    picture.height = height;
    picture.writer = append;
    picture.custom_ptr = &bytes;
    const bool encoded = WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    return encoded;
}

} // namespace

Result<std::string> encodeWebp(const Raster& raster) {
    std::vector<std::uint32_t> pixels = thriftyPixels(raster);
    const PixelBox box = raster.box();
    const int rows = rowsPerBand(box);
    std::string bytes;
    for (int top = 0; top < box.height; top += rows) {
        std::uint32_t* first = &pixels[static_cast<std::size_t>(top) * box.width];
        if (!appendBand(bytes, first, box.width, std::min(rows, box.height - top)))
            return Failure{"libwebp cannot compress it"};
    }
    return bytes;
}

} // namespace bake
