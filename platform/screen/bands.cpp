/*
 * Cuts a picture's bytes into its WebP files, one after another, and works out which rows each one
 * covers.
 */
#include "platform/screen/bands.h"

#include <webp/decode.h>

#include <cstring>

namespace platform {
namespace {

// How every WebP file starts.
struct RiffHeader {
    std::uint32_t tag = 0;
    std::uint32_t size = 0; // of what follows
};

} // namespace

std::vector<Band> bandsOf(const stage::Picture& picture) {
    std::span rest(reinterpret_cast<const std::uint8_t*>(picture.webp.data()), picture.webp.size());
    std::vector<Band> bands;
    int top = 0;
    for (RiffHeader header; rest.size() >= sizeof header && top < picture.height;) {
        std::memcpy(&header, rest.data(), sizeof header);
        // The size comes from the data, so it is checked before the band is cut out.
        if (header.size > rest.size() - sizeof header) return {};
        Band band{rest.first(sizeof header + header.size), top};
        int width = 0;
        if (WebPGetInfo(band.webp.data(), band.webp.size(), &width, &band.rows) == 0 || width != picture.width)
            return {};
        bands.push_back(band);
        top += band.rows;
        rest = rest.subspan(band.webp.size());
    }
    // Catches bands that end too early or reach past the picture's last row.
    if (top != picture.height) return {};
    return bands;
}

} // namespace platform
