// Level 1, the penny arcade. README.md tells what everything is.
#pragma once

#include "engine/level.h"

namespace levels {

class level1 : public engine::Level {
public:
    static constexpr engine::Item sleeve{1}, joystick{2}, record{3}, music{4}, bulb{5}, heartBall{6}, starBall{7},
        diamondBall{8}, moonBall{9}, cherries{10}, balloons{11}, crank{12}, postcard{13}, lemon{14}, horseshoe{15},
        claw{16}, penny{17}, cog{18}, clover{19}, seven{20}, key{21};

    level1() : Level(engine::manners::pages) {
        declareViews();
        declareItems();
        declareProps();
        declareDials();
        declareTiles();
        declareSlots();
        declareSlotMachine();
    }

private:
    void declareViews();
    void declareItems();
    void declareProps();
    void declareDials();
    void declareTiles();
    void declareSlots();
    void declareSlotMachine();

    // Progress. 9, 10, 17 and 18 are the grabber's parts, 12 to 15 the ducks' targets, 20 to 23 the holes, and 25 to
    // 30 the slot machine's penny and plates.
    engine::Flags ph{};
    bool& recordOn = ph[1];
    bool& recordPlayed = ph[2];
    bool& footlightLit = ph[3];
    bool& tuneSet = ph[4];
    bool& bellowsDrawn = ph[5];
    bool& lidOpen = ph[6];
    bool& ballsShown = ph[7];
    bool& smileyOpen = ph[8];
    bool& trainInOrder = ph[11];
    bool& ducksInOrder = ph[16];
    bool& grabberMended = ph[19];
    bool& holesFilled = ph[24];
    bool& jackpot = ph[31];
    bool& fortuneTold = ph[32];
    bool& doorUnlocked = ph[33];
    bool& doorOpen = ph[34];

    bool e1 = false;     // the drawer is open
    bool ballzm = false; // the seal's theatre has been seen close to
    bool h1h = false;    // the record is out of its sleeve
    bool h4h = false;    // the music is unrolled
};

} // namespace levels
