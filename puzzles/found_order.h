// A code that the player writes by finding its clues: their values, in the order found.
#pragma once

#include "puzzles/puzzle.h"

#include <algorithm>
#include <vector>

namespace puzzles {

class FoundOrder {
public:
    // Only the first finding of a clue counts.
    void find(int value) {
        if (rank(value) == 0) code_.push_back(value);
    }

    // 1 for the clue found first; 0 for one not yet found.
    int rank(int value) const {
        const auto found = std::ranges::find(code_, value);
        return found == code_.end() ? 0 : static_cast<int>(found - code_.begin()) + 1;
    }

    const std::vector<int>& code() const { return code_; }
    // The code as a lock's solution, read at each try: `.solution = found.asSolution(), .dials = 3`.
    Frames asSolution() const {
        return [this] { return code_; };
    }

private:
    std::vector<int> code_;
};

} // namespace puzzles
