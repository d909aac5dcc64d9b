// The furniture that moves, and what it shows from the flags.
#include "levels/level12/level12.h"

namespace levels {

using namespace engine;

namespace {

constexpr Duration flameStep = 300ms;
constexpr Duration lionStep = 300ms;
constexpr Duration lionTurnsAway = 200ms; // from the ball, while he is hungry
constexpr Duration bearWindsUp = 1000ms;  // the first two frames of his tune
constexpr Duration drumBeat = 300ms;
constexpr Duration chuteStep = 300ms;
constexpr Duration doorStep = 300ms;
constexpr Duration doorSwings = 2000ms; // the door stands open this long before the score
constexpr Duration lastLook = 400ms;

} // namespace

void level12::declareMachines() {
    prop("switch").shows(2, lanternLit).click("zs1", {.sets = lanternLit}, goTo(2));

    // The paper hoop burns out from frame 3; through it, once it is bare, lies the painted wall.
    prop("place1")
        .shows(2, ringOiled)
        .shows(11, ringLit)
        .runs(3, 11, flameStep)
        .blocks(Block::Room, 3, 10)
        .click("zss1", leadTo("zoom6"));

    // The clockwork bear drums on the visit after he is sent off, and his drum springs open on the ball.
    prop("place2").shows(2, firstStick).shows(3, secondStick);
    prop("place2").in({"zoom19"}).click("zs1", {.sets = bearWound}, leadTo("bg1"));
    prop("place2")
        .in({"zoom19"})
        .resumes(4, 11, bearWound, bearPlayed, bearWindsUp)
        .runs(6, 11, drumBeat)
        .blocks(Block::Room, 4, 10)
        .blocks(Block::Everything, 4, 10);
    // From across the wagon he is still wound until he has drummed.
    prop("place2").in({"bg1"}).shows(11, bearPlayed);

    prop("place4")
        .shows(10, lionFed)
        .shows(11, ballRolled)
        .at(2, [](const Clip& lion) { lion.step(lionTurnsAway, [lion] { lion.go(1); }); })
        .runs(3, 10, lionStep)
        .blocks(Block::Room, 3, 9)
        .click("zss1", leadTo("zoom25"));

    // The ball rolls down the chute into the cage; the player follows it back to the lion.
    prop("place5")
        .runs(2, 4, chuteStep)
        .blocks(Block::Room, 2, 4)
        .at(4, leadTo("zoom29", {.by = chuteStep, .droppedWithFrame = true}));

    prop("umbrella").shows(2, parasolOpen).click("zs1", {.sets = parasolOpen}, goTo(2));
    prop("umbrella2").shows(2, parasolOpen);

    // The wagon's door: a crank lifts its bar, a key turns its lock, and its knob opens it on the night.
    prop("place9")
        .shows(4, crankFitted)
        .shows(7, doorUnlocked)
        .runs(2, 4, doorStep)
        .blocks(Block::Room, 2, 3)
        .runs(5, 7, doorStep)
        .blocks(Block::Room, 5, 6)
        .runs(8, 10, doorStep)
        .runs(10, 11, doorSwings)
        .blocks(Block::Room, 8, 11)
        .blocks(Block::Back, 8, 11)
        .at(11, [this] { finish({.delay = lastLook}); });
}

} // namespace levels
