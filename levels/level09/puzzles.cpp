// The six puzzles. On the lockers' digit dials frame f shows f - 1, and on a music stand's sheet frame k shows k - 2.
#include "levels/level09/level9.h"

#include "puzzles/clue_code.h"
#include "puzzles/dial_lock.h"
#include "puzzles/press_sequence.h"
#include "puzzles/tile_swap.h"

namespace levels {

using namespace puzzles;

void level9::declarePuzzles() {
    // The lyre locker: the code is drawn at the first start, and each music stand shows one of its numbers.
    declareClueCode(*this, {.code = genj,
                            .lowest = 2,
                            .highest = 9,
                            .clue = "sr",
                            .clueViews = {"zoom24", "zoom28", "zoom37", "zoom40"},
                            .digit = "tt.s",
                            .clueFrames = {1, 10, 20},
                            .dialShift = -1,
                            .lockPath = "locker1.solv1",
                            .lock = {.needs = iconShows(programme, 2),
                                     .success = {.opens = lyreLockerOpen, .spends = {programme}, .leadsTo = "zoom4"}},
                            .locker = "locker1",
                            .lockerShowsOn = {2, 3}});

    const DialLock monkeyLock{
        .solution = {3, 4, 2, 1}, .needs = organPlays, .success = {.opens = monkeyLockerOpen, .leadsTo = "zoom4"}};
    prop("locker4.solv4").onAppear(dialLock(*this, monkeyLock));

    const DialLock lampLock{
        .solution = {4, 6, 3, 10}, .needs = lampsOn, .success = {.opens = lampLockerOpen, .leadsTo = "zoom4"}};
    prop("locker5.solv5").onAppear(dialLock(*this, lampLock));

    // The music box's lid, which stays whole once it has been put right.
    const std::vector<int> lidPicture{3, 2, 1, 4};
    const TileSwap lid{.start =
                           [this, lidPicture] {
                               return lidWhole ? lidPicture : std::vector<int>{1, 2, 3, 4};
                           },
                       .solution = lidPicture,
                       .needs = iconShows(songCard, 2),
                       // The quarters turn only once the song card has shown what they make, so that a picture
                       // put right is always a picture taken.
                       .movesWhile = engine::all(iconShows(songCard, 2), engine::no(lidWhole)),
                       .success = {.opens = lidWhole, .then = [this] {
                                       clip("place3.latch").go(2);
                                       freefun1();
                                   }}};
    prop("place3.gap").in({"zoom6"}).onAppear(tileSwap(*this, lid));
    // The crank's catch lifts and the lid's lamps light once the picture is whole, seen from anywhere.
    prop("place3.latch").shows(2, lidWhole);
    // From elsewhere the lid is only seen.
    for (int tile = 1; tile <= 4; ++tile) {
        prop("place3.gap.s" + std::to_string(tile)).shows(lidPicture[tile - 1], lidWhole);
    }

    const PressSequence bells{.buttons = "s",
                              .lights = "s",
                              .order = {1, 2, 3, 4},
                              .needs = iconShows(bellChart, 2),
                              .success = {.opens = bellsRung, .spends = {bellChart}, .then = send("box", 2)}};
    prop("solv3").in({"zoom29"}).onAppear(pressSequence(*this, bells));

    // The poster in the notice case, dealt afresh at each visit.
    const TileSwap poster{.solution = {1, 2, 3, 4, 5, 6, 7, 8, 9},
                          .success = {.opens = posterWhole, .leadsTo = "zoom6"}};
    prop("place9.solv6").onAppear(tileSwap(*this, poster));
}

} // namespace levels
