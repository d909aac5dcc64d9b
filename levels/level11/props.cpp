// The props that rules set going, and what each shows from the flags.
#include "levels/level11/level11.h"

#include "puzzles/puzzle.h"

namespace levels {

using namespace engine;

void level11::declareProps() {
    prop("tarp").shows(2, tarpLifted).click("zs1", {.on = 1, .sets = tarpLifted}, goTo(2));

    prop("place1").shows(6, crateOpened).runs(2, 6, beat).blocks(Block::Room, 2, 5);

    // The tiger board and the prop cabinet, seen from a step back, show their panels in a new muddle each time.
    const auto muddle = [this](int panels) {
        return [this, panels](const Clip& board) {
            puzzles::Pieces(board, "s", static_cast<std::size_t>(panels)).show(generateRandom(1, panels));
        };
    };
    for (const char* board : {"puz", "puzz"}) prop(board).shows(2, boardWhole).onAppear(muddle(9));

    prop("place2").shows(5, trapezeDown).runs(2, 5, beat).blocks(Block::Room, 2, 4);
    prop("puz1").shows(2, cabinetOpen).onAppear(muddle(6));
    prop("box2").shows(2, tigerHome);

    // The meat chest, up close and beside the gate. Unlocked, it brings the player back to the gate.
    for (const char* chest : {"place4", "place8"}) prop(chest).shows(6, chestUnlocked);
    prop("place4").runs(2, 5, beat).blocks(Block::Room, 2, 5).at(5, leadTo("zoom19", {.by = beat}));
    // The gate winds up, and the player is kept from the room until the level ends.
    prop("place8.key").runs(2, 4, beat).blocks(Block::Room, 2, 4).at(4, [this] {
        finish({.delay = std::chrono::milliseconds(400)});
    });

    prop("place6").shows(4, ballPumped).runs(2, 4, beat).blocks(Block::Room, 2, 3);

    prop("place7").runs(2, 4, beat).blocks(Block::Room, 2, 4).at(4, leadTo("zoom30", {.by = beat}));
    // Each tap undoes one of the drum's four straps, and the fourth lifts its lid.
    prop("box").shows(2, claspUndone).shows(6, drumEmptied).click("zs1", nextFrame()).sets(6, drumEmptied);
}

} // namespace levels
