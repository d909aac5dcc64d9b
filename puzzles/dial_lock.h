// A row of dials. A press turns one on by a frame; the lock opens at the press that leaves all on the solution.
#pragma once

#include "puzzles/found_order.h"
#include "puzzles/puzzle.h"

#include <map>
#include <string>

namespace puzzles {

struct DialLock {
    std::string_view stem = "s";
    // A frame for each dial.
    std::vector<int> solution;
    // If given, the dials must show this code instead, and `solution` only says how many they are.
    const FoundOrder* foundOrder = nullptr;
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
