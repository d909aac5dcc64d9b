// A player without a plan, who finds dead ends: it touches whatever is within reach, at any speed, until the level
// ends. All that it knows is how to solve a puzzle that it stands before.
#pragma once

#include "tools/walk/guide.h"

#include <cstdint>
#include <string>

namespace walk {

struct Wandering {
    long steps = 0;
    std::string fault;  // empty if the level ended as it should
    std::string script; // on a fault: what `playtest --level N --seed S` replays
};

Wandering wander(playtest::Data& data, const Guide& guide, std::uint32_t seed);

} // namespace walk
