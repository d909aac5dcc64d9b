#include "puzzles/arrow_swap.h"

#include <algorithm>

namespace puzzles {
namespace {

constexpr int columns = 4;
constexpr int rows = 3;
constexpr int tileCount = columns * rows;
constexpr Duration arrowHeld = 200ms;
constexpr stage::Glow selectionMark{.colour = 0xFF0000, .blur = 5, .strength = 4};

struct Direction {
    int right;
    int down;
};

constexpr std::array<Direction, 4> directions{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

struct Board {
    Level& level;
    Success success;
    Clip puzzle;
    Pieces tiles;
    Pieces arrows;
    Clip selected; // the tile that shows the chosen piece

    void select(const Clip& tile) {
        selected.setGlow({});
        selected = tile;
        tile.setGlow(selectionMark);
        tile.bringToFront();
    }

    void move(Direction direction) {
        const int column = (selected.number() - 1) % columns + direction.right;
        const int row = (selected.number() - 1) / columns + direction.down;
        if (column < 0 || column >= columns || row < 0 || row >= rows) return;

        const Clip& neighbour = tiles[row * columns + column + 1];
        const int piece = selected.frame();
        selected.go(neighbour.frame());
        neighbour.go(piece);
        select(neighbour);
    }

    void pressArrow(const Clip& arrow) {
        arrow.go(2);
        arrow.step(arrowHeld, [arrow] { arrow.go(1); });
        if (selected) move(directions.at(static_cast<std::size_t>(arrow.number() - 1)));
        if (!std::ranges::is_sorted(tiles.frames())) return;
        tiles.stopListening();
        arrows.stopListening();
        succeed(level, puzzle, success);
    }
};

} // namespace

Effect arrowSwap(Level& level, Success success) {
    return [&level, success = std::move(success)](const Clip& puzzle) {
        const Clip puz = puzzle["puz"];
        const auto board = std::make_shared<Board>(
            Board{level, success, puzzle, Pieces(puz, "s", tileCount), Pieces(puz, "ss", directions.size())});
        board->tiles.show(level.generateRandom(1, tileCount));
        board->tiles.onPress([board](const Clip& tile) { board->select(tile); });
        board->arrows.onPress([board](const Clip& arrow) { board->pressArrow(arrow); });
    };
}

} // namespace puzzles
