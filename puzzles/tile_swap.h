// A board of picture tiles. Two presses exchange the pictures of two tiles.
#pragma once

#include "puzzles/puzzle.h"

namespace puzzles {

struct TileSwap {
    static constexpr int anyFrame = 0;

    std::string_view stem = "s";
    // The frames that the tiles start on, asked each time the board is set up. Without them, the run of frames from
    // `dealFrom` on is dealt at random.
    Frames start;
    int dealFrom = 1;
    // A frame for each tile, or `anyFrame` for one that does not matter.
    std::vector<int> solution;
    // Looked at after each press; coming true between presses opens nothing.
    When needs;
    // While this does not hold, the tiles take no presses.
    When movesWhile;
    Duration startDelay{};
    // Between a press and the look at the board that follows it. That look is the level's: it is taken even if the
    // board has been left meanwhile, and sees the board as it was left.
    Duration testDelay{};
    Success success;
};

Effect tileSwap(Level& level, TileSwap swap);

} // namespace puzzles
