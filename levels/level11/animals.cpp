// The dove that brings the key from its cote, and the lion that lies on the slate.
#include "levels/level11/level11.h"

namespace levels {

using namespace engine;

namespace {

// The dovecote: seed poured in its dish up close,
constexpr int seedFirst = 2, seedLast = 24;
// then, back in the ring, its door opening on the dove. On its last frame it stands open.
constexpr int doorFirst = 25, doveCalled = 40, cotePoured = 41;
// The dove's flight to the high perch, where it sits with the key on its last frame. It glides slowly enough to be
// followed across the tent.
constexpr int flightFirst = 2, doveSits = 14;
constexpr Duration flightPace = 80ms;

} // namespace

void level11::declareAnimals() {
    // The dovecote (`place3`), up close and in the ring.
    prop("place3")
        .in({"zoom11"})
        .shows(cotePoured, seedPoured)
        .runs(seedFirst, seedLast)
        .blocks(Block::Room, seedFirst, seedLast)
        .at(seedLast, leadTo("bg1"));
    prop("place3")
        .in({"bg1"})
        .resumes(doorFirst, cotePoured, seedPoured, doveFlown)
        .at(doveCalled, send("dove", flightFirst));
    prop("dove")
        .shows(doveSits, doveFlown)
        .runs(flightFirst, doveSits, flightPace)
        .blocks(Block::Room, flightFirst + 1, doveSits - 1);

    // The cage wagon's blind (`place5`) rolls up on the lion. Fed, it gets up off the slate.
    prop("place5").shows(2, blindUp).click("zs1", {.on = 1, .sets = blindUp}, goTo(2));
    prop("place5.lion").shows(5, lionFed).runs(2, 5, beat).blocks(Block::Room, 2, 4);
}

} // namespace levels
