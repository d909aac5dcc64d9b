#include "puzzles/tile_swap.h"

#include <algorithm>
#include <utility>

namespace puzzles {
namespace {

struct Board {
    Level& level;
    TileSwap rules;
    Clip puzzle;
    Pieces tiles;
    Clip held; // the first of a pair
    bool solved = false;

    void press(const Clip& tile) {
        if (const Clip first = std::exchange(held, {})) {
            const int frame = first.frame();
            first.go(tile.frame());
            tile.go(frame);
        } else {
            held = tile;
        }
    }

    void test() {
        const auto fits = [](int wanted, int shown) { return wanted == TileSwap::anyFrame || wanted == shown; };
        if (solved || !std::ranges::equal(rules.solution, tiles.frames(), fits)) return;
        solved = true;
        tiles.stopListening();
        succeed(level, puzzle, rules.success);
    }
};

} // namespace

Effect tileSwap(Level& level, TileSwap swap) {
    return [&level, swap = std::move(swap)](const Clip& puzzle) {
        const auto board =
            std::make_shared<Board>(Board{level, swap, puzzle, Pieces(puzzle, swap.stem, swap.solution.size())});
        const int dealTo = swap.dealFrom + static_cast<int>(swap.solution.size()) - 1;
        board->tiles.show(swap.start.empty() ? level.generateRandom(swap.dealFrom, dealTo) : swap.start);

        const auto pressed = [board](const Clip& tile) {
            board->press(tile);
            if (board->rules.needs.holds())
                afterOrNow(board->puzzle, board->rules.testDelay, [board] { board->test(); });
        };
        afterOrNow(puzzle, swap.startDelay, [board, pressed] { board->tiles.onPress(pressed); });
    };
}

} // namespace puzzles
