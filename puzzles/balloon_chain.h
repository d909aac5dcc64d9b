// A bunch of balloons, blown up and popped one by one. The last is not popped: blowing it up frees what it holds.
//
// A balloon's frames are 1 at rest, 2 blown up and 3 popped. The chain's state is in them alone, so the bunch must
// stand where it lasts, in a close-up say.
#pragma once

#include "puzzles/puzzle.h"

#include <string>
#include <vector>

namespace puzzles {

// `balloons` are the bunch's children, in the order in which presses on the bunch blow them up.
Effect balloonChain(std::vector<std::string> balloons);

// Makes another bunch with the same children, an icon's say, show how far the chain has come.
void copyBalloons(const Clip& bunch, const Clip& copy);

} // namespace puzzles
