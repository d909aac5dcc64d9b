// The way past the ticket booth, for the tests and the tools.
#include "levels/level15/level15.h"
#include "tools/walk/guide.h"

namespace walk {
namespace {

using booth = levels::level15;

// Must hold the same digits as sealLock's solution in level15.cpp, or the dome stays shut here.
const Code domeLock{"dome.spv1.s", {4, 3, 2}};

// The hit names number bg1's hotspots, whose list starts at zoom2: hit3 leads to zoom4 for the
// peanuts, hit4 to zoom5 for the crank and later the coin, hit6 to zoom7 for the ticket.
void walkthrough(Player& player) {
    player.pressEach({"hit2", "thing1", "back_btn", "hit3"});
    player.use(booth::peanuts, "hitstobj1");
    player.pressEach({"thing3", "back_btn", "hit4"});
    player.use(booth::crank, "hitstobj2");

    player.pressEach({"back_btn", "hit1", "thing2", "back_btn"});
    player.pick(booth::programme);
    player.pressEach({"zs1", "close1", "hit5"});
    player.turnDials(domeLock);
    player.pressEach({"thing4", "back_btn", "hit4"});

    player.use(booth::coin, "hitstobj3");
    player.pressEach({"thing5", "back_btn", "hit6"});
    player.awaitBar({booth::ticket});
    player.use(booth::ticket, "hitstobj4");
}

} // namespace

Guide guideToLevel15() {
    return {.level = 15, .walkthrough = walkthrough, .solvers = {dialsTo(domeLock)}};
}

} // namespace walk
