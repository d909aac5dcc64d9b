/*
 * Pairs the number of each built-in level with the `engine::make` instance for its class. The
 * numbers have gaps, so the fifth entry is level 7: search by number, not by position.
 */
#include "app/levels.h"

#include "levels/level01/level1.h"
#include "levels/level02/level2.h"
#include "levels/level03/level3.h"
#include "levels/level04/level4.h"
#include "levels/level07/level7.h"
#include "levels/level14/level14.h"

#include <array>

namespace app {

std::span<const shell::LevelEntry> builtInLevels() {
    // Static, so the returned span stays valid after the call.
    static constexpr std::array entries{
        shell::LevelEntry{1, engine::make<levels::level1>}, shell::LevelEntry{2, engine::make<levels::level2>},
        shell::LevelEntry{3, engine::make<levels::level3>}, shell::LevelEntry{4, engine::make<levels::level4>},
        shell::LevelEntry{7, engine::make<levels::level7>}, shell::LevelEntry{14, engine::make<levels::level14>},
    };
    return entries;
}

} // namespace app
