// What the close-ups hold: the jack-in-the-box, the parasol and the three clue cards.
#include "levels/level10/level10.h"

namespace levels {

using namespace engine;

void level10::declareItems() {
    // The jack-in-the-box takes the ball in its round socket, then the key in its keyhole, and then lets the jack out.
    closeUp(jackBox, {.panel = 1, .icon = {{2, ballIn}, {3, keyIn}}, .holds = {jackCard}});
    prop("panel1_mc").shows(2, ballIn).shows(3, keyIn);
    use(jugglingBall, {.target = "panel1_mc.b1", .sets = ballIn, .missKeepsGlows = true}, goTo(2));
    use(windingKey, {.target = "panel1_mc.b2", .needs = ballIn, .sets = keyIn, .missKeepsGlows = true}, goTo(3));

    closeUp(parasol, {.panel = 2, .icon = {{2, parasolOpen}}, .holds = {ticket}});
    prop("panel2_mc.ump").shows(2, parasolOpen).press("", {.on = 1, .sets = parasolOpen}, goTo(2));

    closeUp(jackCard, {.panel = 3});
    closeUp(ticket, {.panel = 4});
    closeUp(flagCard, {.panel = 5});
}

} // namespace levels
