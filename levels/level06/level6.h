// Level 6, the menagerie. README.md tells what everything is.
#pragma once

#include "engine/level.h"

namespace levels {

class level6 : public engine::Level {
public:
    static constexpr engine::Item peanutTin{1}, trackBox{2}, egg{3}, watch{4}, barrelOrgan{5}, handbill{6}, coconut{7},
        moneyBox{8}, biscuit{9}, token{10}, screwdriver{11}, hammer{12}, leverBar{13}, cutters{14}, starKnob{15},
        tinyKey{16}, rat{17}, crank{18}, knife{19}, coconutHalf{20}, gateKey{21}, windingKey{22};

    level6() : Level(engine::manners::standard) {
        declareViews();
        declareItems();
        declareProps();
        declareWagon();
        declarePuzzles();
    }

private:
    // The frames on which the beast wagon rests: the lever bar fitted, then each shutter up in turn.
    static constexpr int ratBayUp = 41, feedBayUp = 63, crankBayUp = 85, lastBayUp = 118;
    // The star knob turns home, and a beat later the back of the last bay springs open.
    static constexpr int knobTurning = 119, handbillBared = 120;
    static constexpr engine::Duration knobTurns = std::chrono::milliseconds(300);
    // The feed tray's padlock turns, and then its lid lifts, each a beat.
    static constexpr engine::Duration padlockBeat = std::chrono::milliseconds(300);

    void declareViews();
    void declareItems();
    void declareProps();
    void declareWagon();
    void declarePuzzles();
    // The rat is let loose by a beast, and stays in the bar until it has frightened both.
    engine::Effect ratLetLoose();

    bool& parrotFed = used[1];
    bool& lamplighterWound = used[2];
    bool& lidUnscrewed = used[3];
    bool& wireCut = used[4];
    bool& elephantStartled = used[5];
    bool& ostrichStartled = used[6];
    bool& firstWellUnlocked = used[7];
    bool& monkeyFed = used[8];
    bool& gateUnlocked = used[9];
    bool& winchFitted = used[14];
    bool& knobFitted = used[15];

    bool& lampDrawerOpen = open[1];
    bool& lionWhole = open[2];
    bool& trackBoxOpen = open[3];
    bool& watchWellOpen = open[4];
    bool& bananaWellOpen = open[5];
    bool& tallyWellOpen = open[6];
    bool& lockerOpen = open[7];
    bool& elephantSettled = open[9];
    bool& ostrichGone = open[10];
    bool& monkeySwung = open[11];
    bool& ratTaken = open[12];
    // How far the beast wagon's shutters have been wound up.
    bool& feedBayOpen = open[13];
    bool& crankBayOpen = open[14];
    bool& lastBayOpen = open[15];

    bool paradeSeen = false; // the parade poster, clue to the track box, seen from the tent on
    bool bananasSeen = false;
    bool tallySeen = false;
};

} // namespace levels
