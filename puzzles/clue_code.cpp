/*
 * Ties one drawn code to the clips that show it and the lock that asks for it. The draw writes
 * into the level's own storage through `game.code`; clues, lock and locker keep that span and read
 * it only when they run. So they can be declared before the draw, but the storage must outlive
 * them.
 */
#include "puzzles/clue_code.h"

#include "engine/names.h"

#include <algorithm>

namespace puzzles {
namespace {

// The dials' frames for the code, each value moved by `shift`.
std::vector<int> dialFrames(std::span<const int> code, int shift) {
    // A copy is shifted, so the kept code stays as drawn: 4, 7 with a shift of 1 gives 5, 8.
    std::vector<int> frames(code.begin(), code.end());
    for (int& frame : frames) frame += shift;
    return frames;
}

} // namespace

void declareClueCode(Level& level, const ClueCode& game) {
    const std::span<int> code = game.code;
    level.onFirstStart([&level, code, lowest = game.lowest, highest = game.highest] {
        const std::vector<int> drawn = level.generateRandom(lowest, highest);
        // Surplus numbers are dropped; if too few are drawn, the last values stay as they were.
        std::copy_n(drawn.begin(), std::min(drawn.size(), code.size()), code.begin());
    });

    for (std::size_t index = 0; index < game.clueViews.size(); ++index) {
        const auto showValue = [code, index, digit = game.digit](const Clip& clue) {
            const Clip sign = clue[digit];
            sign.go(code[index]);
            sign.stop();
        };
        engine::Prop& clue = level.prop(game.clue).in({game.clueViews[index]});
        for (const int frame : game.clueFrames) clue.at(frame, showValue);
    }

    DialLock lock = game.lock;
    lock.solution = [code, shift = game.dialShift] { return dialFrames(code, shift); };
    lock.dials = static_cast<int>(code.size());
    level.prop(game.lockPath).onAppear(dialLock(level, std::move(lock)));

    const auto showCode = [code, shift = game.dialShift](const Clip& locker) {
        Pieces(locker, "s", code.size()).show(dialFrames(code, shift));
    };
    for (const int frame : game.lockerShowsOn) level.prop(game.locker).at(frame, showCode);
}

} // namespace puzzles
