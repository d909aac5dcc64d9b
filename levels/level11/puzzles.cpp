// The tiger board (`solln`), the prop cabinet's flaps (`solln2`), the case's dials (`solln3`) and the hoop lane
// (`solln4`).
#include "levels/level11/level11.h"

#include "puzzles/dial_lock.h"
#include "puzzles/drag_path.h"
#include "puzzles/tile_swap.h"

namespace levels {

using namespace puzzles;

void level11::declarePuzzles() {
    const TileSwap board{.solution = {1, 2, 3, 4, 5, 6, 7, 8, 9},
                         .needs = iconShows(poster, 2),
                         .success = {.opens = boardWhole, .spends = {poster}, .leadsTo = "zoom6"}};
    prop("solln").onAppear(tileSwap(*this, board));

    // Dealt anew at each visit, as the poster's board is; the cabinet's copies in the other views show its flaps shut.
    const TileSwap cabinet{.solution = {6, 5, 4, 2, 3, 1},
                           .needs = taken(card),
                           .success = {.opens = cabinetOpen, .spends = {card}, .leadsTo = "zoom10"}};
    prop("solln2").onAppear(tileSwap(*this, cabinet));

    // Frame 1 of each dial is a bare ring; then star, moon, heart and diamond.
    const DialLock caseLock{
        .solution = {2, 3, 4, 5},
        .needs = taken(slate),
        .startDelay = 100ms,
        .success = {.opens = caseOpen, .spends = {slate}, .then = [this] { clip("panel4.objj").go(2); }}};
    prop("panel4.objj.solln3").onAppear(dialLock(*this, caseLock));

    const DragPath lane{
        .success = {
            .delay = 200ms, .opens = tigerHome, .leadsTo = "zoom24", .then = [this] { interAdFun(); }, .ad = false}};
    prop("solln4").onAppear(dragPath(*this, lane));
}

} // namespace levels
