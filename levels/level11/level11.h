// Level 11, the practice ring. README.md tells what everything is.
#pragma once

#include "engine/level.h"

namespace levels {

class level11 : public engine::Level {
public:
    static constexpr engine::Item poster{1}, slate{2}, card{3}, pump{4}, ribbonKey{5}, hookPole{6}, hammer{7}, seed{8},
        spanner{9}, gateWheel{10}, leatherCase{11}, meat{12};

    level11() : Level(engine::manners::closesNumbered) {
        declareViews();
        declareItems();
        declareProps();
        declareAnimals();
        declarePuzzles();
    }

private:
    void declareViews();
    void declareItems();
    void declareProps();
    void declareAnimals();
    void declarePuzzles();

    // The time between two poses of a prop that a rule sets going.
    static constexpr engine::Duration beat = std::chrono::milliseconds(300);

    bool& crateOpened = used[1];
    bool& trapezeDown = used[2];
    bool& seedPoured = used[3];
    bool& chestUnlocked = used[4];
    bool& lionFed = used[5];
    bool& ballPumped = used[6];
    bool& claspUndone = used[7];
    bool& wheelFitted = used[8];

    bool& tarpLifted = open[1];
    bool& boardWhole = open[2];
    bool& cabinetOpen = open[3];
    bool& caseOpen = open[4];
    bool& doveFlown = open[5];
    bool& blindUp = open[6];
    bool& drumEmptied = open[7]; // its straps are undone and its lid off
    bool& tigerHome = open[10];
};

} // namespace levels
