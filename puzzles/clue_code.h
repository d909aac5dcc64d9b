// A code drawn at random when the level first starts. Clues in other views each show one of its values, a dial lock
// opens only on it, and the locker that the lock opens shows it too.
#pragma once

#include "puzzles/dial_lock.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace puzzles {

struct ClueCode {
    // Where the level keeps the code: a value for each dial, all different, drawn from `lowest` to `highest` at the
    // first start and kept for the rest of the level.
    std::span<int> code;
    int lowest = 2;
    int highest = 9;
    // The clue clips, one a view, in the code's order. Each plays round and round, and at each of `clueFrames` sends
    // its digit to the frame of its value and stops it there.
    std::string clue;
    std::vector<std::string_view> clueViews;
    std::string digit;
    std::vector<int> clueFrames;
    // Added to a clue's frame to give the frame of a dial, or of the locker's digit, that shows the same sign.
    int dialShift = 0;
    // The lock: `lock.solution` is the code, asked at each try.
    std::string lockPath;
    DialLock lock;
    // Its locker's digits, `s1` upward, show the code on these of its frames.
    std::string locker;
    std::vector<int> lockerShowsOn;
};

// Declares the draw, the clues, the lock and the locker in a level that is being made.
void declareClueCode(Level& level, const ClueCode& game);

} // namespace puzzles
