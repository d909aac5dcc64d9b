// A clip in a close-up that moves on by a frame for each reading in which the device is tilted.
#pragma once

#include "puzzles/puzzle.h"

namespace puzzles {

struct TiltStep {
    std::string_view clip; // its path in the level
    // The frames from which a step can start.
    int first = 1;
    int last = 1;
    // Otherwise only a tilt towards negative readings counts.
    bool eitherWay = false;
    When until = engine::never();
};

// For a close-up's `onTilt`.
std::function<void(float)> tiltStep(const Level& level, TiltStep step);

} // namespace puzzles
