// The fittings that move, and what they show from the flags.
#include "levels/level13/level13.h"

namespace levels {

using namespace engine;

namespace {

constexpr Duration step = 300ms; // every holder moves a frame at this pace

} // namespace

void level13::declareFittings() {
    // The toolbox on the bench: its catch, and the screwdriver inside.
    prop("toolbox").shows(2, toolboxOpen).click("zs1", {.sets = toolboxOpen}, goTo(2));

    // The meter's cover comes off, and its counter can be read.
    prop("place1").shows(3, meterOpened).runs(2, 3, step).blocks(Block::Room, 2, 2).click("zss1", leadTo("zoom40"));

    // The signal lantern warms up, and throws its stencil's six shapes on the wall.
    prop("place2").shows(6, lanternFitted).runs(2, 6, step).blocks(Block::Room, 2, 5);

    // The bench drawer, once unlocked, is pulled out by its handle. Nothing holds it out until it has been emptied.
    prop("place3").shows(2, drawerUnlocked).shows(3, taken(spanner)).click("zs1", goTo(3));

    // The spanner on the hatch's nut is given a turn, and the hatch lifts on the oil can.
    prop("place4")
        .shows(2, spannerOnNut)
        .shows(4, hatchOpen)
        .click("zs1", {.sets = hatchOpen}, goTo(3))
        .runs(3, 4, step);

    // The oiled chest creaks open on five things.
    prop("place5").shows(6, chestOiled).runs(2, 6, step).blocks(Block::Room, 2, 5);

    // The locker, shut, then open on its gear train, which turns out a drawer once its gear is in.
    prop("place6").shows(2, lockerOpen).shows(6, gearFitted).runs(3, 6, step).blocks(Block::Room, 3, 5);

    // The magnet goes down through the grating and comes up with the crank.
    prop("place8").shows(3, magnetLowered).runs(2, 3, step).blocks(Block::Room, 2, 2);

    // The crank winds the shutter up, and pinned behind it is the wiring card.
    prop("place9").shows(7, crankFitted).runs(2, 7, step).blocks(Block::Room, 2, 6);

    // The door's fuse in its holder; its lamp by the door, from across the wagon; and the release button beside it,
    // which lights once the fuse is in.
    prop("place10").shows(2, fuseFitted);
    prop("doorlamp").shows(2, fuseFitted);
    prop("release")
        .shows(3, fuseFitted)
        .shows(2, doorReleased)
        .click("zs1", {.needs = fuseFitted, .sets = doorReleased}, leadTo("zoom39"));

    // The switchboard's switches, as the wiring card has them once the power is on.
    prop("switches").shows(2, powerOn);

    prop("strongbox").shows(2, strongboxOpen);
    prop("fusecase").shows(2, fuseCaseOpen);
    prop("buttonbox").shows(2, buttonBoxOpen);
    // The button box's plate is dead until the power comes on.
    prop("cratepower").shows(2, powerOn);

    // As the power comes on, the sign over the bench flashes up in full and settles on its three bulbs, which burn
    // from the first moment; the wagon stays free to move about meanwhile.
    prop("lig")
        .shows(7, marqueeLit)
        .runs(2, 7, step)
        .click("zss1", leadTo("zoom34"))
        .onAppear([this](const Clip& sign) {
            if (powerOn && !marqueeLit) {
                marqueeLit = true;
                sign.go(2);
            }
        });
    prop("marquee").shows(7, powerOn).click("zss1", leadTo("zoom34"));

    // The wagon's door, released, stands open on the night, long enough to be seen so before the end screen.
    prop("doorglow").shows(2, doorReleased);
    prop("exitdoor").shows(2, doorReleased).blocks(Block::Back, 2, 2).at(2, [this] { finish({.delay = wayOutSeen}); });
}

} // namespace levels
