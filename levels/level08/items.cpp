// What each item holds and what it is good for, in the order in which the player comes to them.
#include "levels/level08/level8.h"

namespace levels {

using namespace engine;

void level8::declareItems() {
    // The kaleidoscope lets fall one tile for every three clicks of its crank, and is spent once the last has gone.
    closeUp(kaleidoscope, {.spentOnce = taken(tile(cells))});
    prop("panel1.objj").click("zs1", nextFrame()).onEveryFrame(iconFollows(kaleidoscope));
    for (int cell = 1; cell <= cells; ++cell) {
        onPickUp(tile(cell), [this] { clip("panel1.objj").next(); });
    }

    // The box of matches: one strike, and its match burns on. Struck, a press takes it up to carry the flame.
    closeUp(matches, {.needs = no(iconShows(matches, 2))});
    prop("panel2.objj").click("zs1", goTo(2)).onEveryFrame(iconFollows(matches));

    // The lantern is lit with the burning match as it goes into the lighthouse lamp, in sight, and the box of matches
    // is done.
    use(lantern,
        {.target = 13, .view = "zoom37", .needs = iconShows(matches, 2), .sets = lanternLit, .spends = Spend::Nothing},
        [this](const Clip& lamp) {
            spend(matches);
            spend(lantern);
            lamp.go(2);
            lamp["strike"].play(2);
        });

    use(token, {.target = 12, .view = "zoom36", .sets = tokenPaid}, goTo(2));

    use(mirrorBall, {.target = 14, .view = "zoom38", .sets = ballLoaded}, goTo(2));
    use(powder, {.target = 15, .view = "zoom38", .sets = powderPoured}, goTo(3));
    use(taper, {.target = 16, .view = "zoom38", .sets = taperSet}, playOn());

    // The scissors cut twice, the dancer's ribbon and the cord in the pier glass, in either order.
    use(scissors, {.target = 18, .view = "zoom39", .sets = cordCut, .spends = Spend::Nothing},
        [this](const Clip& glass) {
            glass.play(4);
            if (ribbonCut) spend(scissors);
        });

    use(doorKey, {.target = 19, .view = "zoom40", .sets = doorUnlocked}, playOn());
}

} // namespace levels
