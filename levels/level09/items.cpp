// What each item holds and what it is good for, in the order in which the player comes to them.
#include "levels/level09/level9.h"

namespace levels {

using namespace engine;

namespace {

// A pipe case's key turns, and a moment later its four buckles can be undone.
constexpr Duration keyTurns = 300ms;
constexpr int caseUnlocked = 3;
constexpr int caseOpen = 7;

} // namespace

// The one small key opens both cases. It waits, hidden in its slot, while a case is undone, and goes with the second.
void level9::declarePipeCase(Item item, int target, bool& unlocked, bool& otherUnlocked, Item heldPipe) {
    const std::string content = "panel" + std::to_string(item.number) + ".objj";
    closeUp(item, {.holds = {heldPipe}});
    use(caseKey, {.target = target, .needs = otherUnlocked, .sets = unlocked, .hidesTarget = true}, send(content, 2));
    use(caseKey, {.target = target, .sets = unlocked, .spends = Spend::Icon, .hidesTarget = true}, send(content, 2));
    prop(content)
        .runs(2, caseUnlocked, keyTurns)
        .at(caseUnlocked, iconFollows(item))
        .click("zs1", nextFrame())
        .at(caseOpen, iconFollows(item))
        .at(caseOpen,
            [this, &unlocked, &otherUnlocked] { inventory().showIcon(caseKey, !(unlocked && otherUnlocked)); });
}

void level9::declareItems() {
    use(drumKey, {.target = 4, .view = "zoom12", .sets = drumLoosened}, goTo(2));
    use(mallet, {.target = 5, .view = "zoom17", .sets = gongStruck}, goTo(2));

    declarePipeCase(leatherCase, 1, leatherCaseUnlocked, paintedCaseUnlocked, pipe);
    declarePipeCase(paintedCase, 2, paintedCaseUnlocked, leatherCaseUnlocked, otherPipe);

    // The barrel organ: its crank, then its two pipes, either in either socket, in every view that draws it large.
    use(crank, {.target = 6, .sets = crankFitted}, playOn());
    for (const Item each : {pipe, otherPipe}) {
        use(each, {.target = 7, .sets = firstPipeFitted}, playOn());
        use(each, {.target = 8, .sets = organPlays}, playOn());
    }

    closeUp(programme);
    prop("panel6.objj").click("zs1", goTo(2)).onEveryFrame(iconFollows(programme));

    use(screwdriver, {.target = 9, .view = "zoom42", .sets = glassOff}, goTo(2));

    use(oilCan, {.target = 10, .view = "zoom44", .sets = hingeOiled}, goTo(2));
    use(latchHandle, {.target = 11, .view = "zoom44", .sets = handleFitted}, goTo(3));

    // Beside the road.
    closeUp(tin, {.holds = {cylinder}});
    prop("panel1.objj").click("zs1", goTo(2)).onEveryFrame(iconFollows(tin));
    use(cylinder, {.target = 3, .view = "zoom6", .sets = cylinderLaid, .hidesTarget = true},
        [](const Clip& musicBox) { musicBox["nn"].go(2); });

    closeUp(songCard);
    prop("panel2.objj").click("zs1", goTo(2)).onEveryFrame(iconFollows(songCard));

    closeUp(bellChart);
    prop("panel3.objj").click("zs1", goTo(2)).onEveryFrame(iconFollows(bellChart));
}

} // namespace levels
