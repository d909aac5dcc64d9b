#include "levels/level15/level15.h"

#include "puzzles/dial_lock.h"

namespace levels {

using namespace engine;
using namespace puzzles;

namespace {

constexpr Duration pace = 100ms;
constexpr Duration finaleTime = 5s;

} // namespace

void level15::declareViews() {
    wall("bg1").hotspots(1, {"zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7"});
    views({"zoom2", "zoom3", "zoom5"}, {.parent = "bg1"});

    // These stand so close that each is seen from the next.
    view("zoom4", {.parent = "bg1"}).hotspot(5, "zoom6");
    view("zoom7", {.parent = "bg1"}).hotspot(5, "zoom6");
    view("zoom6", {.parent = "bg1"}).hotspot(3, "zoom4").hotspot(6, "zoom7");
}

// Peanuts for the monkey, and his crank for the winch.
void level15::declareShutter() {
    use(peanuts, {.target = 1, .view = "zoom4", .sets = monkeyFed, .hidesTarget = true}, goTo(2));
    prop("monkey").shows(12, monkeyFed).runs(2, 12, pace);

    use(crank, {.target = 2, .view = "zoom5", .sets = shutterUp, .hidesTarget = true}, goTo(2));
    prop("winch").shows(18, shutterUp).runs(2, 18, pace).at(2, send("shutter", 2));
    prop("shutter").shows(18, shutterUp).runs(2, 18, pace);
}

// The programme, and the seal's cabinet.
void level15::declareCoin() {
    closeUp(programme);
    prop("panel2.objj").click("zs1", goTo(2)).onEveryFrame(iconFollows(programme));

    const DialLock sealLock{
        .solution = {4, 3, 2},
        .success = {.opens = domeOpen, .spends = {programme}, .leadsTo = "zoom6", .then = send("dome", 2)}};
    prop("dome.spv1").onAppear(dialLock(*this, sealLock));
    prop("dome").shows(9, domeOpen).runs(2, 9, pace);
}

// The coin buys the ticket, and the ticket opens the gates.
void level15::declareWayIn() {
    use(coin, {.target = 3, .view = "zoom5", .sets = bearPaid, .hidesTarget = true}, send("clerk", 2));
    prop("clerk").shows(10, bearPaid).runs(2, 10, pace);

    use(ticket, {.target = 4, .view = "zoom7", .sets = ticketShown}, [this](const Clip& gate) {
        hideBack();
        block(Block::Everything, root());
        gate.go(2);
    });
    // The bolts draw back close to; then the gates open on the whole scene.
    prop("gate").in({"zoom7"}).runs(2, 11, pace).at(11, leadTo("bg1"));
    prop("gate").in({"bg1"}).shows(12, ticketShown).runs(12, 30, pace);
    prop("fair").shows(2, ticketShown).runs(2, 52, pace).at(2, [this] { finish({.delay = finaleTime}); });
}

} // namespace levels
