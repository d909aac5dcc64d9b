// A lane to lead something along with the finger: from a start piece, through checkpoints in order, to a goal,
// round fences that send the count back to nought. A line shows the way the finger has taken.
#pragma once

#include "puzzles/puzzle.h"

#include <cstdint>

namespace puzzles {

// The pieces are children of the puzzle's clip: `start`, `marker` (it follows the finger while the drag lasts),
// `layer` (the line is drawn on it), the checkpoints `<checkpoint>1` upward and the goal after them, and the fences
// `<fence>1` upward. A checkpoint with a second frame shows it once it is counted, and a start piece with a second
// frame shows it while it is led (the marker is then what was led away from it). Let go anywhere but on the goal
// with every checkpoint counted, the marker rolls back to where it waits and is put away with the line.
struct DragPath {
    std::string_view start = "tiger";
    std::string_view marker = "ball";
    std::string_view layer = "mc";
    std::string_view checkpoint = "r";
    int checkpoints = 11;
    std::string_view fence = "rt";
    int fences = 3;
    float lineWidth = 4;
    std::uint32_t lineColour = 0xFF0000;
    // The start piece takes no press until then.
    Duration startDelay = 100ms;
    Success success;
};

Effect dragPath(Level& level, DragPath path);

} // namespace puzzles
