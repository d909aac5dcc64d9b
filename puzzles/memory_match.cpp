/*
 * Deals ten pairs once, when the puzzle appears, and plays on that deal. `turnAllBack` starts a
 * try and sets the cards listening, `turnUp` handles a press, and a miss leads back to
 * `turnAllBack` after a short delay. Handlers and delays hold the shared `Table` and so keep it
 * alive.
 */
#include "puzzles/memory_match.h"

#include <algorithm>
#include <utility>

namespace puzzles {
namespace {

constexpr int pairs = 10;
constexpr int cardCount = 2 * pairs;
constexpr int back = 1; // the faces are the frames after it
constexpr Duration missShown = 100ms;

struct Table : std::enable_shared_from_this<Table> {
    Table(Level& level, Success success, const Clip& puzzle)
        : level(level), success(std::move(success)), puzzle(puzzle), cards(puzzle["puz"], "s", cardCount) {
        const std::vector<int> faces = level.generateRandom(back + 1, back + pairs);
        const std::vector<int> places = level.generateRandom(1, cardCount);
        // There are twice as many places as faces, so the faces are dealt twice: `places[3]` and
        // `places[13]` both get `faces[3]`.
        for (std::size_t i = 0; i < places.size(); ++i) prob[places[i]] = faces[i % pairs];
    }

    void turnAllBack() {
        if (solved) return;
        for (const Clip& card : cards) card.go(back);
        cards.onPress([self = shared_from_this()](const Clip& card) { self->turnUp(card); });
    }

    void turnUp(const Clip& card) {
        const int face = prob[card.number()];
        // A card that is up takes no press, so it cannot be paired with itself.
        card.stopListening();
        card.go(face);
        // Takes the waiting face and empties it in one step. A first 5 is stored; a second 5 then
        // leaves both cards up, while a 7 is a miss.
        if (const std::optional<int> first = std::exchange(pendingFace, {}); !first) {
            pendingFace = face;
        } else if (*first != face) {
            puzzle.after(missShown, [self = shared_from_this()] { self->turnAllBack(); });
        }
        solved = std::ranges::count(cards.frames(), back) == 0;
        if (solved) succeed(level, puzzle, success);
    }

    Level& level;
    Success success;
    Clip puzzle;
    Pieces cards;
    std::map<int, int> prob; // each card's face, by its number
    std::optional<int> pendingFace;
    bool solved = false;
};

} // namespace

Effect memoryMatch(Level& level, Success success) {
    return [&level, success = std::move(success)](const Clip& puzzle) {
        std::make_shared<Table>(level, success, puzzle)->turnAllBack();
    };
}

} // namespace puzzles
