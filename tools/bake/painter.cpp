/*
 * Renders layers, finds the ink they really have, lays the scenery above onto them and encodes the
 * results as WebP. It works from the top down, because the key of a picture includes the ink of
 * the scenery over it. Rendering is put off until the cache lacks a result, first for the ink and
 * then for the finished picture. A failure is noted in the painting of its own layer, and the
 * others go on.
 */
#include "tools/bake/painter.h"

#include "tools/bake/webp.h"

namespace bake {
namespace {

using Role = Layer::Role;

constexpr int largestPicture = 4096; // pixels a side: what every phone takes as a texture
// A canvas includes the margins of the measured box, so it may be larger than the picture that is
// left after trimming.
constexpr int largestCanvas = 3 * largestPicture;

// What a layer's pixels came to. Pictures are cached by this, so an edit that is out of sight does not redo them.
struct Ink {
    PixelBox box;
    Digest digest = 0;
};

// Serves both limits, as a canvas over 12288 is over 4096 too.
Failure tooLarge(PixelBox box) {
    return {"its picture is " + std::to_string(box.width) + " x " + std::to_string(box.height) + " pixels, over " +
            std::to_string(largestPicture) + " a side"};
}

class Painter {
public:
    // Layers, sources and cache are borrowed, and have to outlive the painter.
    Painter(std::span<const Layer> layers, const Sources& sources, Cache& cache)
        : layers_(layers), sources_(sources), cache_(cache), inks_(layers.size()), rasters_(layers.size()) {}

    std::vector<Painting> paintAll() {
        std::vector<Painting> paintings(layers_.size());
        // From the top down, so that the ink of the scenery above a layer is known.
        for (std::size_t index = layers_.size(); index-- > 0;) {
            auto painting = paintLayer(index);
            paintings[index] = painting ? std::move(*painting) : Painting{.problem = painting.failure().why};
            // Scenery is kept for the layers still to come. No other raster is read again.
            if (!layers_[index].isScenery()) rasters_[index].reset();
        }
        return paintings;
    }

private:
    PixelBox canvasOf(std::size_t index) const {
        const auto toPixels = stage::Matrix::scaling(stage::pixelsPerUnit, stage::pixelsPerUnit);
        return PixelBox::around(toPixels.apply(intersection(layers_[index].bounds, layers_[index].limit)));
    }

    // The pointer leads into rasters_, which is never resized, and holds until paintAll() resets
    // the slot.
    Result<const Raster*> rasterOf(std::size_t index) {
        if (!rasters_[index]) {
            const PixelBox canvas = canvasOf(index);
            if (std::max(canvas.width, canvas.height) > largestCanvas) return tooLarge(canvas);
            const auto raster = Raster::render(layers_[index].drawing.svg(sources_), stage::pixelsPerUnit, canvas);
            if (!raster) return raster.failure();
            rasters_[index] = raster->trimmed();
        }
        return &*rasters_[index];
    }

    Result<Ink> inkOf(std::size_t index) {
        const PixelBox canvas = canvasOf(index);
        if (canvas.empty()) return Ink{};
        // The canvas is part of the key because a different limit can leave different ink of the
        // same drawing.
        const Digest key = combine(layers_[index].drawing.digest(sources_), digestOf(bytesOf(canvas)));
        return cache_.value<Ink>(key, [&]() -> Result<Ink> {
            const auto raster = rasterOf(index);
            if (!raster) return raster.failure();
            return Ink{(*raster)->box(), (*raster)->digest()};
        });
    }

    // The scenery that is baked into a layer's picture, from the bottom up.
    std::vector<std::size_t> coversOf(std::size_t index) const {
        const Role role = layers_[index].role;
        std::vector<std::size_t> covers;
        for (std::size_t above = index + 1; above < layers_.size() && role != Role::Glyph; ++above) {
            const bool falls = role == Role::Moving ? layers_[above].role == Role::Light : layers_[above].isScenery();
            const stage::Rect ink = inks_[above].box.rect();
            // A backdrop has no ink of its own to overlap, so it takes any scenery that has some.
            const stage::Rect covered = role == Role::Backdrop ? ink : intersection(ink, inks_[index].box.rect());
            if (falls && !covered.empty()) covers.push_back(above);
        }
        return covers;
    }

    // The WebP, followed by a byte that says whether it is opaque.
    Result<std::string> compose(std::size_t index, PixelBox box, const std::vector<std::size_t>& covers) {
        const bool isBackdrop = layers_[index].role == Role::Backdrop;
        Raster picture(box);
        if (!isBackdrop) {
            const auto own = rasterOf(index);
            if (!own) return own.failure();
            picture = **own;
        }
        for (const std::size_t cover : covers) {
            const auto raster = rasterOf(cover);
            if (!raster) return raster.failure();
            // Atop paints only where the picture has pixels already, so scenery does not spill
            // past the shape of the layer.
            picture.paint(**raster, isBackdrop ? Raster::Blend::Over : Raster::Blend::Atop);
        }
        auto webp = encodeWebp(picture);
        if (webp) webp->push_back(static_cast<char>(picture.opaque()));
        return webp;
    }

    Result<Painting> paintLayer(std::size_t index) {
        const auto ink = inkOf(index);
        if (!ink) return ink.failure();
        // Stored before scenery returns, as coversOf() reads it for the layers below. If inkOf()
        // fails, the entry stays empty and they go without that scenery.
        inks_[index] = *ink;
        if (layers_[index].isScenery()) return Painting{};

        const std::vector<std::size_t> covers = coversOf(index);
        Painting painting{ink->box};
        // The digest of an ink covers its box as well as its pixels, so scenery that shifts gives
        // a new key.
        Digest key = combine(digestOf("picture"), ink->digest);
        for (const std::size_t cover : covers) {
            key = combine(key, inks_[cover].digest);
            // Covers from 0 to 100 and from 50 to 300 make a backdrop 300 wide.
            if (layers_[index].role == Role::Backdrop)
                painting.box = PixelBox::around(hull(painting.box.rect(), inks_[cover].box.rect()));
        }
        if (painting.box.empty()) return painting;
        if (std::max(painting.box.width, painting.box.height) > largestPicture) return tooLarge(painting.box);

        auto bytes = cache_.bytes(key, [&] {
            painting.fresh = true;
            return compose(index, painting.box, covers);
        });
        if (!bytes) return bytes.failure();
        // This is the byte that compose() added. It has to go before the rest is a WebP again.
        painting.opaque = bytes->back() != 0;
        bytes->pop_back();
        painting.webp = std::move(*bytes);
        return painting;
    }

    std::span<const Layer> layers_;
    const Sources& sources_;
    Cache& cache_;
    std::vector<Ink> inks_;
    std::vector<std::optional<Raster>> rasters_;
};

} // namespace

Result<stage::Rect> measure(const Layer& layer, const Sources& sources, Cache& cache) {
    if (layer.role == Role::Backdrop) return stage::Rect{};
    // Measuring ignores the limit, so the drawing alone is the key.
    return cache.value<stage::Rect>(layer.drawing.digest(sources),
                                    [&] { return Raster::measure(layer.drawing.svg(sources)); });
}

std::vector<Painting> paint(std::span<const Layer> layers, const Sources& sources, Cache& cache) {
    return Painter(layers, sources, cache).paintAll();
}

} // namespace bake
