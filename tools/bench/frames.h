// Plays every walkthrough twice in one game in the real window, timing each frame and watching the memory.
#pragma once

#include "tools/bench/table.h"

#include <filesystem>

namespace bench {

// Prints each level's own figures, and the slowest frames.
Rows measureFrames(const std::filesystem::path& home);

} // namespace bench
