// Level 8, the hall of mirrors. README.md tells what everything is.
#pragma once

#include "engine/level.h"
#include "puzzles/slot_fill.h"

#include <vector>

namespace levels {

class level8 : public engine::Level {
public:
    static constexpr engine::Item kaleidoscope{1}, matches{2}, sunPlaque{12}, moonPlaque{13}, starPlaque{14},
        crownPlaque{15}, mirrorBall{16}, powder{17}, taper{18}, windingKey{19}, lantern{20}, scissors{21}, token{22},
        doorKey{23}, swan{24}, bell{25}, candle{26}, shell{27}, rose{28}, hourglass{29};

    // The glass tile that belongs in the mosaic's cell `cell`, 1 to 9: items 3 to 11.
    static constexpr engine::Item tile(int cell) { return {cell + 2}; }
    static constexpr int cells = 9;

    level8() : Level(engine::manners::standard) {
        declareViews();
        declareItems();
        declareProps();
        declareDancer();
        declarePuzzles();
        declareMosaic();
    }

private:
    // The plaques go in niches 1 to 4 and the ornaments in niches 5 to 10 of the étagère.
    static constexpr int plaqueNiches = 4;

    void declareViews();
    void declareItems();
    void declareProps();
    void declareDancer();
    void declarePuzzles();
    void declareMosaic();
    void layTile(const engine::Clip& door);

    // The four niches of the quatrefoil glass, targets 1 to 4.
    engine::When plaquesHung() const { return engine::all(used[1], used[2], used[3], used[4]); }
    engine::When mosaicFull() const;

    bool& keyWound = used[11];
    bool& tokenPaid = used[12];
    bool& lanternLit = used[13];
    bool& ballLoaded = used[14];
    bool& powderPoured = used[15];
    bool& taperSet = used[16];
    bool& cannonFired = used[17];
    bool& cordCut = used[18];
    bool& doorUnlocked = used[19];
    bool& ribbonCut = used[30];

    bool& casketOpen = open[1];
    bool& mosaicWhole = open[2];
    bool& taperCaught = open[5];
    bool& glassBurst = open[8];
    bool& shutterOpen = open[9];

    bool mirrorSeen = false; // the magic mirror has been looked into
    bool posterSeen = false; // the jester's poster has been looked at
    int lampTurnedTo = 0;    // the frame of the lamp, 2 to 7, to which its mirror has been turned
    int dancerStoppedAt = 1; // the frame of her whirl on which the ribbon was cut

    puzzles::FilledSlots niches_;
    puzzles::FilledSlots mosaic_;
    std::vector<int> looseTiles_; // the frames of the mosaic's loose tiles, once the ninth has been laid wrong
};

} // namespace levels
