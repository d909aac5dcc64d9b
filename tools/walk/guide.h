// What the tools know of a level: its walkthrough, and how to solve each of its puzzles when standing before it.
#pragma once

#include "shell/services.h"
#include "tools/walk/player.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace walk {

struct Solver {
    std::string piece; // the puzzle is on show when this can be pressed
    std::function<void(Player&)> solve;
};

// The solvers of the common puzzles, which are on show when their first piece can be pressed.
Solver dialsTo(const Code& code);
Solver tilesTo(const Code& code);

struct Guide {
    int level = 0;
    // From the level's start up to the touch that ends it.
    void (*walkthrough)(Player&) = nullptr;
    std::vector<Solver> solvers;
    std::string_view endsOn = shell::levelCompleteScreen;
};

// Each level's is in its walkthrough.cpp.
std::span<const Guide> guides();
const Guide* guideTo(int level);

// A session on the play screen, once its level is there.
std::unique_ptr<playtest::Session> enterLevel(playtest::Data& data, int level, std::uint32_t seed);

// Plays the walkthrough and waits for the end screen.
void walkThrough(const Guide& guide, Player& player);

} // namespace walk
