// A clock whose two hands, `big` and `small`, are dragged round the puzzle's origin until their tips (`big.hit`,
// `small.kit`) lie on their unseen marks (`hit1`, `hit2`). A hand that is right lights its number (`r9`, `r3`).
#pragma once

#include "puzzles/puzzle.h"

namespace puzzles {

struct ClockHands {
    // Added to the finger's angle to give a hand's rotation: 90 for a hand drawn pointing up, 0 for one pointing right.
    float bigOffset = 90;
    float smallOffset = 0;
    When needs;
    Success success;
};

Effect clockHands(Level& level, ClockHands clock);

} // namespace puzzles
