// Cups and a ball. The player lifts a cup, puts the ball under it, watches the shuffle and guesses. Which cup wins is
// drawn anew each time, wherever the ball was put.
#pragma once

#include "puzzles/puzzle.h"

#include <span>

namespace puzzles {

// The cups are `co1` upward. Each has a knob `zs11`, a use target, a shuffle `cc` and a guess button `zs12`.
struct CupShuffle {
    Item ball;           // its icon is hidden while it lies under a cup, and stays so after the win
    int firstTarget = 0; // the first cup's; the others follow on
    // A flag for each cup. The one that was drawn last is set.
    std::span<bool> wins;
    Success success;
};

// Declares the cups' props and use rules in a level that is being made.
void declareCupShuffle(Level& level, const CupShuffle& game);

} // namespace puzzles
