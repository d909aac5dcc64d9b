// The way through the parade wagon, for the tests and the tools.
#include "levels/level10/level10.h"
#include "tools/walk/guide.h"

namespace walk {
namespace {

using wagon = levels::level10;

// Each code pairs a puzzle's stem with the order that solves it. It must match the solution set in
// declareTiles() or declareDials(), since the walk and the solvers both enter it.
const Code showBoard{"puzz", {1, 2, 3, 4}};
const Code bandBoard{"c", {2, 3, 4, 1}};
const Code ticketLock{"f", {1, 2, 3}};
const Code pennantLock{"e", {1, 2, 3}};
const Code jackLock{"b", {1, 2, 3}};

void gather(Player& player) {
    player.pressEach({"hit9", "object1", "back_btn", "backbutton"});
    // On pg2, hit4 opens s8, which sets postersSeen; without that visit neither board in tail()
    // would count as solved.
    player.pressEach({"hit2", "object2", "back_btn", "hit3", "object11", "back_btn", "hit4", "object7", "back_btn"});
    player.pressEach({"hit7", "object3", "back_btn", "pre_btn", "hit9"});
    player.use(wagon::matches, "fire1");
    player.pressEach({"rope", "object5", "back_btn", "hit2"});
    player.use(wagon::cannonball, "cannon1");
    player.use(wagon::torch, "cann");
    player.awaitView("pg2");
}

void tail(Player& player) {
    // Here hit6 still means s9, because boxOpen is false; once it is set, the same hotspot leads
    // to s10.
    player.pressEach({"hit5", "object6", "back_btn", "hit6"});
    player.swapTiles(showBoard);
    player.swapTiles(bandBoard);
    // Each solved board calls openBox() after 300 ms, but it goes to s10 only when both are
    // solved, so the one wait follows the second board.
    player.awaitView("s10");
    player.pressEach({"object10", "back_btn", "pre_btn"});
}

void jackAndDrum(Player& player) {
    player.pressEach({"hit1", "cy", "cycle", "object4", "back_btn", "hit3"});
    player.use(wagon::peanuts, "ele_mc");
    player.pressEach({"object8", "back_btn"});
    player.pick(wagon::jackBox);
    player.use(wagon::jugglingBall, "panel1_mc.b1");
    player.use(wagon::windingKey, "panel1_mc.b2");
    player.pressEach({"object9", "close1"});
    player.pick(wagon::parasol);
    player.pressEach({"ump", "object12", "close2", "hit4"});
    player.use(wagon::drumstick, "drum1");
    player.pressEach({"flg1", "flg2", "flg3", "flg4", "object13", "back_btn"});
}

// A lock needs its clue looked at, so each pick comes before its dials. A solved lock leads back
// to s15 only after a delay, and the next hits jump starts from there, hence the waits between
// locks.
void cup(Player& player) {
    player.press("hit6");
    player.pick(wagon::ticket);
    player.pressEach({"close4", "hits2"});
    player.turnDials(ticketLock);
    player.awaitView("s15");
    player.pick(wagon::flagCard);
    player.pressEach({"close5", "hits3"});
    player.turnDials(pennantLock);
    player.awaitView("s15");
    player.pick(wagon::jackCard);
    player.pressEach({"close3", "hits1"});
    player.turnDials(jackLock);
    player.pressEach({"object14", "back_btn"});
}

void finale(Player& player) {
    player.press("hit5");
    player.use(wagon::pump, "bal");
    player.press("swd");
    player.awaitView("s18");
    // With the lion not yet fed, hit1 on pg2 leads to s3 rather than s22.
    player.pressEach({"onecy", "twocy", "threecy", "object15", "back_btn", "backbutton", "hit1"});
    player.use(wagon::doorKey, "keyhl");
    player.press("keyone");
    player.awaitView("s20");
    player.use(wagon::sausages, "lion3");
}

// The order matters: each part starts on the page where the one before it ends, tail() on pg2 and
// the three after it on pg1.
void walkthrough(Player& player) {
    gather(player);
    tail(player);
    jackAndDrum(player);
    cup(player);
    finale(player);
}

} // namespace

Guide guideToLevel10() {
    return {.level = 10,
            .walkthrough = walkthrough,
            .solvers = {tilesTo(showBoard), tilesTo(bandBoard), dialsTo(ticketLock), dialsTo(pennantLock),
                        dialsTo(jackLock)}};
}

} // namespace walk
