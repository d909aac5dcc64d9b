// A board of picture tiles. Two presses exchange the pictures of two tiles.
#pragma once

#include "puzzles/puzzle.h"

namespace puzzles {

struct TileSwap {
    static constexpr int anyFrame = 0;

    std::string_view stem = "s";
    // The frames that the tiles start on. Without them, the run of frames from `dealFrom` on is dealt at random.
    std::vector<int> start;
    int dealFrom = 1;
    // A frame for each tile, or `anyFrame` for one that does not matter.
    std::vector<int> solution;
    When needs;
    Duration startDelay{};
    // Between a press and the look at the board that follows it.
    Duration testDelay{};
    Success success;
};

Effect tileSwap(Level& level, TileSwap swap);

} // namespace puzzles
