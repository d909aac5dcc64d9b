// A panel of buttons, some of them right. A right button lights and stays lit, in any order; the panel opens once
// all the right ones are lit. A wrong button puts the panel out, at once or after a flash of its own.
#pragma once

#include "puzzles/puzzle.h"

namespace puzzles {

struct ButtonSet {
    std::string_view stem = "s";
    int buttons = 0;
    // Buttons 1 to `right` are the right ones; where they stand is the art's affair.
    int right = 0;
    // Looked at on each press of a right button: all lit without it, the panel waits for the next.
    When needs;
    // Without a flash, a wrong press darkens the right buttons at once and keeps its own frame. With one, the wrong
    // button lights too, and this long after it all the buttons go dark, even once the panel has opened.
    Duration flash{};
    // Without a flash, a wrong button still answers its press: it is seen thrown for this long, then drops back
    // dark by itself. Zero keeps it as it stands.
    Duration dropsBack{};
    Success success;
};

// A button's frames.
inline constexpr int buttonDark = 1;
inline constexpr int buttonLit = 2;

Effect buttonSet(Level& level, ButtonSet set);

} // namespace puzzles
