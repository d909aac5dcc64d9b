// The seven puzzles. On a dial of digits, frame f shows f - 1.
#include "levels/level06/level6.h"

#include "puzzles/dial_lock.h"
#include "puzzles/tile_swap.h"

namespace levels {

using namespace puzzles;

void level6::declarePuzzles() {
    // The lamps over the gate, once lit: green round, blue star, red diamond.
    const DialLock lampLock{
        .solution = {2, 3, 1}, .needs = lamplighterWound, .success = {.opens = lampDrawerOpen, .leadsTo = "zoom4"}};
    prop("sol1").onAppear(dialLock(*this, lampLock));

    prop("sol2").onAppear(tileSwap(*this, {.solution = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                           .success = {.opens = lionWhole, .leadsTo = "zoom4"}}));

    // The parade's order: elephant, zebra, lion, ostrich.
    const DialLock trackLock{.solution = {2, 4, 1, 3},
                             .needs = paradeSeen,
                             .success = {.opens = trackBoxOpen, .then = [this] { clip("panel2.objj").go(2); }}};
    prop("panel2.objj.sol3").onAppear(dialLock(*this, trackLock));

    // The three wells of the feed tray, each latched by the lock before it: 5729, 5264 and 3725.
    const DialLock watchLock{.solution = {6, 8, 3, 10},
                             .needs = iconShows(watch, 2),
                             .success = {.opens = watchWellOpen, .spends = {watch}, .then = send("cup.cu2", 2)}};
    prop("sol4").onAppear(dialLock(*this, watchLock));
    const DialLock bananaLock{.solution = {6, 3, 7, 5},
                              .needs = bananasSeen,
                              .success = {.opens = bananaWellOpen, .then = send("cup.cu3", 2)}};
    prop("sol5").onAppear(dialLock(*this, bananaLock));
    const DialLock tallyLock{
        .solution = {4, 8, 3, 6}, .needs = tallySeen, .success = {.opens = tallyWellOpen, .then = send("cup.cu4", 2)}};
    prop("sol6").onAppear(dialLock(*this, tallyLock));

    // The torn handbill: cloud and star on the left half, moon and sun on the right.
    const DialLock lockerLock{.solution = {4, 2, 1, 3},
                              .needs = iconShows(handbill, 2),
                              .success = {.opens = lockerOpen, .spends = {handbill}, .leadsTo = "zoom43"}};
    prop("sol7").onAppear(dialLock(*this, lockerLock));
}

} // namespace levels
