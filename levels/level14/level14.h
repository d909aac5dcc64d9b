// Level 14, the big top, where the game ends. README.md tells what everything is.
#pragma once

#include "engine/level.h"

#include <string>
#include <string_view>

namespace levels {

class level14 : public engine::Level {
public:
    static constexpr engine::Item torch{1}, mallet{2}, ticket{3}, fish{4}, key{5}, ball{7}, starRocket{8},
        diamondRocket{9}, heartRocket{10}, moonRocket{11}, wheel{12}, dart{13};

    level14() : Level(engine::manners::standard) {
        declareViews();
        declareCannon();
        declareFireworks();
        declareActs();
        declarePuzzles();
    }

private:
    // A prop that is loaded with an item and lit. The player steps back, and sees it go off on returning.
    struct Firework {
        std::string prop;
        std::string view;
        engine::Item item;
        int target; // takes the item; the next number takes the torch
        bool& loaded;
        bool& lit;
        bool& goneOff;
        engine::Spend torch = engine::Spend::Nothing;
    };

    // The time between two poses of a machine.
    static constexpr engine::Duration beat = std::chrono::milliseconds(300);

    void declareViews();
    void declareCannon();
    void declareFireworks();
    void declareFirework(const Firework& firework);
    void declareActs();
    void declarePuzzles();

    bool& hoopLit = used[1];
    bool& cannonLit = used[2];
    bool& greatBallOpen = used[3];
    bool& starLit = used[5];
    bool& heartLit = used[7];
    bool& moonLit = used[9];
    bool& diamondLit = used[11];
    bool& bellRung = used[12];
    bool& balloonBurst = used[13];
    bool& sealFed = used[14];
    bool& boothOpen = used[15];
    bool& wheelLit = used[17];

    bool& cannonFired = open[1];
    bool& chestOpen = open[4];
    bool& grilleUp = open[13];
    bool& cupsWon = open[14];
};

} // namespace levels
