// All that the torch sets off: the cannon, the four rockets and the wheel over the gate.
#include "levels/level14/level14.h"

#include "engine/names.h"

#include <array>

namespace levels {

using namespace engine;

void level14::declareCannon() {
    // The flames are held in view for a moment before the next view, so that the light is seen to take.
    const auto lightAndTurnTo = [this](int frame, std::string_view next, Duration hold) {
        return inTurn(
            goTo(frame), [this](const Clip& machine) { block(Block::Everything, machine); },
            leadTo(next, {.by = hold, .droppedWithFrame = true}));
    };
    use(torch, {.target = 1, .view = "zoom3", .sets = hoopLit, .spends = Spend::Nothing},
        lightAndTurnTo(2, "zoom5", 4 * beat));
    use(torch, {.target = 2, .view = "zoom5", .sets = cannonLit, .spends = Spend::Nothing},
        lightAndTurnTo(3, "bg1", 3 * beat));

    prop("place1")
        .shows(2, hoopLit)
        .shows(4, cannonLit)
        .shows(15, cannonFired)
        .shows(19, greatBallOpen)
        .sets(4, cannonFired)
        .runs(4, 15, beat)
        .blocks(Block::Everything, 4, 14)
        .click("zss1", leadTo("zoom8"));
    prop("place1").in({"zoom5"}).blocks(Block::Back, 2, 3);
    prop("place1.snuffer").shows(45, cannonLit).runs(1, 45);

    use(key, {.target = 3, .view = "zoom8", .sets = greatBallOpen}, goTo(2));
    prop("place3").shows(6, greatBallOpen).runs(2, 6, beat).blocks(Block::Room, 2, 5);
}

void level14::declareFirework(const Firework& firework) {
    const auto& [path, view, item, target, loaded, lit, goneOff, torchSpent] = firework;
    use(item, {.target = target, .view = view, .sets = loaded}, goTo(2));
    use(torch, {.target = target + 1, .view = view, .sets = lit, .spends = torchSpent},
        inTurn(
            goTo(3), [this](const Clip& fuse) { block(Block::Room, fuse); },
            leadTo("bg1", {.by = beat, .droppedWithFrame = true})));

    // From anywhere but its own view, the fuse is seen to fizz for as long as it takes.
    const When inItsView = [this, own = firework.view] { return currentView() == own; };
    prop(path)
        .shows(2, loaded)
        .shows(3, lit)
        .shows(4, all(lit, inItsView))
        .shows(10, goneOff)
        .sets(4, goneOff)
        .runs(4, 10, beat)
        .blocks(Block::Room, 4, 9);
}

void level14::declareFireworks() {
    const std::array<Firework, 4> rockets{{
        {"place4", "zoom9", starRocket, 4, used[4], starLit, open[5]},
        {"place5", "zoom9", heartRocket, 6, used[6], heartLit, open[6]},
        {"place6", "zoom9", moonRocket, 8, used[8], moonLit, open[7]},
        {"place7", "zoom9", diamondRocket, 10, used[10], diamondLit, open[8]},
    }};
    // Once the chest is open the sky has nothing more to tell, but a lit rocket still goes off first.
    const auto clearAway = [this](const Clip& launcher) {
        if (chestOpen) launcher.go(11);
    };
    for (int burst = 1; const Firework& rocket : rockets) {
        declareFirework(rocket);
        prop(rocket.prop).at(10, clearAway).click("zss1", leadTo("zoom10")).click("cue", leadTo("zoom9"));
        prop(numbered("vi#", burst++)).hiddenOnce(any(no(rocket.lit), chestOpen));
    }

    declareFirework({"place16", "zoom35", wheel, 16, used[16], wheelLit, open[12], Spend::Item});
    prop("place16").click("zss1", {.needs = grilleUp}, leadTo("zoom39"));

    // Frame 2 is the winch with its chain off, and the grille is seen to rise from there as it is turned.
    const auto raiseGrille = [this](const Clip& winch) {
        winch.go(3);
        winch["spin"].go(2);
        clip("place16.grille").go(2);
    };
    prop("winch").shows(2, wheelLit).shows(3, grilleUp).click("zs1", {.on = 2, .sets = grilleUp}, raiseGrille);
    prop("winch.spin").runs(2, 36);
    prop("place16.grille").shows(36, grilleUp).runs(2, 36);
}

} // namespace levels
