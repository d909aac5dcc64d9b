// Level 12, the lion tamer's wagon. README.md tells what everything is.
#pragma once

#include "engine/level.h"

namespace levels {

class level12 : public engine::Level {
public:
    static constexpr engine::Item wallet{1}, photo{2}, matchSafe{3}, actBill{4}, drumstick{5}, otherDrumstick{6},
        oilCan{7}, meat{8}, matches{9}, ball{10}, lionMedal{11}, starMedal{12}, moonMedal{13}, crank{14}, knob{15},
        doorKey{16}, bag{17};

    level12() : Level(engine::manners::closesNumbered) {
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

    bool& ringOiled = used[1];
    bool& ringLit = used[12];
    bool& firstStick = used[2];
    bool& secondStick = used[3];
    bool& lionFed = used[4];
    bool& ballRolled = used[5];
    bool& lionMedalSet = used[6];
    bool& starMedalSet = used[7];
    bool& moonMedalSet = used[8];
    bool& crankFitted = used[9];
    bool& doorUnlocked = used[10];

    bool& trunkOpen = open[1];
    bool& cashBoxOpen = open[2];
    bool& hatBoxOpen = open[3];
    bool& cabinetOpen = open[4];
    bool& lanternLit = open[6];
    bool& parasolOpen = open[7];
    bool& bearWound = open[8];  // sent off; it drums when the player next comes by
    bool& bearPlayed = open[9]; // it has drummed, and its drum has sprung open
};

} // namespace levels
