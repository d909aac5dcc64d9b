// The three dial locks, the clock, and the three groups of slots.
#include "levels/level04/level4.h"

#include "puzzles/clock_hands.h"
#include "puzzles/dial_lock.h"
#include "puzzles/slot_fill.h"
#include "puzzles/slot_row.h"

namespace levels {

using namespace engine;
using namespace puzzles;

namespace {

constexpr Duration dialsWake = 100ms;
// Follows the screw's rise, which takes `beat`, 300 ms.
constexpr Duration screwDrops = 200ms;

} // namespace

// The medals are needed to work the first lock and are spent when it opens. Its dials `s1`, `s2`
// and `s3` must stand at 3, 2 and 1.
void level4::declarePuzzles() {
    const DialLock soll1{.solution = {3, 2, 1},
                         .needs = all(taken(diamondMedal), taken(shieldMedal), taken(roundMedal)),
                         .startDelay = dialsWake,
                         .success = {.opens = cupboardOpen,
                                     .spends = {diamondMedal, shieldMedal, roundMedal},
                                     .leadsTo = "zoom2",
                                     .droppedOnLeaving = true}};
    prop("cup.puz").onAppear(dialLock(*this, soll1));

    // `scrollUnrolled` is set by switch `zs28` in the scroll's close-up, so merely holding the
    // scroll is not enough. Success leads to `zoom5`, whose entry handler finds `safeOpen` set and
    // swings the door open, once only.
    const DialLock soll2{
        .solution = {4, 1, 5, 6, 2, 3},
        .needs = scrollUnrolled,
        .startDelay = dialsWake,
        .success = {.opens = safeOpen, .spends = {scroll}, .leadsTo = "zoom5", .droppedOnLeaving = true}};
    prop("soll2").onAppear(dialLock(*this, soll2));

    // The short hand is drawn pointing down, away from its mark.
    const ClockHands soll4{.smallOffset = -90,
                           .needs = taken(watch),
                           .success = {.delay = 0ms, .opens = clockOpen, .spends = {watch}, .leadsTo = "zoom8"}};
    prop("soll4").onAppear(clockHands(*this, soll4));

    // The lantern's lever is one dial: each press turns the flame up.
    const DialLock lantern{
        .stem = "l",
        .solution = {4},
        .turnsOnce = taken(lever),
        .wrapsTo = 2,
        .success = {.opens = lanternLit, .spends = {lever}, .then = goTo(2), .ad = false, .droppedOnLeaving = true}};
    prop("cup1").in({"zoom15"}).onAppear(dialLock(*this, lantern));
}

void level4::declareSlots() {
    // The screwdriver draws the cage's four screws, `s1` to `s4` in their holders `bo1` to `bo4`.
    slotRow(*this, {.item = screwdriver,
                    .firstTarget = 8,
                    .filled = &used,
                    .rise = beat,
                    .settle = screwDrops,
                    .success = {.delay = 0ms, .then = send("grille", 2), .ad = false}});
    // `send` above moves the grille at the moment of success; this line shows it open again on
    // later visits.
    prop("grille").shows(2, cageUnscrewed());

    // The tubs can be filled in different orders, so the callback is handed the last one. It
    // decides about the ad itself, skipping it when that tub is `ba2`, which is why `.ad` is off
    // below.
    const auto ringComplete = [this](const Clip& lastTub) {
        if (lastTub.name() != "ba2") interAdFun();
        leadTo("zoom20", {.by = beat}).runOn(lastTub);
    };
    slotFill(*this, {.slots = {{12, {horse}, used[12], {"ba1"}},
                               {13, {elephant}, used[13], {"ba2"}},
                               {14, {lion}, used[14], {"ba3"}}},
                     .needs = playbillUnfolded,
                     .success = {.delay = 0ms, .spends = {playbill}, .then = ringComplete, .ad = false}});

    // The balls are one item with a count, so each slot takes a single unit. Because `ggvarr` is
    // needed, no ball can be placed before all three are found.
    slotFill(*this, {.slots = {{15, {balls}, used[15], {"cup7.e1"}},
                               {16, {balls}, used[16], {"cup7.e2"}},
                               {17, {balls}, used[17], {"cup7.e3"}}},
                     .needs = ggvarr,
                     .spends = Spend::Unit,
                     .hidesTargets = true,
                     .success = {.leadsTo = "zoom15", .ad = false}});
}

} // namespace levels
