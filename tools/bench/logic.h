// The figures that need no window: the speed of the game's logic, and the size of its art.
#pragma once

#include "tools/bench/table.h"

namespace bench {

// Prints each level's own figures. The rows hold the worst of them.
Rows measureLogicAndArt();

} // namespace bench
