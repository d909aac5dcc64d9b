// The oracle's switchboard, the tea chest's sign dials, the clock, and the two groups of slots.
#include "levels/level05/level5.h"

#include "puzzles/clock_hands.h"
#include "puzzles/dial_lock.h"
#include "puzzles/slot_fill.h"
#include "puzzles/slot_row.h"

namespace levels {

using namespace engine;
using namespace puzzles;

void level5::declarePuzzles() {
    // Twelve three-way switches; the lamp over each group of three follows its middle switch.
    const DialLock switchboard{.solution = {1, 3, 2, 3, 1, 1, 3, 1, 3, 2, 2, 1},
                               .needs = locketOpen,
                               .startDelay = piecesWake,
                               .lamps = {{2, "a1"}, {5, "a2"}, {8, "a3"}, {11, "a4"}},
                               .success = {.opens = switchboardSet, .spends = {locket}, .leadsTo = "zoom4"}};
    prop("solll1").onAppear(dialLock(*this, switchboard));

    // Dial i takes the sign of the card that was found i-th.
    const DialLock signs{
        .solution = dealtOrder.asSolution(),
        .dials = 3,
        .needs = all(taken(sunCard), taken(moonCard), taken(starCard)),
        .startDelay = piecesWake,
        .success = {.opens = teaChestOpen, .spends = {sunCard, moonCard, starCard}, .then = send("cup2", 2)}};
    prop("solll2").onAppear(dialLock(*this, signs));

    // The long hand is drawn pointing towards eight and the short one just above three.
    const ClockHands hands{.bigOffset = 210,
                           .smallOffset = 10,
                           .needs = taken(parrotCard),
                           .success = {.delay = 0ms, .opens = clockSet, .spends = {parrotCard}, .leadsTo = "zoom11"}};
    prop("solll4").onAppear(clockHands(*this, hands));
}

void level5::declareSlots() {
    // The lighter lights the shrine's four candles, `s1` to `s4` the cold wicks in their holders `bo1` to `bo4`.
    slotRow(*this, {.item = lighter,
                    .firstTarget = 8,
                    .filled = &used,
                    .rise = beat,
                    .settle = flameCatches,
                    .success = {.delay = 0ms, .then = send("thing2", 2), .ad = false}});

    // The three charms, each in the hollow of its shape. The last sends the player to the cabinet, wherever they are.
    slotFill(*this, {.slots = {{18, {fish}, used[18], {"place12.m1"}},
                               {19, {crab}, used[19], {"place12.m2"}},
                               {20, {ram}, used[20], {"place12.m3"}}},
                     .success = {.leadsTo = "zoom21"}});
}

} // namespace levels
