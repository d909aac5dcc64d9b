// What the stage hands to a screen: a flat list of things to paint, bottom to top.
#pragma once

#include "stage/scene.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace stage {

// A halo round a picture's outline: its alpha, blurred over `blur` units, times `strength` and `alpha`.
struct Glow {
    std::uint32_t colour = 0xFFFFFF;
    float alpha = 1;
    float blur = 5;
    float strength = 4;

    bool operator==(const Glow&) const = default;
};

struct Sprite {
    const Picture* picture = nullptr; // valid until the stage is next told anything
    std::uint64_t id = 0;             // the picture's, for comparing with a drawing whose scene has gone
    Matrix transform;                 // from the picture's pixels to the stage
    Rect box;                         // where the picture lands, before `window` and without its halo
    Rect window = wholeStage;         // nothing is painted outside it
    float alpha = 1;
    std::optional<Glow> glow; // if set, only the halo is painted; the picture follows as a sprite of its own

    bool operator==(const Sprite&) const = default;
};

struct Line {
    Point from;
    Point to;
    float thickness = 1;
    std::uint32_t colour = 0;

    bool operator==(const Line&) const = default;
};

// Two equal drawings look the same, so a still stage need never be painted twice.
using Drawing = std::vector<std::variant<Sprite, Line>>;

} // namespace stage
