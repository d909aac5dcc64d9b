// Level 10, the parade wagon. README.md tells what everything is.
#pragma once

#include "engine/level.h"

namespace levels {

class level10 : public engine::Level {
public:
    static constexpr engine::Item cannonball{1}, sausages{2}, matches{3}, jackBox{4}, torch{5}, jugglingBall{6},
        peanuts{7}, windingKey{8}, jackCard{9}, drumstick{10}, parasol{11}, ticket{12}, flagCard{13}, pump{14},
        doorKey{15};

    level10() : Level(engine::manners::parade) {
        declareViews();
        declareItems();
        declareMachines();
        declareFinale();
        declareTiles();
        declareDials();
    }

private:
    void declareViews();
    void declareItems();
    void declareMachines();
    void declareFinale();
    void declareTiles();
    void declareDials();

    // Opens the strongbox once both of its boards are right.
    void openBox();
    // Opens the prize cup once all three of its locks are.
    void openCup();
    // The key stand's doors, a step at a time, while its view is on show.
    void swingKeyStand(int frame);

    // Progress. 18 to 21 are the drum's flags, 31 to 33 the cymbals.
    engine::Flags ph{};
    bool& lionFed = ph[1];
    bool& coverOff = ph[2];
    bool& jackOut = ph[3];
    bool& fireLit = ph[4];
    bool& torchLowered = ph[5];
    bool& cannonLoaded = ph[6];
    bool& fuseLit = ph[7];
    bool& cannonFired = ph[8];
    bool& elephantFed = ph[10];
    bool& starBoard = ph[11];
    bool& postersSeen = ph[12];
    bool& moonBoard = ph[13];
    bool& boxOpen = ph[14];
    bool& ballIn = ph[15];
    bool& keyIn = ph[16];
    bool& drumBeaten = ph[17];
    bool& parasolOpen = ph[22];
    bool& lockF = ph[23];
    bool& lockE = ph[24];
    bool& lockB = ph[25];
    bool& cupOpen = ph[26];
    bool& balloonFilled = ph[27];
    bool& balloonLoose = ph[28];
    bool& birdFlown = ph[29];
    bool& cymbalsFree = ph[30];
    bool& thirdCymbal = ph[33];
    bool& keyStandOpen = ph[34];
    bool& doorKeyIn = ph[36];
    bool& doorTurned = ph[37];
};

} // namespace levels
