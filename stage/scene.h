// A baked scene: the unchanging tree from which clips are made, and its pictures.
#pragma once

#include "stage/geometry.h"
#include "stage/motion.h"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

inline constexpr int maxFrames = 256;
inline constexpr int maxRounds = 99;
inline constexpr float pixelsPerUnit = 1.5F;

// Bit f - 1 stands for frame f.
using FrameSet = std::bitset<maxFrames>;

// Only the screen ever looks at the bytes.
struct Picture {
    std::uint64_t id = 0; // a hash of the bytes, so equal pictures share a texture
    int width = 0;        // pixels
    int height = 0;
    bool opaque = false;
    std::span<const std::byte> webp; // one file for each band of its rows
};

// The characters that a text field can show.
inline constexpr std::string_view fieldCharacters = "0123456789:";

struct Glyph {
    int picture = 0;
    Matrix placement; // from pixels to the field's coordinates, with the pen at the field's anchor
    float advance = 0;
};

struct Field {
    float anchor = 0;          // the share of the text's width left of the anchor: 0, 0.5 or 1
    std::vector<Glyph> glyphs; // one for each of `fieldCharacters`
};

struct Node {
    enum class Kind { Clip, Picture, Area };

    Kind kind = Kind::Clip;
    // The frames of the parent on which it exists. None, for a clip that is here only so that its name is known.
    FrameSet on;
    // A point of the node gets to its parent through `placement`, then through the motions from last to first.
    std::vector<Motion> motions;
    Matrix placement;

    // A picture's own coordinates are its pixels, and `box` is all of them. An area is just its `box`.
    Rect box;
    int picture = 0; // index into the scene's pictures

    // The rest describes a clip.
    std::string name;
    int frames = 1;
    std::vector<std::string> labels; // empty, or one for each frame
    std::vector<Node> children;      // bottom to top
    float alpha = 1;
    bool hidden = false;
    bool solid = false;
    bool plays = false;
    int rounds = 0; // how often it is seen to play through before it rests on its last frame; 0 for ever
    std::optional<Rect> window;
    std::optional<Field> field;
};

struct Scene {
    Node root;
    std::vector<Picture> pictures;
    std::shared_ptr<const void> storage; // owns the bytes that the pictures point into
};

} // namespace stage
