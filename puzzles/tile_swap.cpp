#include "puzzles/tile_swap.h"

#include <algorithm>
#include <utility>

namespace puzzles {
namespace {

// The tile picked up first glows until its pair is pressed, so that the player sees a swap waiting.
constexpr stage::Glow pickedUp{.colour = 0xFFE08A, .alpha = 3, .blur = 9, .strength = 6};

struct Board {
    Level& level;
    TileSwap rules;
    Clip puzzle;
    Pieces tiles;
    std::vector<int> shown;          // each tile's frame, which outlives the tiles' clips
    std::optional<std::size_t> held; // the first of a pair
    bool solved = false;

    void press(std::size_t tile) {
        if (const auto first = std::exchange(held, std::nullopt)) {
            std::swap(shown[*first], shown[tile]);
            tiles.show(shown);
            tiles[static_cast<int>(*first) + 1].setGlow({});
        } else {
            held = tile;
            const Clip& picked = tiles[static_cast<int>(tile) + 1];
            picked.bringToFront(); // over its neighbours, so that its glow shows on every side
            picked.setGlow(pickedUp);
        }
    }

    void test() {
        const auto fits = [](int wanted, int frame) { return wanted == TileSwap::anyFrame || wanted == frame; };
        if (solved || !std::ranges::equal(rules.solution, shown, fits)) return;
        solved = true;
        tiles.stopListening();
        succeed(level, puzzle, rules.success);
    }
};

} // namespace

Effect tileSwap(Level& level, TileSwap swap) {
    return [&level, swap = std::move(swap)](const Clip& puzzle) {
        const auto count = swap.solution.size();
        const int dealTo = swap.dealFrom + static_cast<int>(count) - 1;
        std::vector<int> dealt = swap.start.empty() ? level.generateRandom(swap.dealFrom, dealTo) : swap.start.now();
        const auto board =
            std::make_shared<Board>(Board{level, swap, puzzle, Pieces(puzzle, swap.stem, count), std::move(dealt)});
        board->tiles.show(board->shown);

        const auto pressed = [board](const Clip& tile) {
            if (!board->rules.movesWhile.holds()) return;
            board->press(static_cast<std::size_t>(tile.number() - 1));
            if (!board->rules.needs.holds()) return;
            if (board->rules.testDelay > Duration::zero()) {
                board->level.after(board->rules.testDelay, [board] { board->test(); });
            } else {
                board->test();
            }
        };
        afterOrNow(puzzle, swap.startDelay, [board, pressed] { board->tiles.onPress(pressed); });
    };
}

} // namespace puzzles
