// What each item holds and what it is good for, in the order in which the player comes to them.
#include "levels/level07/level7.h"

namespace levels {

using namespace engine;

// Ties items to their close views, to the panels worked there and to the targets they are used on.
// A use raises used[n] for target n, and the furniture is shown from those flags. Some items come
// out of others, which fixes the order of play: the bottle holds the silk, the silk holds the
// coin, and the coin opens the owl for the bulb.
void level7::declareItems() {
    counter(cogs, {.parts = {"thnn1", "thnn2", "thnn3", "thnn4"}, .completes = ggvarr});
    closeUp(tree, {.holds = {wand}});
    prop("panel1.objj").click("zs1", nextFrame()).onEveryFrame(iconFollows(tree));
    use(cogs, {.target = 1, .needs = ggvarr, .sets = used[1]}, nextFrame());

    use(wand, {.target = 4, .view = "zoom10", .sets = wandLaid}, goTo(2));
    counter(poster, {.parts = {"thn1", "thn2", "thn3", "thn4"}, .completes = gvarr});
    closeUp(poster, {.needs = gvarr});

    use(key, {.target = 5, .view = "zoom29", .sets = padlockOff, .hidesTarget = true}, send("cu1", 2));
    use(scissors, {.target = 6, .view = "zoom35", .sets = cordCut, .hidesTarget = true},
        [](const Clip& picture) { picture["ca"].play(2); });

    closeUp(fan);
    // The icon has to follow the fan, since the dials of the box wait for it to show frame 2.
    prop("panel3.objj").click("zs1", goTo(2)).onEveryFrame(iconFollows(fan));

    // Frame 3 bares the dials, and frame 2 is the box open.
    closeUp(box, {.holds = {orrery}});
    // The icon changes on frame 2 alone, so turning to the dials on frame 3 leaves it as it was.
    prop("panel4.objj").click("zs1", goTo(3)).at(2, iconFollows(box));
    closeUp(orrery);

    closeUp(bottle, {.holds = {silk}});
    use(corkscrew, {.target = 2, .sets = used[2], .hidesTarget = true}, [this] { clip("panel6.objj").next(); });
    prop("panel6.objj").click("zs1", {.on = 2}, goTo(3)).onEveryFrame(iconFollows(bottle));

    closeUp(silk, {.holds = {coin}});
    prop("panel7.objj").click("zs1", goTo(2)).onEveryFrame(iconFollows(silk));

    closeUp(owl, {.holds = {bulb}});
    use(coin, {.target = 3, .sets = used[3], .hidesTarget = true}, [this] { clip("panel8.objj").next(); });
    prop("panel8.objj").onEveryFrame(iconFollows(owl));

    use(bulb, {.target = 7, .view = "zoom46", .sets = bulbFitted}, goTo(2));
}

} // namespace levels
