// The chest's dials, on which frame f shows f - 1, and the monkey's cups.
#include "levels/level14/level14.h"

#include "puzzles/cup_shuffle.h"
#include "puzzles/dial_lock.h"

namespace levels {

using namespace puzzles;

void level14::declarePuzzles() {
    const DialLock chestLock{.solution = {5, 7, 9, 2},
                             .needs = engine::all(starLit, heartLit, moonLit, diamondLit),
                             .startDelay = 100ms,
                             .success = {.opens = chestOpen, .leadsTo = "zoom11"}};
    prop("so1").onAppear(dialLock(*this, chestLock));

    declareCupShuffle(*this, {.ball = ball,
                              .firstTarget = 18,
                              .wins = std::span(used).subspan(18, 3),
                              .success = {.opens = cupsWon, .leadsTo = "zoom34", .ad = false}});
    // A ball left under a cup is handed back; once it has won, its slot is given up.
    onBack([this] {
        if (cupsWon) {
            spend(ball);
        } else {
            inventory().showIcon(ball, true);
        }
    });
}

} // namespace levels
