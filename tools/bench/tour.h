// The way through the shell's screens, from the title into a level and back, for a player with all levels open.
#pragma once

#include "tools/walk/guide.h"

#include <filesystem>

namespace bench {

// Writes a progress store into the folder.
void unlockLevels(const std::filesystem::path& home);

// From the loading screen.
std::unique_ptr<playtest::Session> startAtTitle(playtest::Data& data, const playtest::Options& options);
// From the title or an end screen.
void chooseLevel(playtest::Session& session, int level);

} // namespace bench
