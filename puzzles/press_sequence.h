// Buttons with lights, to be pressed in one order. A wrong press puts all the lights out.
#pragma once

#include "puzzles/puzzle.h"

namespace puzzles {

struct PressSequence {
    std::string_view buttons; // the stems of the two families
    std::string_view lights;
    std::vector<int> order;
    // Until this holds every press is wrong.
    When needs;
    // How long a wrong button stays lit.
    Duration resetDelay{};
    bool litGlows = false;
    Success success;
};

Effect pressSequence(Level& level, PressSequence sequence);

} // namespace puzzles
