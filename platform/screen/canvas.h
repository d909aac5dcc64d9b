// A screen in memory, painted without a GPU: for a window that has none, and for screenshots.
#pragma once

#include "platform/result.h"
#include "platform/screen/backdrop.h"
#include "platform/screen/bitmap.h"
#include "platform/screen/coverage.h"
#include "platform/screen/texture_cache.h"
#include "stage/drawing.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace platform {

class Canvas {
public:
    explicit Canvas(Size size = {1280, 720});

    // Repaints only where the drawing differs from the last, and returns that rectangle of pixels.
    Result<stage::Rect> paint(const stage::Drawing& drawing);
    // Paints the drawing and writes it to a PNG file.
    [[nodiscard]] std::optional<Failure> shoot(const stage::Drawing& drawing, const std::filesystem::path& file);

    // Its alpha means nothing.
    const Bitmap& bitmap() const { return bitmap_; }
    const Layers& madeTextures() const { return textures_.made(); }
    // Begins to decode, in the background, the pictures that a coming drawing will need.
    void makeAhead(const stage::Drawing& drawing) { textures_.makeAhead(layOut(drawing, bitmap_.size())); }

private:
    struct Texture {
        Bitmap bitmap;
        Coverage coverage;
    };

    // Paints the layers over these areas of `onto`, in strips side by side, each of which `begin` readies first.
    void paintOver(const Bitmap& onto, const std::vector<stage::Rect>& areas, std::span<const Layer> layers,
                   const std::function<void(const stage::Rect&)>& begin) const;

    Bitmap bitmap_;
    Backdrop backdrop_;
    TextureCache<Texture> textures_;
    Layers shown_;
};

} // namespace platform
