// Level 3, the clown's dressing room. README.md tells what everything is.
#pragma once

#include "engine/level.h"
#include "puzzles/found_order.h"

namespace levels {

// The constructor only declares what the views, props and puzzles do; the handlers run later and
// work together through the flags below. The flags have their initial values by then, since
// members are initialised before the constructor's body runs.
class level3 : public engine::Level {
public:
    // The numbers are tied to clip names by `stobj#`: the wig is 16, and declareHats() hides
    // `stobj16`. A number cannot be changed here alone.
    static constexpr engine::Item trickBox{1}, hat{2}, moustache{3}, joker{4}, chart{5}, compact{6}, hatpin{7},
        basket{8}, lipstick{9}, bulb{10}, greasepaint{11}, crank{12}, horn{13}, pack{14}, key{15}, wig{16}, hatbox{17},
        ragDoll{18}, bowTie{19}, rosette{20}, prizeCase{21}, scissors{22}, knob{23}, wateringCan{24}, yellowButton{25},
        greenButton{26}, blueButton{27}, rubberBulb{28}, nose{29};

    level3() : Level(manner()) {
        declareViews();
        declareCloseUps();
        declareProps();
        declarePot();
        declareHats();
        declareLocks();
        declareMirror();
        declareRedDrawer();
        declareDummy();
    }

private:
    // Static, because it is called to build the base class, before any member of this class
    // exists. It alters a copy of the instant manner, so level 2, which uses the same one, is not
    // affected.
    static constexpr engine::Manner manner() {
        engine::Manner own = engine::manners::instant;
        own.panels.panel = "panel#";
        own.panels.out = stage::Point{537.2F, 1289.9F};
        own.thing = "stobj#";
        own.backButton = "back_btn";
        own.panelBlocker = "stop_panel";
        own.startDelay = {};
        return own;
    }

    // The clues' values, which are also their faces on the rosette lock.
    static constexpr int laughing = 1;
    // With this one found first, the rosette lock's answer is 2, 1.
    static constexpr int weeping = 2;

    void declareViews();
    void declareCloseUps();
    void declareRosettes();
    void declareProps();
    void declarePot();
    void declareHats();
    void declareLocks();
    void declareMirror();
    void declareRedDrawer();
    void declareDummy();

    // These stand before the references that bind to their elements, as members are initialised in
    // the order of declaration.
    engine::Flags a{}; // progress
    engine::Flags b{}; // items used

    bool& drawerOpen = a[1];
    bool& compactOpen = a[2];
    bool& balloonsPopped = a[3];
    bool& strapOff = a[6];
    bool& prizeCaseOpen = a[7];
    bool& masksSet = a[9];
    bool& basketOpen = a[10];
    bool& trickBoxOpen = a[11];
    bool& knobTight = a[12];
    bool& portraitOpen = a[13];
    bool& bootOpen = a[14];
    bool& flowerOpen = a[15];
    bool& jackOut = a[16];
    bool& packOpen = a[17];
    bool& jokerUnfolded = a[18];
    bool& bulbFitted = a[19];
    bool& lightsRepeated = a[20];
    bool& chartRead = a[22];
    bool& sealsSet = a[23];
    bool& hornWhole = a[27];
    bool& hornBlown = a[28];
    bool& clockWound = a[29];
    bool& hatboxOpen = a[30];
    bool& flowerWatered = a[32];
    bool& dummyAside = a[33];
    bool& redDrawerOpen = a[35];
    // Follows `jokerUnfolded`, but only when the joker's close-up is closed.
    bool& trickKnown = a[36];

    bool& moustacheOn = b[1];
    bool& watering = b[5];
    // Also the flag of the costume's last piece: declareDummy() counts from 13, so the sixth
    // piece, the nose, sets 18.
    bool& dummyDressed = b[18];

    bool buttonedUp = false;
    std::array<bool, 3> buttonIn{}; // by socket
    int c_count = 0;                // hats lifted in this visit
    puzzles::FoundOrder array1;     // the rosettes' masks
};

} // namespace levels
