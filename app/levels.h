// The levels that are built into the game.
#pragma once

#include "shell/level_entry.h"

#include <span>

namespace app {

std::span<const shell::LevelEntry> builtInLevels();

} // namespace app
