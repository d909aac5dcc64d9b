// The props that rules set going, and what each shows from the flags.
#include "levels/level11/level11.h"

namespace levels {

using namespace engine;

void level11::declareProps() {
    // The tarp over the toolbox, and the crate (`place1`), whose nails the hammer pulls.
    prop("tarp").shows(2, tarpLifted).click("zs1", {.on = 1, .sets = tarpLifted}, goTo(2));

    prop("place1").shows(6, crateOpened).runs(2, 6, beat).blocks(Block::Room, 2, 5);

    // The tiger board and the prop cabinet, seen from a step back, show no layout: their panels are drawn too far to
    // read, their flaps shut, so that nothing outside their close views contradicts them.
    for (const char* board : {"puz", "puzz"}) prop(board).shows(2, boardWhole);
    // Up close, the poster's frame by the board and the card holder on the cabinet stay bare until what they hold is
    // in hand: until then, neither board pays.
    prop("posterFrame").shows(2, iconShows(poster, 2));
    prop("cardSlot").shows(2, taken(card));

    // The trapeze (`place2`), the prop cabinet (`puz1`), the tiger's pedestal (`box2`) and the tiger, which lies before
    // its pedestal once its act is done.
    prop("place2").shows(5, trapezeDown).runs(2, 5, beat).blocks(Block::Room, 2, 4);
    prop("puz1").shows(2, cabinetOpen);
    prop("box2").shows(2, tigerHome);
    prop("laneTiger").shows(2, tigerHome);

    // The meat chest, up close (`place4`) and beside the gate (`place8`). Unlocked, it brings the player back to the
    // gate.
    for (const char* chest : {"place4", "place8"}) prop(chest).shows(6, chestUnlocked);
    prop("place4").runs(2, 5, beat).blocks(Block::Room, 2, 5).at(5, leadTo("zoom19", {.by = beat}));
    // The gate (`key`) winds up, and the player is kept from the room, back and all, until the level ends.
    prop("place8.key").runs(2, 4, beat).blocks(Block::Room, 2, 4).at(4, [this] { finish({.delay = wayOutSeen}); });

    // The flat ball (`place6`, in the room too), the drum's clasp (`place7`) and the drum (`box`).
    prop("place6").shows(4, ballPumped).runs(2, 4, beat).blocks(Block::Room, 2, 3);

    prop("place7").runs(2, 4, beat).blocks(Block::Room, 2, 4).at(4, leadTo("zoom30", {.by = beat}));
    // Each tap undoes one of the drum's four straps, and the fourth lifts its lid.
    prop("box").shows(2, claspUndone).shows(6, drumEmptied).click("zs1", nextFrame()).sets(6, drumEmptied);
}

} // namespace levels
