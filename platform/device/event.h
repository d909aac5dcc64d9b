// What the player and the system can do to the game.
#pragma once

#include "stage/geometry.h"

namespace platform {

struct Event {
    enum class Kind { Down, Move, Up, Back, Activate, Deactivate, Quit };

    Kind kind = Kind::Quit;
    stage::Point finger{}; // on the stage

    bool operator==(const Event&) const = default;
};

} // namespace platform
