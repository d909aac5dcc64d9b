// Level 4, the ringmaster's caravan. README.md tells what everything is.
#pragma once

#include "engine/level.h"

namespace levels {

class level4 : public engine::Level {
public:
    static constexpr engine::Item dolls{1}, watch{2}, glove{3}, trumpet{4}, bootCase{5}, boot{6}, album{7}, cracker{8},
        scroll{9}, tin{10}, lever{11}, playbill{12}, elephant{13}, horse{14}, lion{15}, knife{17}, screwdriver{18},
        teapot{19}, doorKey{20}, heartKey{21}, diamondMedal{22}, shieldMedal{23}, roundMedal{24}, records{25},
        balls{26}, handwheel{27}, cannonball{28};

    level4() : Level(engine::manners::rising) {
        declareViews();
        declareCloseUps();
        declareItems();
        declareProps();
        declareTheatre();
        declarePuzzles();
        declareSlots();
    }

private:
    // The pace of nearly everything that moves here.
    static constexpr engine::Duration beat{std::chrono::milliseconds(300)};

    void declareViews();
    void declareCloseUps();
    void declareItems();
    void declareProps();
    void declareTheatre();
    void declarePuzzles();
    void declareSlots();

    engine::Prop& switches(const std::string& content, int first, std::initializer_list<int> frames);
    std::vector<engine::Look> stages(int first, std::initializer_list<int> frames) const;
    void givesUp(engine::Item holder, engine::Item content);

    bool& drawerUnlocked = used[1];
    bool& firstRecordPlayed = used[2];
    bool& secondRecordPlayed = used[3];
    bool& thirdRecordPlayed = used[4];
    bool& cakeCut = used[5];
    bool& curtainUp = used[6];
    bool& cannonFired = used[7];
    bool& doorUnlocked = used[18];
    bool& iceMelted = used[19];

    // `open[8]` to `open[32]` belong to the close-ups' switches of the same numbers.
    bool& cupboardOpen = open[1];
    bool& safeOpen = open[2];
    bool& lanternLit = open[3];
    bool& clockOpen = open[4];
    bool& hatboxUnstrapped = open[5];
    bool& hatboxOpen = open[6];
    bool& iceBoxOpen = open[7];
    bool& gloveEmptied = open[16];
    bool& trumpetEmptied = open[19];
    bool& bootEmptied = open[25];
    bool& scrollUnrolled = open[28];
    bool& playbillUnfolded = open[32];
    bool& pocketPicked = open[33];
    bool& portraitAside = open[34];
    bool& steppedOut = open[36];

    bool gvarr = false;  // all three records are out of the album
    bool ggvarr = false; // all three balls are found
    bool cl1 = false;    // the safe has been seen to swing open

    engine::When cageUnscrewed() const { return engine::all(used[8], used[9], used[10], used[11]); }
    engine::When ringFilled() const { return engine::all(used[12], used[13], used[14]); }
    engine::When ballsBalanced() const { return engine::all(used[15], used[16], used[17]); }
};

} // namespace levels
