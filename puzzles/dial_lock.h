// A row of dials. A press turns one on by a frame; the lock opens at the press that leaves all on the solution.
#pragma once

#include "puzzles/puzzle.h"

#include <map>
#include <string>

namespace puzzles {

struct DialLock {
    std::string_view stem = "s";
    // A frame for each dial, looked at after each press: a code that is drawn or found in play can be asked for.
    Frames solution;
    // How many dials there are, if not as many as the solution has when the lock appears.
    int dials = 0;
    // Looked at after each press; coming true between presses opens nothing.
    When needs;
    // Until this holds the dials do not even turn.
    When turnsOnce;
    int wrapsTo = 1;
    Duration startDelay{};
    // By dial number: a lamp in the puzzle that moves on and wraps with that dial.
    std::map<int, std::string> lamps;
    // By dial number: the frame of that dial's mark, its child `hh`.
    std::function<int(int)> marks;
    Success success;
};

Effect dialLock(Level& level, DialLock lock);

} // namespace puzzles
