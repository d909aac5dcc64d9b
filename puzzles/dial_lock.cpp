/*
 * When the puzzle appears, gathers the dials, shows their marks and listens once the start delay
 * is over. Each press turns one dial, refreshes the marks and compares the whole row with the
 * solution. The dials' own frames hold the state of the try.
 */
#include "puzzles/dial_lock.h"

namespace puzzles {
namespace {

void showMarks(const DialLock& lock, const Pieces& dials) {
    if (!lock.marks) return;
    for (const Clip& dial : dials) dial["hh"].go(lock.marks(dial.number()));
}

void turn(const DialLock& lock, const Clip& puzzle, const Clip& dial) {
    // Read before the dial moves, as the lamp needs it too: from the last frame with `wrapsTo` 2
    // the dial goes to 2, but its lamp to 1.
    const bool wraps = dial.frame() == dial.frames();
    dial.go(wraps ? lock.wrapsTo : dial.frame() + 1);
    if (const auto name = lock.lamps.find(dial.number()); name != lock.lamps.end()) {
        const Clip lamp = puzzle[name->second];
        lamp.go(wraps ? 1 : lamp.frame() + 1);
    }
}

bool opens(const DialLock& lock, const Pieces& dials) {
    // A solution of another length than the row never matches.
    return dials.frames() == lock.solution.now() && lock.needs.holds();
}

} // namespace

Effect dialLock(Level& level, DialLock lock) {
    return [&level, lock = std::make_shared<const DialLock>(std::move(lock))](const Clip& puzzle) {
        const std::size_t count = lock->dials > 0 ? static_cast<std::size_t>(lock->dials) : lock->solution.now().size();
        const Pieces dials(puzzle, lock->stem, count);
        showMarks(*lock, dials);

        const auto click_fun = [&level, lock, puzzle, dials](const Clip& dial) {
            if (!lock->turnsOnce.holds()) return;
            turn(*lock, puzzle, dial);
            showMarks(*lock, dials);
            if (!opens(*lock, dials)) return;
            // Stops first, so that no further press can succeed again during the delay.
            dials.stopListening();
            succeed(level, puzzle, lock->success);
        };
        afterOrNow(puzzle, lock->startDelay, [dials, click_fun] { dials.onPress(click_fun); });
    };
}

} // namespace puzzles
