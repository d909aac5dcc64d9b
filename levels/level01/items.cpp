// What the close-ups hold, and the items that work alone. Those that fill slots are in slots.cpp.
#include "levels/level01/level1.h"

#include "puzzles/balloon_chain.h"

namespace levels {

using namespace engine;

void level1::declareItems() {
    closeUp(sleeve, {.panel = 1, .icon = {{2, h1h}}, .holds = {record}});
    prop("panel1_mc.disk").press("", {.sets = h1h}, goTo(2));
    use(record, {.target = "gramph.gramph", .sets = recordOn}, goTo(2));

    closeUp(music, {.panel = 2, .icon = {{2, h4h}}});
    prop("panel2_mc.clue1").press("", {.sets = h4h}, goTo(2));

    use(bulb, {.target = "stand2", .sets = footlightLit}, inTurn(goTo(2), leadTo("pg2", {.by = 300ms})));

    const auto showProgress = [this](const Clip& panel) {
        puzzles::copyBalloons(panel["balloons"], inventory().icon(balloons)["obj11"]);
    };
    closeUp(balloons, {.panel = 3, .holds = {postcard}, .onClose = showProgress});
    const std::vector<std::string> bunch{"ora", "blu", "gre", "yel"};
    prop("panel3_mc.balloons").onAppear(puzzles::balloonChain(bunch));
    // The pump's handle stays down for as long as the balloon that it has blown up.
    for (const std::string& name : bunch) {
        prop("panel3_mc.balloons." + name).onEveryFrame([](const Clip& balloon) {
            balloon.parent()["pump"].go(balloon.frame() == 2 ? 2 : 1);
        });
    }
    prop("panel3_mc.balloons.yel.object13.fall").runs(1, 16);

    closeUp(postcard, {.panel = 4});

    use(key, {.target = "drdr.dr1", .sets = doorUnlocked}, goTo(2));
}

} // namespace levels
