// The real program, watched from outside: how soon it shows a picture, and what it does while nothing happens.
#pragma once

#include "tools/bench/desktop.h"
#include "tools/bench/table.h"

#include <filesystem>

namespace bench {

Rows measureStart(const Framebuffer& screen);
// `home` is where the program keeps its progress.
Rows measureRest(const Framebuffer& screen, const std::filesystem::path& home);

} // namespace bench
