// The strongbox's two picture boards and the prize cup's three locks.
#include "levels/level10/level10.h"

#include "puzzles/dial_lock.h"
#include "puzzles/tile_swap.h"

namespace levels {

using namespace puzzles;
using engine::all;
using engine::no;

void level10::declareTiles() {
    // Both boards copy the posters of "s8", which count only once seen; a board that is right stays right, and its
    // tiles may be played with to no effect.
    const auto board = [this](std::string_view stem, std::vector<int> start, std::vector<int> solution, bool& solved) {
        return TileSwap{
            .stem = stem,
            .start = [start, solution, &solved] { return solved ? solution : start; },
            .solution = solution,
            .needs = all(postersSeen, no(solved)),
            .testDelay = 200ms,
            .success = {.opens = solved, .then = [this] { after(300ms, [this] { openBox(); }); }, .ad = false}};
    };
    const Effect star = tileSwap(*this, board("puzz", {4, 3, 2, 1}, {1, 2, 3, 4}, starBoard));
    const Effect moon = tileSwap(*this, board("c", {1, 2, 3, 4}, {2, 3, 4, 1}, moonBoard));
    view("s9", {.parent = "pg2"}).onEnter(inTurn(star, moon));
}

void level10::openBox() {
    if (!starBoard || !moonBoard || boxOpen) return;
    boxOpen = true;
    interAdFun();
    go("s10");
}

void level10::declareDials() {
    const auto lock = [this](std::string_view stem, engine::Item clue, bool& solved) {
        return DialLock{
            .stem = stem,
            .solution = {1, 2, 3},
            .needs = lookedAt(clue),
            .success = {.delay = 500ms, .opens = solved, .spends = {clue}, .leadsTo = "s15", .then = [this] {
                            after(300ms, [this] { openCup(); });
                        }}};
    };
    // Each lock's padlock under it on the cup drops open once the lock is set, so that what is done shows.
    prop("cup.padF").shows(2, lockF);
    prop("cup.padE").shows(2, lockE);
    prop("cup.padB").shows(2, lockB);
    view("s12", {.parent = "pg1"}).onEnter(dialLock(*this, lock("f", ticket, lockF)));
    view("s13", {.parent = "pg1"}).onEnter(dialLock(*this, lock("e", flagCard, lockE)));
    view("s14", {.parent = "pg1"}).onEnter(dialLock(*this, lock("b", jackCard, lockB)));
}

void level10::openCup() {
    if (!lockF || !lockE || !lockB || cupOpen) return;
    cupOpen = true;
    go("s15");
}

} // namespace levels
