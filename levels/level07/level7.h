// Level 7, the magician's store. README.md tells what everything is.
#pragma once

#include "engine/level.h"

namespace levels {

// Holds the level's items and flags, and wires the level up in its constructor through four
// declaring methods. The conditions and handlers they set up read and raise the flags later, as
// the player acts. Most named flags are references into used and open, so a change by either name
// is seen by both.
class level7 : public engine::Level {
public:
    static constexpr engine::Item tree{1}, poster{2}, fan{3}, box{4}, orrery{5}, bottle{6}, silk{7}, owl{8}, wand{9},
        bulb{10}, coin{11}, scissors{12}, corkscrew{13}, key{14}, cogs{15};

    level7() : Level(engine::manners::standard) {
        declareViews();
        declareItems();
        declareProps();
        declarePuzzles();
    }

private:
    void declareViews();
    void declareItems();
    void declareProps();
    void declarePuzzles();
    void swingFalseBack();

    // The index is the number of the target in items.cpp: the wand goes on target 4.
    bool& wandLaid = used[4];
    bool& padlockOff = used[5];
    bool& cordCut = used[6];
    bool& bulbFitted = used[7];

    bool& trunkOpen = open[1];
    bool& pairsFound = open[2];
    bool& boxOpen = open[3];
    bool& cupboardOpen = open[4];
    bool& doorOpen = open[5];
    bool& pictureWhole = open[6];
    bool& cabinetOpen = open[7];
    bool& lanternLit = open[10];

    bool gvarr = false;  // the poster has all its pieces
    bool ggvarr = false; // all four cogs are found

    // Holds in whichever order the two are taken.
    engine::When cabinetEmptied() const { return engine::all(taken(scissors), taken(corkscrew)); }
};

} // namespace levels
