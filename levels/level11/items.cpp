// What each item holds and what it is good for, in the order in which the player comes to them.
#include "levels/level11/level11.h"

namespace levels {

using namespace engine;

void level11::declareItems() {
    use(hammer, {.target = 1, .view = "zoom3", .sets = crateOpened}, goTo(2));
    // A tap unrolls the poster, and the icon shows it unrolled.
    closeUp(poster);
    prop("panel1.objj").click("zs1", {.on = 1}, goTo(2)).at(2, iconFollows(poster));

    use(hookPole, {.target = 2, .view = "zoom8", .sets = trapezeDown}, goTo(2));
    closeUp(card);

    use(seed, {.target = 3, .view = "zoom11", .sets = seedPoured}, goTo(2));
    use(ribbonKey, {.target = 4, .view = "zoom18", .sets = chestUnlocked}, goTo(2));
    use(meat, {.target = 5, .view = "zoom21", .sets = lionFed}, goTo(2));
    closeUp(slate);

    // Frame 3 turns the case to its dials, and frame 2 is the case open.
    closeUp(leatherCase, {.panel = 4, .holds = {pump}});
    prop("panel4.objj").click("zs1", {.on = 1}, goTo(3)).at(2, iconFollows(leatherCase));

    use(pump, {.target = 6, .view = "zoom25", .sets = ballPumped}, goTo(2));
    use(spanner, {.target = 7, .sets = claspUndone}, goTo(2));
    use(gateWheel, {.target = 8, .view = "zoom19", .sets = wheelFitted, .ad = true},
        [](const Clip& chest) { chest["key"].go(2); });
}

} // namespace levels
