// What each item holds and what it is good for, in the order in which the player comes to them.
#include "levels/level12/level12.h"

namespace levels {

using namespace engine;

namespace {

constexpr Duration safeTips = 300ms; // a frame of the matches sliding out of their tin

} // namespace

void level12::declareItems() {
    // The match safe: its catch, its lid, a tip, and the matches slide out by themselves.
    closeUp(matchSafe, {.holds = {matches}});
    prop("panel3.objj").click("zs1", nextFrame()).runs(5, 7, safeTips);
    for (const int frame : {2, 3, 7}) prop("panel3.objj").at(frame, iconFollows(matchSafe));

    use(fuelCan, {.target = 1, .view = "zoom9", .sets = ringOiled}, goTo(2));
    use(matches, {.target = 12, .view = "zoom9", .sets = ringLit}, goTo(3));

    // The act bill unrolls a scene at a time.
    closeUp(actBill);
    prop("panel4.objj").click("zs1", nextFrame());
    for (const int frame : {3, 4, 5, 6}) prop("panel4.objj").at(frame, iconFollows(actBill));

    closeUp(bag, {.panel = 5, .holds = {drumstick, otherDrumstick}});
    onPickUp(drumstick, [this] { clip("storagedevice.stobj17.thing5").hide(); });
    onPickUp(otherDrumstick, [this] { clip("storagedevice.stobj17.thing6").hide(); });
    for (const Item stick : {drumstick, otherDrumstick}) {
        use(stick, {.target = 2, .view = "zoom19", .sets = firstStick}, goTo(2));
        use(stick, {.target = 3, .view = "zoom19", .sets = secondStick}, goTo(3));
    }

    use(meat, {.target = 4, .view = "zoom29", .sets = lionFed}, goTo(3));
    // A hungry lion will not play: he turns his head from the ball, and it stays in hand.
    use(ball, {.target = 4, .view = "zoom29", .spends = Spend::Nothing}, goTo(2));
    use(ball, {.target = 5, .view = "zoom25", .sets = ballRolled}, goTo(2));

    closeUp(wallet, {.holds = {photo}});
    prop("panel1.objj").click("zs1", goTo(2)).at(2, iconFollows(wallet));
    closeUp(photo);

    use(crank, {.target = 9, .view = "zoom36", .sets = crankFitted}, goTo(2));
    use(doorKey, {.target = 10, .view = "zoom36", .sets = doorUnlocked}, goTo(5));
    use(knob, {.target = 11, .view = "zoom36", .sets = used[11]}, goTo(8));
}

} // namespace levels
