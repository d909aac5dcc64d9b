// The props that rules set going, and what each shows from the flags.
#include "levels/level11/level11.h"

#include "puzzles/puzzle.h"

namespace levels {

using namespace engine;

namespace {

// The dovecote: seed poured in its dish up close, then, back in the ring, its door opening on the dove.
constexpr int seedFirst = 2;
constexpr int seedLast = 24;
constexpr int doorFirst = 25;
constexpr int doveCalled = 40;
constexpr int cotePoured = 41;
// The dove's flight to the high perch, from the cote's door; it sits there with the key on its last frame.
constexpr int flightFirst = 2;
constexpr int doveSits = 14;

} // namespace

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

    prop("place3")
        .in({"zoom11"})
        .shows(cotePoured, seedPoured)
        .runs(seedFirst, seedLast)
        .blocks(Block::Room, seedFirst, seedLast)
        .at(seedLast, leadTo("bg1"));
    prop("place3").in({"bg1"}).resumes(doorFirst, cotePoured, seedPoured, doveFlown).at(doveCalled, [this] {
        clip("dove").play(flightFirst);
    });
    prop("dove").shows(doveSits, doveFlown).stopsAt({doveSits}).blocks(Block::Room, flightFirst + 1, doveSits - 1);

    // The meat chest, up close and beside the gate. Unlocked, it brings the player back to the gate.
    for (const char* chest : {"place4", "place8"}) prop(chest).shows(6, chestUnlocked);
    prop("place4").runs(2, 5, beat).blocks(Block::Room, 2, 5).at(5, leadTo("zoom19", {.by = beat}));
    // The gate winds up, and the player is kept from the room until the level ends.
    prop("place8.key").runs(2, 4, beat).blocks(Block::Room, 2, 4).at(4, [this] {
        finish({.delay = std::chrono::milliseconds(400)});
    });

    prop("place5").shows(2, blindUp).click("zs1", {.on = 1, .sets = blindUp}, goTo(2));
    prop("place5.lion").shows(5, lionFed).runs(2, 5, beat).blocks(Block::Room, 2, 4);

    prop("place6").shows(4, ballPumped).runs(2, 4, beat).blocks(Block::Room, 2, 3);

    prop("place7").runs(2, 4, beat).blocks(Block::Room, 2, 4).at(4, leadTo("zoom30", {.by = beat}));
    // Each tap undoes one of the drum's four straps, and the fourth lifts its lid.
    prop("box").shows(2, claspUndone).shows(6, drumEmptied).click("zs1", nextFrame()).sets(6, drumEmptied);
}

} // namespace levels
