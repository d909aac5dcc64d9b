#include "app/levels.h"

#include <array>

namespace app {

std::span<const shell::LevelEntry> builtInLevels() {
    static constexpr std::array<shell::LevelEntry, 0> levels{};
    return levels;
}

} // namespace app
