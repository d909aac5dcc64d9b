// What each item holds and what it is good for, in the order in which the player comes to them.
#include "levels/level13/level13.h"

namespace levels {

using namespace engine;

void level13::declareItems() {
    use(screwdriver, {.target = 1, .view = "zoom3", .sets = meterOpened}, goTo(2));
    use(bulb, {.target = 2, .view = "zoom8", .sets = lanternFitted}, goTo(2));
    use(drawerKey, {.target = 3, .view = "zoom11", .sets = drawerUnlocked}, goTo(2));
    use(spanner, {.target = 4, .view = "zoom17", .sets = spannerOnNut}, goTo(2));
    use(oilCan, {.target = 5, .view = "zoom19", .sets = chestOiled}, goTo(2));
    // Frame 2 is the open locker waiting for its gear; the gear sets the train turning from frame 3.
    use(gear, {.target = 6, .view = "zoom24", .sets = gearFitted}, goTo(3));
    use(boxKey, {.target = 7, .view = "zoom25", .sets = keyInWallBox}, goTo(2));
    use(magnet, {.target = 8, .view = "zoom29", .sets = magnetLowered}, goTo(2));
    use(crank, {.target = 9, .view = "zoom31", .sets = crankFitted}, goTo(2));
    // The fuse lights the door's lamp and its release button at once.
    use(doorFuse, {.target = 10, .view = "zoom38", .sets = fuseFitted},
        inTurn(goTo(2), send("doorlamp", 2), send("release", 3)));

    // The five things in the oiled chest. Each opens in its close-up on what it held, and is spent once emptied.
    for (const auto& [item, holds] :
         {std::pair{toolRoll, batteryBox}, {jar, roundCell}, {cardBox, squareCell}, {pouch, flatCell}}) {
        closeUp(item, {.holds = {holds}});
        const std::string content = "panel" + std::to_string(item.number) + ".objj";
        prop(content).click("zs1", nextFrame()).at(2, iconFollows(item)).at(3, iconFollows(item));
    }
    closeUp(packet, {.holds = {gear}});
    prop("panel5.objj").click("zs1", goTo(2)).at(2, iconFollows(packet));

    // The battery box takes its three cells in the order of the shapes of its beds, whatever view lies under it.
    closeUp(batteryBox);
    const auto bedsFilled = [this](int cells) {
        return [this, cells] { return clip("panel6.objj").frame() == cells + 1; };
    };
    const std::pair<Item, bool*> cells[] = {{roundCell, &firstCell}, {squareCell, &secondCell}, {flatCell, &thirdCell}};
    for (int filled = 0; const auto& [cell, flag] : cells) {
        use(cell, {.target = 11, .needs = bedsFilled(filled), .sets = *flag}, send("panel6.objj", filled + 2));
        prop("panel6.objj").at(filled + 2, iconFollows(batteryBox));
        ++filled;
    }

    closeUp(cigarBox, {.holds = {boxKey}});
    closeUp(wiringCard);
}

} // namespace levels
