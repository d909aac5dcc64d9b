// Pixels: rendering SVG with librsvg, and laying the results over each other with cairo.
#pragma once

#include "stage/geometry.h"
#include "tools/bake/digest.h"
#include "tools/bake/syntax.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bake {

// Whole pixels of the stage.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static PixelBox around(const stage::Rect& pixels);
    stage::Rect rect() const;
    bool empty() const { return width <= 0 || height <= 0; }
};

class Raster {
public:
    enum class Blend { Over, Atop };

    // All transparent.
    explicit Raster(PixelBox box = {});

    // `content` is SVG without its root element, and is drawn at `scale` pixels a unit.
    static Result<Raster> render(const std::string& content, float scale, PixelBox box);
    // A box, in its own units, around all that `content` can paint.
    static Result<stage::Rect> measure(const std::string& content);

    PixelBox box() const { return box_; }
    // Premultiplied ARGB, row by row.
    std::span<const std::uint32_t> pixels() const { return pixels_; }
    bool opaque() const;
    Digest digest() const;

    // Without its transparent margins.
    Raster trimmed() const;
    void paint(const Raster& above, Blend blend);
    std::string png() const;

private:
    PixelBox box_;
    std::vector<std::uint32_t> pixels_;
};

// The start tag of a root element with the namespaces that the art uses.
std::string svgRoot(const std::string& attributes);

} // namespace bake
