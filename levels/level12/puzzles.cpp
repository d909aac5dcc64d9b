// The four dial boxes and the trophy shield. On the cash box's dials of digits, frame f shows f - 1.
#include "levels/level12/level12.h"

#include "puzzles/dial_lock.h"
#include "puzzles/slot_fill.h"

namespace levels {

using namespace puzzles;

namespace {

constexpr Duration dialsWake = 100ms;

} // namespace

void level12::declarePuzzles() {
    prop("box1").shows(2, trunkOpen);
    prop("box2").shows(2, cashBoxOpen);
    prop("box3").shows(2, hatBoxOpen);
    prop("box4").shows(2, cabinetOpen);

    // The trunk's animals, as the lit lantern throws their shadows.
    prop("puzz1").onAppear(dialLock(*this, {.solution = {2, 3, 4, 5},
                                            .needs = lanternLit,
                                            .startDelay = dialsWake,
                                            .success = {.opens = trunkOpen, .leadsTo = "zoom5"}}));
    // The cash box's numbers, painted behind the paper hoop.
    prop("puzz2").onAppear(dialLock(*this, {.solution = {3, 5, 8, 10},
                                            .needs = ringOiled,
                                            .startDelay = dialsWake,
                                            .success = {.opens = cashBoxOpen, .leadsTo = "zoom11"}}));
    // The hat box's tools of the act, in the order of the unrolled bill.
    prop("puzz3").onAppear(
        dialLock(*this, {.solution = {2, 3, 5, 4},
                         .needs = iconShows(actBill, 6),
                         .startDelay = dialsWake,
                         .success = {.opens = hatBoxOpen, .spends = {actBill}, .leadsTo = "zoom18"}}));
    // The cabinet's rosettes, as the lions wear them in the photograph.
    prop("puzz4").onAppear(
        dialLock(*this, {.solution = {4, 5, 3, 6},
                         .needs = taken(photo),
                         .startDelay = dialsWake,
                         .success = {.opens = cabinetOpen, .spends = {photo}, .leadsTo = "zoom31"}}));

    // The trophy shield: three medals in their hollows, and it swings open on what the tamer kept behind it.
    slotFill(*this, {.slots = {{.target = 6, .takes = {lionMedal}, .filled = lionMedalSet, .shownBy = {"place6.s1"}},
                               {.target = 7, .takes = {starMedal}, .filled = starMedalSet, .shownBy = {"place6.s2"}},
                               {.target = 8, .takes = {moonMedal}, .filled = moonMedalSet, .shownBy = {"place6.s3"}}},
                     .view = "zoom34",
                     .success = {.then = engine::goTo(2)}});
    prop("place6").shows(2, engine::all(lionMedalSet, starMedalSet, moonMedalSet));
}

} // namespace levels
