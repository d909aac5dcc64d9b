// Level 2, the toy stall. README.md tells what everything is.
#pragma once

#include "engine/level.h"
#include "puzzles/found_order.h"

namespace levels {

class level2 : public engine::Level {
public:
    static constexpr engine::Item balls{1}, star{2}, crank{3}, ticket{4}, parcel{5}, banana{6}, doll{7}, key{8},
        scissors{9}, boot{10}, cork{11}, horse{12}, drumstick{13}, popgun{14}, pendulum{15}, mallet{16}, matchbox{17},
        token{18}, bulb{19}, book{20}, purse{21}, banknote{22}, rocket{23}, match{24}, stable{25};

    level2() : Level(engine::manners::instant) {
        declareViews();
        declareContainers();
        declareClues();
        declareToys();
        declareClowns();
        declarePig();
        declareWayOut();
        declareDials();
        declareChime();
    }

private:
    void declareViews();
    void declareContainers();
    void declareClues();
    void declareToys();
    void declareClowns();
    void declarePig();
    void declareWayOut();
    void declareDials();
    void declareChime();

    // A close-up's content, which keeps its frame for the whole level, has come this far.
    void showRanks();
    void swingMallet();
    void putMalletBack();

    static constexpr int clownCount = 3; // `used[1]` to `used[3]` say which have had their ball
    bool& starFitted = used[4];
    bool& ribbonCut = used[5];
    bool& monkeyFed = used[6];
    bool& horseMounted = used[7];
    bool& drumBeaten = used[8];
    bool& gunCorked = used[9];
    bool& clockUnlocked = used[11];
    bool& pendulumHung = used[12];
    bool& theatreLit = used[13];
    bool& rocketLoaded = used[14];
    bool& rocketFired = used[15];

    bool& caseOpen = open[1];
    bool& tableOpen = open[2];
    bool& cupboardOpen = open[3];
    bool& chestOpen = open[4];
    bool& safeOpen = open[5];
    bool& mouseHouseOpen = open[6];

    int pcount = 0;              // balls thrown
    int payingClown = 0;         // the one that got the last ball, and shows the ticket
    bool ph2 = false;            // the ticket is unfolded
    bool th2 = false;            // the chest has played its tune
    bool bkk = false;            // the pig is broken
    puzzles::FoundOrder pusharr; // the mouse's treats, in the order found
};

} // namespace levels
