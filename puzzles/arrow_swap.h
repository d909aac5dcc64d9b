// A picture in twelve tiles, `puz.s1` to `puz.s12`, four to a row. A press chooses a piece of the picture, and the
// arrows `puz.ss1` to `puz.ss4` (left, right, down, up) exchange it with its neighbour.
#pragma once

#include "puzzles/puzzle.h"

namespace puzzles {

Effect arrowSwap(Level& level, Success success);

} // namespace puzzles
