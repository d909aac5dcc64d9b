/*
 * Plays games of each level with one seed after another to find how many steps of logic fit in a
 * second, and reads the size of each level's scene file. Each level's figures are printed as they
 * come; only the slowest and the largest go into the rows, each against its own limit.
 */
#include "tools/bench/logic.h"

#include "tools/walk/wanderer.h"

#include <algorithm>
#include <iostream>

namespace bench {
namespace {

constexpr double leastSteps = 20'000;  // a second
constexpr double artLimit = 6;         // MB
constexpr double wanderingTime = 1500; // ms a level, and then to the end of the game in hand

struct Figures {
    int level = 0;
    double steps = 0;
    double art = 0;
};

double stepsPerSecond(playtest::Data& data, const walk::Guide& guide) {
    const Clock::time_point start = Clock::now();
    long steps = 0;
    // The clock is looked at only between games, so the last one may run past the limit. The speed
    // is therefore taken from the real time: 60'000 steps in 1'600 ms are 37'500 a second.
    for (std::uint32_t seed = 1; millisecondsSince(start) < wanderingTime; ++seed) {
        const walk::Wandering outcome = walk::wander(data, guide, seed);
        if (!outcome.fault.empty()) throw walk::Stuck("level " + std::to_string(guide.level) + ": " + outcome.fault);
        steps += outcome.steps;
    }
    return static_cast<double>(steps) * 1000 / millisecondsSince(start);
}

} // namespace

Rows measureLogicAndArt() {
    playtest::Data data(MIRTHWICK_DATA_DIR);
    std::vector<Figures> levels;
    std::cout << "Logic and art:\n";
    for (const walk::Guide& guide : walk::guides()) {
        const auto bytes = file_size(data.folder / ("level" + std::to_string(guide.level) + ".scene"));
        levels.push_back({guide.level, stepsPerSecond(data, guide), static_cast<double>(bytes) / megabyte});
        std::cout << "  level " << guide.level << ": " << fixed(levels.back().steps, 0) << " steps a second, "
                  << fixed(levels.back().art, 2) << " MB\n";
    }
    // Both need at least one level, and on a tie they take the first.
    const Figures slowest = std::ranges::min(levels, {}, &Figures::steps);
    const Figures largest = std::ranges::max(levels, {}, &Figures::art);
    const auto in = [](const Figures& figures) { return " (level " + std::to_string(figures.level) + ")"; };
    return {{"wanderer on one core, slowest level", fixed(slowest.steps, 0) + " steps a second" + in(slowest),
             "at least " + fixed(leastSteps, 0), slowest.steps >= leastSteps},
            {"baked art, largest level", fixed(largest.art, 2) + " MB" + in(largest),
             "under " + fixed(artLimit, 0) + " MB", largest.art < artLimit}};
}

} // namespace bench
