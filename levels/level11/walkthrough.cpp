// The way through the practice ring, for the tests and the tools.
#include "levels/level11/level11.h"
#include "tools/walk/guide.h"

#include <string>
#include <vector>

namespace walk {
namespace {

using ring = levels::level11;

// These repeat the solutions in declarePuzzles() and must change with them.
const Code boardOrder{"solln.s", {1, 2, 3, 4, 5, 6, 7, 8, 9}};
const Code cabinetOrder{"solln2.s", {6, 5, 4, 2, 3, 1}};
const Code caseLock{"panel4.objj.solln3.s", {2, 3, 4, 5}};

constexpr int hoops = 11;

// Presses the tiger and leads it through the hoops in turn to its pedestal.
void leadTiger(Player& player) {
    // The drag has to start on a tiger that already takes touches, so this waits for the clip to
    // listen.
    player.await("the tiger to listen", [&] { return player.clip("solln4.tiger").listens(); });
    std::vector<stage::Point> way;
    // The bound runs one past the hoops: r1 to r11 are the hoops and r12 is the pedestal, which
    // makes 12 points.
    for (int hoop = 1; hoop <= hoops + 1; ++hoop) {
        way.push_back(player.clip("solln4.r" + std::to_string(hoop)).box().centre());
    }
    player.dragThrough("solln4.tiger", way);
}

void findPoster(Player& player) {
    // The number after "thing" is the item's own number in level11, so thing7 is the hammer.
    player.pressEach({"hit1", "tarp.zs1", "thing7", "back_btn", "hit2"});
    player.use(ring::hammer, "hitstobj1");
    player.pressEach({"thing1", "back_btn"});
    player.pick(ring::poster);
    // The tap brings the poster's icon to frame 2, which the tiger board needs before it can be
    // solved.
    player.pressEach({"panel1.objj.zs1", "close1"});
}

void solveBoards(Player& player) {
    player.pressEach({"hit3", "zss1"});
    player.swapTiles(boardOrder);
    player.awaitView("zoom6");
    player.pressEach({"thing6", "back_btn", "hit4"});
    player.use(ring::hookPole, "hitstobj2");
    // The cabinet needs the card taken, so thing3 comes before its flaps.
    player.pressEach({"thing3", "back_btn", "hit5", "zss1"});
    player.swapTiles(cabinetOrder);
    player.awaitView("zoom10");
    player.pressEach({"thing8", "back_btn", "hit10", "zss1"});
    leadTiger(player);
    player.awaitView("zoom24");
    player.pressEach({"thing11", "back_btn"});
}

void feedTheAnimals(Player& player) {
    player.press("hit6");
    player.use(ring::seed, "hitstobj3");
    // The seed runs to frame 24 and then leads to the ring by itself; there the dove flies to the
    // perch with the key that thing5 picks up.
    player.awaitView("bg1");
    player.pressEach({"hit7", "thing5", "back_btn", "hit8", "zss1"});
    player.use(ring::ribbonKey, "hitstobj4");
    player.awaitView("zoom19");
    // The blind must be rolled up before the meat is used on the lion, who lies on the slate
    // (thing2).
    player.pressEach({"thing12", "back_btn", "hit9", "place5.zs1"});
    player.use(ring::meat, "hitstobj5");
    player.pressEach({"thing2", "back_btn"});
}

void openTheGate(Player& player) {
    player.pick(ring::leatherCase);
    // The tap turns the case to its dials, which need the slate taken in feedTheAnimals(). Solving
    // them opens the case on the pump.
    player.press("panel4.objj.zs1");
    player.turnDials(caseLock);
    player.pressEach({"thing4", "close4", "hit11"});
    player.use(ring::pump, "hitstobj6");
    player.pressEach({"thing9", "back_btn", "hit12", "zss1"});
    player.use(ring::spanner, "hitstobj7");
    player.awaitView("zoom30");
    // The undone clasp shows the drum on frame 2, so four taps take it through 3, 4 and 5 to 6,
    // where drumEmptied is set.
    player.press("box.zs1", 4);
    player.pressEach({"thing10", "back_btn", "hit8"});
    player.use(ring::gateWheel, "hitstobj8");
}

void walkthrough(Player& player) {
    // Each part begins and ends in bg1, and later parts use what earlier ones collect, so the
    // order is fixed.
    for (const auto part : {findPoster, solveBoards, feedTheAnimals, openTheGate}) part(player);
}

} // namespace

Guide guideToLevel11() {
    return {.level = 11,
            .walkthrough = walkthrough,
            .solvers = {tilesTo(boardOrder), tilesTo(cabinetOrder), dialsTo(caseLock), {"solln4.tiger", leadTiger}}};
}

} // namespace walk
