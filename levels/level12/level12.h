// Level 12, the lion tamer's wagon. README.md tells what everything is.
#pragma once

#include "engine/level.h"

namespace levels {

class level12 : public engine::Level {
public:
    static constexpr engine::Item wallet{1}, photo{2}, matchSafe{3}, actBill{4}, drumstick{5}, otherDrumstick{6},
        fuelCan{7}, meat{8}, matches{9}, ball{10}, lionMedal{11}, starMedal{12}, moonMedal{13}, crank{14}, knob{15},
        doorKey{16}, bag{17};

    level12() : Level(engine::manners::closesNumbered) {
        declareViews();
        declareItems();
        declareMachines();
        declareLocks();
    }

private:
    void declareViews();
    void declareItems();
    void declareMachines();
    void declareLocks();

    bool &ringOiled = used[1], &ringLit = used[12];     // the hoop's paper is soaked, and then burnt
    bool &firstStick = used[2], &secondStick = used[3]; // the bear's paws
    bool &lionFed = used[4], &ballRolled = used[5];
    bool &lionMedalSet = used[6], &starMedalSet = used[7], &moonMedalSet = used[8];
    bool &crankFitted = used[9], &doorUnlocked = used[10];

    bool &trunkOpen = open[1], &cashBoxOpen = open[2], &hatBoxOpen = open[3], &cabinetOpen = open[4];
    bool &lanternLit = open[6], &parasolOpen = open[7];
    // The bear is sent off and drums when the player next comes by; then his drum has sprung open.
    bool &bearWound = open[8], &bearPlayed = open[9];
};

} // namespace levels
