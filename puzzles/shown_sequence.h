// Lights that show an order, one after another, for the player to repeat. A wrong press has it shown again.
#pragma once

#include "puzzles/puzzle.h"

#include <map>

namespace puzzles {

// A light's two frames.
struct Light {
    int dark = 1;
    int lit = 2;
};

struct ShownSequence {
    std::string_view buttons; // the stem of the press areas, which stand beside the puzzle's clip
    std::string_view lights;  // the stem of the lights in it
    std::vector<int> order;
    // By number: lights whose frames are not the usual ones.
    std::map<int, Light> oddLights;
    // If named, a picture in the puzzle's clip: at rest on frame 1, "watch" on 2 and "your turn" on 3.
    std::string_view cue;
    Success success;
};

// Starts a showing, during which there is no way back. The buttons listen once the first showing of a visit is over.
// Steps already repeated are remembered from one visit to the next.
Effect shownSequence(Level& level, ShownSequence sequence);

} // namespace puzzles
