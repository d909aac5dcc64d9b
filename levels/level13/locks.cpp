// The three dial locks, the picture board and the two button panels. On the strongbox's dials of digits, frame f
// shows f - 1.
#include "levels/level13/level13.h"

#include "puzzles/button_set.h"
#include "puzzles/dial_lock.h"
#include "puzzles/tile_swap.h"

#include <utility>

namespace levels {

using namespace puzzles;

void level13::declareLocks() {
    // The dials of every lock take a touch only a moment after their view has opened.
    const auto lock = [this](Frames code, When needs, Success success, int wrapsTo = 1) {
        return dialLock(*this, {.solution = std::move(code),
                                .needs = std::move(needs),
                                .wrapsTo = wrapsTo,
                                .startDelay = 100ms,
                                .success = std::move(success)});
    };

    // The strongbox: the meter's hours, 5 8 6.
    prop("solu1").onAppear(lock({6, 9, 7}, meterOpened, {.opens = strongboxOpen, .leadsTo = "zoom6"}));
    // The fuse case: the lantern's six shapes, left to right. Its dials start blank and never come back to it.
    prop("solu2").onAppear(
        lock({2, 3, 4, 2, 5, 6}, lanternFitted, {.opens = fuseCaseOpen, .leadsTo = "zoom10"}, /*wrapsTo=*/2));
    // The locker's electric lock: the signs on the three cells, in their beds. The full battery box powers it and is
    // spent.
    prop("solu3").onAppear(
        lock({1, 3, 2}, iconShows(batteryBox, 4), {.opens = lockerOpen, .spends = {batteryBox}, .leadsTo = "zoom24"}));

    // The wall box's picture board, dealt afresh each time it is shown.
    prop("pux").shows(2, keyInWallBox).shows(3, pictureWhole);
    prop("pux.solu4")
        .onAppear(tileSwap(
            *this, {.solution = {1, 2, 3, 4, 5, 6}, .success = {.opens = pictureWhole, .then = send("pux", 3)}}));

    // The main switchboard: the six switches that the wiring card shows thrown. A wrong one trips the six, and is seen
    // to go up and fall back.
    prop("solu5").onAppear(buttonSet(*this, {.buttons = 10,
                                             .right = 6,
                                             .needs = taken(wiringCard),
                                             .dropsBack = 300ms,
                                             .success = {.opens = powerOn, .spends = {wiringCard}, .leadsTo = "bg1"}}));
    // The button box: the three bulbs that the lit sign shows. A wrong one flashes, and all go out.
    prop("solu6.puc")
        .onAppear(buttonSet(*this, {.buttons = 9,
                                    .right = 3,
                                    .needs = marqueeRead,
                                    .flash = 100ms,
                                    .success = {.opens = buttonBoxOpen, .leadsTo = "zoom36"}}));
}

} // namespace levels
