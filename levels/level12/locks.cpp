// The four dial boxes and the trophy shield. On the cash box's dials of digits, frame f shows f - 1.
#include "levels/level12/level12.h"

#include "puzzles/dial_lock.h"
#include "puzzles/slot_fill.h"

#include <utility>

namespace levels {

using namespace puzzles;

void level12::declareLocks() {
    // The dials of every lock take a touch only a moment after their view has opened.
    const auto lock = [this](Frames code, When needs, Success success) {
        return dialLock(*this, {.solution = std::move(code),
                                .needs = std::move(needs),
                                .startDelay = 100ms,
                                .success = std::move(success)});
    };

    prop("box1").shows(2, trunkOpen);
    prop("box2").shows(2, cashBoxOpen);
    prop("box3").shows(2, hatBoxOpen);
    prop("box4").shows(2, cabinetOpen);

    // The trunk's animals, as the lit lantern throws their shadows.
    prop("puzz1").onAppear(lock({2, 3, 4, 5}, lanternLit, {.opens = trunkOpen, .leadsTo = "zoom5"}));
    // The cash box's numbers, painted behind the paper hoop.
    prop("puzz2").onAppear(lock({3, 5, 8, 10}, ringOiled, {.opens = cashBoxOpen, .leadsTo = "zoom11"}));
    // The hat box's tools of the act, in the order of the unrolled bill.
    prop("puzz3").onAppear(
        lock({2, 3, 5, 4}, iconShows(actBill, 6), {.opens = hatBoxOpen, .spends = {actBill}, .leadsTo = "zoom18"}));
    // The cabinet's shapes, as the lions wear them in the photograph, from the lowest tub to the highest.
    prop("puzz4").onAppear(
        lock({4, 5, 3, 6}, taken(photo), {.opens = cabinetOpen, .spends = {photo}, .leadsTo = "zoom31"}));

    // The trophy shield: three medals in their hollows, and it swings open on what the tamer kept behind it.
    slotFill(*this, {.slots = {{.target = 6, .takes = {lionMedal}, .filled = lionMedalSet, .shownBy = {"place6.s1"}},
                               {.target = 7, .takes = {starMedal}, .filled = starMedalSet, .shownBy = {"place6.s2"}},
                               {.target = 8, .takes = {moonMedal}, .filled = moonMedalSet, .shownBy = {"place6.s3"}}},
                     .view = "zoom34",
                     .success = {.then = engine::goTo(2)}});
    prop("place6").shows(2, engine::all(lionMedalSet, starMedalSet, moonMedalSet));
}

} // namespace levels
