// Twenty cards, `puz.s1` to `puz.s20`, face down. All ten pairs must be turned up in a row: a miss turns every card
// back, but they keep their places.
#pragma once

#include "puzzles/puzzle.h"

namespace puzzles {

Effect memoryMatch(Level& level, Success success);

} // namespace puzzles
