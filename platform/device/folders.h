// Where the game's files and the player's lie. None of it depends on the working directory.
#pragma once

#include "platform/result.h"

#include <filesystem>

namespace platform {

// The art, music and shipped settings: beside the program in a build, one folder up once installed.
Result<std::filesystem::path> findDataFolder();

// The game's folders among the user's, which need not exist yet. Empty for a user without a home.
std::filesystem::path userConfigFolder();
std::filesystem::path userDataFolder();

} // namespace platform
