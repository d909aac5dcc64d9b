// The things on the bandstand that move, and what they show from the flags.
#include "levels/level09/level9.h"

namespace levels {

using namespace engine;

void level9::declareProps() {
    // The kettle drum and the gong: a use plays three poses, and the player steps back to see what came of it.
    for (const char* struck : {"place4", "place5"}) {
        prop(struck)
            .in({"zoom12", "zoom17"})
            .runs(2, 4, pose)
            .blocks(Block::Room, 2, 4)
            .at(4, leadTo("zoom6", {.by = pose}));
    }
    prop("far4").shows(2, drumLoosened);
    prop("place5").shows(5, gongStruck);

    // The barrel organ: a crank and two pipes, and then it plays, round and round, while its monkey shows the signs.
    prop("place6")
        .shows(20, crankFitted)
        .shows(36, firstPipeFitted)
        .shows(48, organPlays)
        .runs(2, 20)
        .blocks(Block::Room, 2, 19)
        .runs(21, 36)
        .blocks(Block::Room, 21, 35)
        .blocks(Block::Room, 37, 47);
    // It plays only while it is stood before; from further off it stands still, and the lawn comes to rest.
    prop("place6").in({"zoom18"}).loops(48, 136);

    // The notice case, close to and from the stage.
    prop("place9").shows(2, glassOff);
    prop("far9").shows(2, posterWhole);
    prop("far9.cu").shows(2, glassOff);

    for (const char* locker : {"locker1", "locker4", "locker5"}) prop(locker).stopsAt({1, 2, 3});
    prop("locker1").shows(2, lyreLockerOpen).shows(3, taken(screwdriver));
    prop("locker4").shows(2, monkeyLockerOpen).shows(3, taken(programme));
    prop("locker5").shows(2, lampLockerOpen).shows(3, taken(tin));

    prop("satchel").shows(2, satchelOpen).shows(3, taken(songCard)).click("zs1", {.sets = satchelOpen}, goTo(2));
    prop("switch").shows(2, lampsOn).click("zs1", {.sets = lampsOn}, goTo(2));
    prop("box").shows(2, bellsRung);

    // The gate: oiled, given its handle, and lifted.
    prop("place10")
        .shows(2, hingeOiled)
        .shows(3, handleFitted)
        .click("zs1", {.on = 3}, playOn())
        .runs(4, 17, gateSwings)
        .blocks(Block::Everything, 4, 17)
        .at(17, [this] { finish({.delay = 300ms}); });

    declareMusicBox();
}

// The music box on the stage: its lid is the four-tile picture, its cradle takes the cylinder, and its crank, once
// the lid is whole and the song card read, turns three times to open its drawer.
void level9::declareMusicBox() {
    prop("place3.nn")
        .shows(2, cylinderLaid)
        .shows(5, drawerOpen)
        .stopsAt({1, 2, 3, 4, 5})
        .click("zs1", {.needs = all(iconShows(songCard, 2), lidWhole)}, nextFrame())
        .sets(5, drawerOpen)
        .at(5, [this] { freefun1(); });
}

void level9::freefun1() {
    if (lidWhole && drawerOpen) spend(songCard);
}

} // namespace levels
