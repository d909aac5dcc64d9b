// The two dial locks and the two rows of tiles.
#include "levels/level01/level1.h"

#include "engine/names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/tile_swap.h"

namespace levels {

using namespace puzzles;
using engine::all;

void level1::declareDials() {
    // The sheet music must be unrolled in its close-up (h4h) for the tune to count. Success sends
    // `accor` to frame 3, the one on which declareProps lets `hitacco` open the lid, and then
    // leads back to "s3".
    const DialLock tune{.stem = "p",
                        .solution = {1, 2, 3},
                        .needs = h4h,
                        .success = {.delay = 500ms,
                                    .opens = tuneSet,
                                    .spends = {music},
                                    .then = inTurn(send("accor", 3), leadTo("s3", {.by = 300ms})),
                                    .ad = false}};
    prop("accor.puzzle").onAppear(dialLock(*this, tune));

    // The three flags come from different places: the bulb, the `balls` prop, and ballzm, which is
    // set on entering "s7". `all` asks them anew each time.
    const DialLock ballDials{.solution = {1, 2, 3, 4},
                             .needs = all(footlightLit, ballsShown, ballzm),
                             .success = {.delay = 500ms, .opens = smileyOpen, .leadsTo = "s9", .ad = false}};
    prop("puzzle").onAppear(dialLock(*this, ballDials));
}

void level1::declareTiles() {
    // The wagons start as 1 2 3 4 and have to be reversed. The postcard is both the condition and
    // what success spends.
    const TileSwap wagons{.stem = "puzz",
                          .start = {1, 2, 3, 4},
                          .solution = {4, 3, 2, 1},
                          .needs = lookedAt(postcard),
                          .success = {.opens = trainInOrder, .spends = {postcard}, .leadsTo = "s11", .ad = false}};
    view("s10", {.parent = "pg2"}).onEnter(tileSwap(*this, wagons));

    // Flags 12 to 15 are the four targets that declareProps flips, duck 1 at 11 + 1 and duck 4 at
    // 11 + 4. The row starts with 4 in front, so each duck is out of place.
    const TileSwap ducks{.stem = "c",
                         .start = {4, 1, 2, 3},
                         .solution = {1, 2, 3, 4},
                         .needs = all(ph[12], ph[13], ph[14], ph[15]),
                         .testDelay = 200ms,
                         .success = {.opens = ducksInOrder, .leadsTo = "s15", .ad = false}};
    view("s14", {.parent = "pg2"}).onEnter(tileSwap(*this, ducks));

    // In all other views a tile has two frames: as it starts, and solved. A tile in play is set after this.
    for (int tile = 1; tile <= 4; ++tile) {
        prop(engine::numbered("puzz#", tile)).shows(2, trainInOrder);
        prop(engine::numbered("c#", tile)).shows(2, ducksInOrder);
    }
}

} // namespace levels
