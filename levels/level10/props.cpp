// The machines of the parade, each set off by the one before it. Every one of them is drawn once in the wagon, so
// that the far view of a page shows it as it stands; only its own view takes presses.
#include "levels/level10/level10.h"

namespace levels {

using namespace engine;

void level10::declareMachines() {
    // The brazier: the matches light it, and the rope lowers the torch into it. The torch must be taken before the
    // player may leave.
    prop("fire").shows(3, fireLit).shows(4, torchLowered);
    use(matches, {.target = "fire.fire1", .view = "s21", .sets = fireLit}, inTurn(goTo(3), [this] { hideBack(); }));
    prop("fire").in({"s21"}).press("rope", {.on = 3, .sets = torchLowered}, goTo(4));
    view("s21", {.parent = "pg1"}).onEnter([this] {
        if (fireLit && !taken(torch)) hideBack();
    });
    onPickUp(torch, [this] { showBack(); });

    // The cannon: the ball goes down its muzzle and the torch to its fuse. The shot is the wagon's, wherever the
    // player has gone meanwhile: it knocks the juggling ball out of the net on the tail.
    prop("cannon").shows(3, cannonLoaded).shows(5, fuseLit).runs(2, 3, 300ms).runs(4, 5, 300ms);
    prop("cannon.clrbl").hiddenOnce(cannonFired);
    use(cannonball, {.target = "cannon.cannon1", .view = "s4", .sets = cannonLoaded}, goTo(2));
    use(torch, {.target = "cannon.cann", .view = "s4", .needs = cannonLoaded, .sets = fuseLit}, inTurn(goTo(4), [this] {
            after(600ms, [this] {
                cannonFired = true;
                go("pg2");
            });
        }));
    prop("holder").shows(3, cannonFired);

    // The unicycle under its cover, with the jack-in-the-box in its saddlebag.
    prop("cy").shows(2, coverOff).shows(3, jackOut);
    prop("cy").in({"s1"}).press("", {.on = 1, .sets = coverOff}, goTo(2));
    prop("cy").press("cycle", {.on = 2, .sets = jackOut}, goTo(3));

    // The wooden elephant eats the peanuts and lifts the winding key with its trunk.
    prop("element").shows(3, elephantFed).runs(2, 3, 300ms);
    use(peanuts, {.target = "element.ele_mc", .view = "s11", .sets = elephantFed}, goTo(2));

    // The strongbox, open once both its boards are right.
    prop("drum").shows(2, boxOpen);

    // The bass drum: beaten, it lets its four flags up one by one, and the last lets the card down.
    prop("flagdrum").shows(3, drumBeaten);
    use(drumstick, {.target = "flagdrum.drum1", .view = "s7", .sets = drumBeaten}, goTo(3));
    for (int flag = 1; flag <= 4; ++flag) {
        bool& raised = ph.at(static_cast<std::size_t>(17 + flag));
        prop("flagdrum").shows(3 + flag, raised);
        prop("flagdrum")
            .in({"s7"})
            .press("flg" + std::to_string(flag), {.on = 2 + flag, .sets = raised}, goTo(3 + flag));
    }
}

} // namespace levels
