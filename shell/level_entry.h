// How the shell is told which levels there are.
#pragma once

#include "shell/services.h"

namespace shell {

// Level 7 is made from the scene "level7". A built-in level without an entry keeps its closed button.
struct LevelEntry {
    int number = 0;
    LevelMaker make = nullptr;
};

} // namespace shell
