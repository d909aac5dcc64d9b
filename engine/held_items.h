// Reads a running level's bar from outside, for tools that have only its clip.
#pragma once

#include "stage/clip.h"

#include <vector>

namespace engine {

// The level's bar, under whichever name its manner gives it.
stage::Clip barOf(const stage::Clip& level);

// The numbers of the items held, in slot order. An empty slot before a filled one shows as 0.
std::vector<int> heldItems(const stage::Clip& level);

} // namespace engine
