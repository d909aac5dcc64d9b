// The ten items that are looked at closely on Madame's table, and how each gives up what it holds.
#include "levels/level05/level5.h"

#include "puzzles/tilt_step.h"

namespace levels {

using namespace engine;

void level5::declareCloseUps() {
    // The clamshell springs open on the emerald.
    closeUp(clamshell, {.icon = {{5, open[10]}}, .holds = {emerald}});
    prop("panel1_mc.objj").click("zs6", {.on = 1, .sets = open[10]}, goTo(2)).runs(2, 5, 200ms);

    closeUp(purse, {.icon = {{2, open[11]}}, .holds = {token}});
    prop("panel2_mc.objj").click("zs7", {.on = 1, .sets = open[11]}, goTo(2));

    closeUp(ringPouch, {.holds = {sapphire}});
    closeUp(scarf, {.holds = {latchLever}});

    // The egg is unscrewed, then its top lifted.
    closeUp(egg, {.icon = {{2, open[12]}, {3, open[13]}}, .holds = {windingKey}});
    prop("panel4_mc.objj")
        .click("zs8", {.on = 1, .sets = open[12]}, goTo(2))
        .click("zs9", {.on = 2, .sets = open[13]}, goTo(3));

    closeUp(velvetBag, {.icon = {{3, open[14]}}, .holds = {brassStar}});
    prop("panel5_mc.objj").click("zs10", {.on = 1, .sets = open[14]}, goTo(2)).runs(2, 3, beat);

    // The parrot's card always lies face up when it is looked at again.
    closeUp(parrotCard, {.onClose = send("panel7_mc.obj7", 1)});

    closeUp(locket, {.icon = {{2, locketOpen}}});
    prop("panel8_mc.objj").click("zs11", {.on = 1, .sets = locketOpen}, goTo(2));

    // The palmistry hand: its wrist is unstoppered, and the egg inside rolls out when it is tipped, or tapped out.
    closeUp(palmHand, {.icon = {{2, open[16]}, {6, handTipped}},
                       .holds = {egg},
                       .onTilt = puzzles::tiltStep(
                           *this, {.clip = "panel9_mc.hand", .first = 2, .last = 5, .until = handTipped})});
    prop("panel9_mc.hand")
        .click("zs12", {.on = 1, .sets = open[16]}, goTo(2))
        .click("zs13", {.sets = handTipped}, goTo(6))
        .sets(6, handTipped);

    // The trick box: three panels slid in turn.
    closeUp(trickBox, {.panel = 10, .icon = {{2, open[7]}, {3, open[8]}, {4, open[9]}}, .holds = {sugar}});
    prop("panel10_mc.objj")
        .click("zs3", {.on = 1, .sets = open[7]}, goTo(2))
        .click("zs4", {.on = 2, .sets = open[8]}, goTo(3))
        .click("zs5", {.on = 3, .sets = open[9]}, goTo(4));
}

} // namespace levels
