// Level 5, the fortune-teller's tent. README.md tells what everything is.
#pragma once

#include "engine/level.h"
#include "puzzles/found_order.h"

namespace levels {

class level5 : public engine::Level {
public:
    static constexpr engine::Item clamshell{1}, purse{2}, ringPouch{3}, egg{4}, velvetBag{5}, scarf{6}, parrotCard{7},
        locket{8}, palmHand{9}, sugar{10}, windingKey{11}, ruby{12}, emerald{13}, sapphire{14}, sunCard{15},
        moonCard{16}, starCard{17}, fish{18}, crab{19}, ram{20}, brassStar{21}, matches{22}, starKey{23}, doorKey{24},
        crescentKey{25}, crank{26}, lighter{27}, token{28}, latchLever{29}, trickBox{30};

    level5() : Level(engine::manners::rising) {
        declareViews();
        declareCloseUps();
        declareCards();
        declareProps();
        declareDoor();
        declarePuzzles();
        declareSlots();
    }

private:
    // How long each step of the tent's clockwork takes.
    static constexpr engine::Duration beat{std::chrono::milliseconds(300)};
    // The locks and the clock take no touch this long after they appear.
    static constexpr engine::Duration piecesWake{std::chrono::milliseconds(100)};
    // A candle's flame takes this long to catch once the lighter has left it.
    static constexpr engine::Duration flameCatches{std::chrono::milliseconds(200)};
    // The star cabinet's shutters roll for one and rest for the other.
    static constexpr engine::Duration shutterRoll{std::chrono::milliseconds(200)};
    static constexpr engine::Duration shutterCatch{std::chrono::milliseconds(100)};

    void declareViews();
    void declareCloseUps();
    void declareCards();
    void declareProps();
    void declareDoor();
    void declarePuzzles();
    void declareSlots();

    void dealt(engine::Item card, int sign, std::string_view rank);

    bool& casketOpened = used[1];
    bool& starFitted = used[2];
    bool& tokenFed = used[3];
    bool& parrotWound = used[4];
    bool& parrotFed = used[5];
    bool& sealMelted = used[6];
    bool& drawerUnlocked = used[7];
    bool& shuttersCranked = used[12];
    bool& doorUnlocked = used[16];
    bool& trunkLatched = used[17];

    bool& clockSet = open[1];
    bool& switchboardSet = open[2];
    bool& teaChestOpen = open[3];
    bool& wheelTurned = open[5];
    // `open[7]` to `open[17]` belong to the close-ups' switches.
    bool& locketOpen = open[15];
    bool& handTipped = open[17];
    bool& doorBarLifted = open[19];
    bool& trunkOpen = open[20];
    bool& ballDrawerOpen = open[24];

    // The cards' signs in the order they were found: the tea chest's code.
    puzzles::FoundOrder dealtOrder;
    int cardsFound = 0;

    engine::When candlesLit() const { return engine::all(used[8], used[9], used[10], used[11]); }
    engine::When gemsSet() const { return engine::all(used[13], used[14], used[15]); }
    engine::When charmsLaid() const { return engine::all(used[18], used[19], used[20]); }
};

} // namespace levels
