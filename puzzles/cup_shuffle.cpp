/*
 * Runs the game as a round of cup frames, with effects tied to the frames moving it on. Using the
 * ball draws a winner and loads one cup, after a glimpse all the cups shuffle, and a guess leads
 * to found or missed. A miss gives the ball's icon back and closes all the cups for another round,
 * while a find succeeds.
 */
#include "puzzles/cup_shuffle.h"

#include "engine/names.h"

#include <algorithm>

namespace puzzles {
namespace {

using engine::Block;

// A cup's frames.
constexpr int closed = 1;
constexpr int lifted = 2;
constexpr int loaded = 3;
constexpr int shuffling = 4;
constexpr int missed = 5;
constexpr int found = 6;

constexpr Duration glimpse = 300ms;
constexpr int shuffleFrames = 70;

void drawWinner(const Level& level, std::span<bool> wins) {
    const int winner = level.generateRandom(0, static_cast<int>(wins.size()) - 1).front();
    std::ranges::fill(wins, false);
    wins[static_cast<std::size_t>(winner)] = true;
}

// After a glimpse of what is under this cup, all the cups go to a frame.
Effect thenAllGoTo(int frame, std::size_t cups) {
    return [frame, cups](const Clip& cup) {
        cup.step(glimpse, [all = Pieces(cup.parent(), "co", cups), frame] {
            for (const Clip& each : all) each.go(frame);
        });
    };
}

} // namespace

void declareCupShuffle(Level& level, const CupShuffle& game) {
    const auto place = [&level, wins = game.wins](const Clip& cup) {
        drawWinner(level, wins);
        cup.go(loaded);
    };
    for (int index = 0; const bool& wins : game.wins) {
        const std::string cup = engine::numbered("co#", index + 1);
        // With `firstTarget` 4, `co1` takes the ball on target 4 and `co3` on 6. Only the icon is
        // spent, as a miss shows it again.
        level.use(game.ball, {.target = game.firstTarget + index, .spends = engine::Spend::Icon}, place);
        level.prop(cup)
            .click("zs11", engine::goTo(lifted))
            .at(loaded, thenAllGoTo(shuffling, game.wins.size()))
            .click("zs12", {.needs = wins}, engine::goTo(found))
            .click("zs12", engine::goTo(missed))
            .at(missed, [&level, ball = game.ball] { level.inventory().showIcon(ball, true); })
            .at(missed, thenAllGoTo(closed, game.wins.size()))
            .at(found, [&level, success = game.success](const Clip& won) { succeed(level, won, success); })
            .blocks(Block::Room, loaded, loaded)
            .blocks(Block::Room, missed, found);
        // The shuffle blocks the room itself on frames 1 to 69 and stops on 70, so the cup's own
        // blocks leave out the shuffling frame.
        level.prop(cup + ".cc")
            .at(1, engine::playOn())
            .stopsAt({shuffleFrames})
            .blocks(Block::Room, 1, shuffleFrames - 1);
        ++index;
    }
}

} // namespace puzzles
