// Level 13, the generator wagon. README.md tells what everything is.
#pragma once

#include "engine/level.h"

namespace levels {

class level13 : public engine::Level {
public:
    static constexpr engine::Item toolRoll{1}, jar{2}, cardBox{3}, pouch{4}, packet{5}, batteryBox{6}, cigarBox{7},
        wiringCard{8}, roundCell{9}, squareCell{10}, flatCell{11}, boxKey{12}, gear{13}, doorFuse{14}, bulb{15},
        drawerKey{16}, oilCan{17}, crank{18}, spanner{19}, screwdriver{20}, magnet{21};

    level13() : Level(engine::manners::closesNumbered) {
        declareViews();
        declareItems();
        declareFittings();
        declareLocks();
    }

private:
    void declareViews();
    void declareItems();
    void declareFittings();
    void declareLocks();

    // What each target has been given: rule n sets used[n].
    bool &meterOpened = used[1], &lanternFitted = used[2], &drawerUnlocked = used[3], &spannerOnNut = used[4];
    bool &chestOiled = used[5], &gearFitted = used[6], &keyInWallBox = used[7], &magnetLowered = used[8];
    bool &crankFitted = used[9], &fuseFitted = used[10];
    // The battery box's three beds, filled in their order.
    bool &firstCell = used[11], &secondCell = used[12], &thirdCell = used[13];

    bool &strongboxOpen = open[1], &fuseCaseOpen = open[2], &lockerOpen = open[3], &pictureWhole = open[4];
    bool &powerOn = open[5], &marqueeLit = open[6], &buttonBoxOpen = open[7];
    bool &toolboxOpen = open[8], &hatchOpen = open[9], &doorReleased = open[10];
    bool marqueeRead = false; // the lit sign has been looked at close to
};

} // namespace levels
