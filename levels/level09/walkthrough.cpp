// The way round the bandstand, for the tests and the tools.
#include "levels/level09/level9.h"
#include "tools/walk/guide.h"

namespace walk {
namespace {

using bandstand = levels::level9;

// From the lyre locker's dials round to the four music stands at the back, and back to the dials: a dial's frame is
// one less than the frame of its music stand's number.
void openLyreLocker(Player& player) {
    // Starts at the dials, two views below the front, so two steps back come before the crossing.
    player.pressEach({"back_btn", "back_btn", "bt1"});
    std::vector<int> dials;
    // These hotspots open zoom24, zoom28, zoom37 and zoom40, the order in which the code's numbers
    // are dealt to the stands.
    for (const std::string_view stand : {"hit8", "hit10", "hit13", "hit16"}) {
        player.press(stand);
        player.await("the sheet's number", [&] { return player.canPress("back_btn"); });
        // Read before stepping back, which returns the sheet to frame 1. A number at frame 7 shows
        // 5, as does a dial at frame 6.
        dials.push_back(player.clip("sr.tt.s").frame() - 1);
        player.press("back_btn");
    }
    player.pressEach({"bt2", "hit2", "zss1"});
    player.turnDials({"locker1.solv1.s", dials});
}

// Frames, not digits: 3, 4, 2, 1 reads as 2, 3, 1, 0. These lists repeat the solutions in
// puzzles.cpp and must change with them.
const Code monkeyLock{"locker4.solv4.s", {3, 4, 2, 1}};
const Code lampLock{"locker5.solv5.s", {4, 6, 3, 10}};
const Code lid{"place3.gap.s", {3, 2, 1, 4}};
const Code poster{"place9.solv6.s", {1, 2, 3, 4, 5, 6, 7, 8, 9}};

// Two presses of the last bell put out whatever the bells were part way through.
void ringBells(Player& player) {
    player.pressEach({"solv3.s4", "solv3.s4", "solv3.s1", "solv3.s2", "solv3.s3", "solv3.s4"});
}

void openCase(Player& player, engine::Item item, std::string_view target, std::string_view pipe) {
    const std::string content = "panel" + std::to_string(item.number) + ".objj";
    player.pick(item);
    player.use(bandstand::caseKey, target);
    // The unlocked case rests at frame 3 and each press moves it on by one, so four reach frame 7,
    // where it is open.
    player.press(content + ".zs1", 4);
    player.pressEach({pipe, "close1"});
}

void drumAndGong(Player& player) {
    player.pressEach({"hit1", "thing13", "back_btn", "hit3", "zss1"});
    player.use(bandstand::drumKey, "hitstobj4");
    // The drum leads back to zoom6 by itself after its last pose.
    player.awaitView("zoom6");
    player.pressEach({"thing12", "thing14", "zss2"});
    player.use(bandstand::mallet, "hitstobj5");
    player.awaitView("zoom6");
    player.pressEach({"thing11", "back_btn"});
}

void organ(Player& player) {
    player.pressEach({"hit5", "thing4", "thing5"});
    openCase(player, bandstand::leatherCase, "hitstobj1", "thing8");
    openCase(player, bandstand::paintedCase, "hitstobj2", "thing9");
    player.use(bandstand::crank, "hitstobj6");
    // Either pipe fits either socket, but it is target 8 that sets organPlays, which the monkey
    // locker needs.
    player.use(bandstand::otherPipe, "hitstobj7");
    player.use(bandstand::pipe, "hitstobj8");
    player.awaitBar({});
    player.pressEach({"back_btn", "hit2", "zss2"});
    player.turnDials(monkeyLock);
    player.press("thing6");
    player.pick(bandstand::programme);
    // The programme must stand at frame 2 before the lyre locker's dials can open it.
    player.pressEach({"panel6.objj.zs1", "close1", "zss1"});
    openLyreLocker(player);
    player.pressEach({"thing10", "back_btn", "hit3", "zss3"});
    player.use(bandstand::screwdriver, "hitstobj9");
    player.swapTiles(poster);
    player.pressEach({"thing16", "back_btn"});
}

void musicBox(Player& player) {
    // The switch comes before the lamp locker, whose lock needs lampsOn.
    player.pressEach({"bt1", "hit9", "switch.zs1", "back_btn", "hit17", "thing15", "back_btn", "bt2", "hit2", "zss3"});
    player.turnDials(lampLock);
    player.press("thing1");
    player.pick(bandstand::tin);
    player.pressEach({"panel1.objj.zs1", "thing7", "close1", "back_btn", "hit4", "satchel.zs1", "thing2", "back_btn"});
    player.pick(bandstand::songCard);
    // The satchel's view was entered from the front but backs out to zoom2, hence bt2 here.
    player.pressEach({"panel2.objj.zs1", "close1", "bt2", "hit3"});
    player.use(bandstand::cylinder, "hitstobj3");
    player.swapTiles(lid);
    // From frame 2, where the cylinder leaves it, three turns reach frame 5, which opens the
    // drawer and spends the song card.
    player.press("nn.zs1", 3);
    player.pressEach({"thing3", "back_btn", "bt1"});
    player.pick(bandstand::bellChart);
    player.pressEach({"panel3.objj.zs1", "close1", "hit11"});
    ringBells(player);
    player.awaitBar({bandstand::latchHandle, bandstand::oilCan});
    player.pressEach({"back_btn", "bt2"});
}

void gate(Player& player) {
    player.press("hit6");
    player.use(bandstand::oilCan, "hitstobj10");
    player.use(bandstand::latchHandle, "hitstobj11");
    // The gate answers this press only at frame 3, once the handle is fitted.
    player.press("place10.zs1");
}

// The order matters: the gong's view yields the case key for the organ's pipes, and the gate needs
// the latch handle and oil can gathered by the two parts before it.
void walkthrough(Player& player) {
    drumAndGong(player);
    organ(player);
    musicBox(player);
    gate(player);
}

} // namespace

Guide guideToLevel9() {
    return {.level = 9,
            .walkthrough = walkthrough,
            .solvers = {{"solv1.s1", openLyreLocker},
                        dialsTo(monkeyLock),
                        dialsTo(lampLock),
                        tilesTo(lid),
                        {"solv3.s1", ringBells},
                        tilesTo(poster)}};
}

} // namespace walk
