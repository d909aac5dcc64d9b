// Level 9, the bandstand. README.md tells what everything is.
#pragma once

#include "engine/level.h"

#include <array>

namespace levels {

class level9 : public engine::Level {
public:
    static constexpr engine::Item tin{1}, songCard{2}, bellChart{3}, leatherCase{4}, paintedCase{5}, programme{6},
        cylinder{7}, pipe{8}, otherPipe{9}, screwdriver{10}, caseKey{11}, crank{12}, drumKey{13}, mallet{14},
        oilCan{15}, latchHandle{16};

    level9() : Level(engine::manners::standard) {
        declareViews();
        declareItems();
        declareProps();
        declarePuzzles();
    }

    // The lyre locker's code, drawn when the level first starts: four different numbers from 2 to 9, each a frame
    // of a music stand's number, which shows one less.
    const std::array<int, 4>& code() const { return genj; }

private:
    // Each pose of the drum's head coming off, and of the gong swinging.
    static constexpr engine::Duration pose = std::chrono::milliseconds(300);
    // The gate swings slowly enough to be seen open.
    static constexpr engine::Duration gateSwings = std::chrono::milliseconds(100);

    void declareViews();
    void declareItems();
    void declarePipeCase(engine::Item item, int target, bool& unlocked, bool& otherUnlocked, engine::Item pipe);
    void declareProps();
    void declareMusicBox();
    void declarePuzzles();
    // The music box's song card goes once its lid is whole and its drawer has opened.
    void freefun1();

    std::array<int, 4> genj{};

    bool& leatherCaseUnlocked = used[1];
    bool& paintedCaseUnlocked = used[2];
    bool& cylinderLaid = used[3];
    bool& drumLoosened = used[4];
    bool& gongStruck = used[5];
    bool& crankFitted = used[6];
    bool& firstPipeFitted = used[7];
    bool& organPlays = used[8];
    bool& glassOff = used[9];
    bool& hingeOiled = used[10];
    bool& handleFitted = used[11];

    bool& lampsOn = open[1];
    bool& drawerOpen = open[2];
    bool& lyreLockerOpen = open[3];
    bool& lidWhole = open[4];
    bool& bellsRung = open[5];
    bool& monkeyLockerOpen = open[6];
    bool& lampLockerOpen = open[7];
    bool& posterWhole = open[8];
    bool& satchelOpen = open[12];
};

} // namespace levels
