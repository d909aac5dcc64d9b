// One item worked into a row of slots, a slot a use, as a screwdriver draws four screws or a lighter lights four
// candles. While a slot's clip plays its move the item is away from the bar; it comes back until the last slot is
// filled, and is spent with that one. Declared once for the level, like a slot fill.
#pragma once

#include "puzzles/puzzle.h"

#include <string_view>

namespace puzzles {

struct SlotRow {
    Item item;
    // Targets `firstTarget` on, one a slot; slot n's used flag is `(*filled)[firstTarget + n - 1]`.
    int firstTarget = 1;
    int count = 4;
    engine::Flags* filled = nullptr;
    // Each slot's clip, and what it shows while empty (hidden once it is filled), numbered from 1.
    std::string_view holders = "bo#";
    std::string_view markers = "s#";
    // A slot's clip goes to frame 2 (the last slot's to this frame), rests there for `rise`, passes on to frame 4 and
    // after `settle` comes to rest on frame 5, filled.
    int lastStartsAt = 4;
    Duration rise = 300ms;
    Duration settle = 200ms;
    // Once the last slot is taken; the item is among what it spends.
    Success success;
};

void slotRow(Level& level, SlotRow row);

} // namespace puzzles
