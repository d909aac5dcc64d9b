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
    // A miss and a win each last only a moment, so their pictures linger.
    const auto showMiss = [this](const engine::Clip& cup) {
        cup["rest"].go(2);
        clip("luck").go(2);
    };
    for (const std::string cup : {"co1", "co2", "co3"}) {
        prop(cup).at(5, showMiss);
        prop(cup + ".rest").runs(2, 36);
    }
    prop("luck").runs(2, 90);
    prop("place15.winner").shows(2, used[19]).shows(3, used[20]);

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
