// A drawing laid out for an output of some size: textures, and where each goes in the output's pixels.
#pragma once

#include "stage/drawing.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct Size {
    int width = 0;
    int height = 0;

    auto operator<=>(const Size&) const = default;

    stage::Rect rect() const { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
};

// All that decides a texture's pixels, and so its key in the cache.
struct Recipe {
    enum class Kind { Picture, Halo, Stroke };

    Kind kind = Kind::Picture;
    std::uint64_t picture = 0; // its id
    Size inner;                // the picture's size, or less if it is shown much smaller
    int margin = 0;            // clear pixels all round: room for a halo, or for a smooth slanting edge
    std::uint32_t colour = 0;  // of a halo or a stroke
    float strength = 0;        // of a halo

    auto operator<=>(const Recipe&) const = default;

    Size size() const { return {inner.width + 2 * margin, inner.height + 2 * margin}; }
    std::size_t area() const { return static_cast<std::size_t>(size().width) * size().height; }
};

struct Layer {
    Recipe recipe;
    const stage::Picture* picture = nullptr; // valid as long as the drawing's
    stage::Matrix transform;                 // from the texture's pixels to the output's
    stage::Rect window;                      // the whole pixels to which it is confined
    stage::Rect bounds;                      // the whole pixels that it paints
    float alpha = 1;
    bool opaque = false; // nothing shows through it anywhere in its bounds

    bool operator==(const Layer&) const = default;
};

using Layers = std::vector<Layer>;

// Stretches the stage over the output. What cannot be seen is left out.
Layers layOut(const stage::Drawing& drawing, Size output);

// The box round all the pixels in which two frames may differ.
stage::Rect difference(const Layers& before, const Layers& after);

} // namespace platform
