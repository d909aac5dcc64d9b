// What each item holds and what it is good for, in the order in which the player comes to them.
#include "levels/level06/level6.h"

namespace levels {

using namespace engine;

void level6::declareItems() {
    use(biscuit, {.target = 1, .view = "zoom5", .sets = parrotFed}, playOn());

    // The knife prises the peanut tin's lid: the winding key.
    closeUp(peanutTin, {.holds = {windingKey}});
    use(knife, {.target = 10, .sets = used[10], .hidesTarget = true}, send("panel1.objj", 2));
    prop("panel1.objj").at(2, iconFollows(peanutTin));
    use(windingKey, {.target = 2, .view = "bg1", .sets = lamplighterWound}, playOn());

    use(screwdriver, {.target = 3, .view = "zoom10", .sets = lidUnscrewed}, goTo(2));

    // The track box's lid swings up on its dials (frame 3); once they are set, it opens on the cutters (frame 2).
    closeUp(trackBox, {.holds = {cutters}});
    prop("panel2.objj").click("zs1", {.on = 1}, goTo(3)).at(2, iconFollows(trackBox));
    use(cutters, {.target = 4, .view = "zoom17", .sets = wireCut}, playOn());

    // Each turn of the egg lifts off a shell; the smallest holds the tiny key.
    closeUp(egg, {.holds = {tinyKey}});
    prop("panel3.objj").click("zs1", nextFrame()).at(2, iconFollows(egg)).at(4, iconFollows(egg));
    use(tinyKey, {.target = 7, .view = "zoom29", .sets = firstWellUnlocked}, goTo(2));

    // Their lids hold a code; the locks that take it free them.
    closeUp(watch);
    prop("panel4.objj").click("zs1", nextFrame()).at(2, iconFollows(watch));
    closeUp(handbill);
    prop("panel6.objj").click("zs1", nextFrame()).at(2, iconFollows(handbill));

    // The barrel organ takes the crank, and five turns of it slide out its drawer with the coconut.
    closeUp(barrelOrgan, {.holds = {coconut}});
    use(crank, {.target = 11, .sets = used[11], .hidesTarget = true}, send("panel5.objj", 2));
    prop("panel5.objj").click("zs1", nextFrame()).onEveryFrame(iconFollows(barrelOrgan));

    closeUp(coconut, {.holds = {coconutHalf}});
    use(hammer, {.target = 12, .sets = used[12], .hidesTarget = true}, send("panel7.objj", 2));
    prop("panel7.objj").at(2, iconFollows(coconut));

    closeUp(moneyBox, {.holds = {gateKey}});
    use(token, {.target = 13, .sets = used[13], .hidesTarget = true}, send("panel8.objj", 2));
    prop("panel8.objj").at(2, iconFollows(moneyBox));

    use(rat, {.target = 5, .view = "zoom22", .sets = elephantStartled, .spends = Spend::Nothing}, ratLetLoose());
    use(rat, {.target = 6, .view = "zoom24", .sets = ostrichStartled, .spends = Spend::Nothing}, ratLetLoose());
    use(coconutHalf, {.target = 8, .view = "zoom36", .sets = monkeyFed}, playOn());
    use(leverBar, {.target = 14, .view = "zoom2", .sets = winchFitted}, playOn());
    use(starKnob, {.target = 15, .view = "zoom2", .sets = knobFitted}, playOn());
    use(gateKey, {.target = 9, .view = "bg1", .sets = gateUnlocked, .ad = true}, goTo(2));
}

Effect level6::ratLetLoose() {
    return [this](const Clip& beast) {
        beast.play(2);
        if (elephantStartled && ostrichStartled) spend(rat);
    };
}

} // namespace levels
