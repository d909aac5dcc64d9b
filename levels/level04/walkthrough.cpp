// The way through the ringmaster's caravan, for the tests and the tools.
#include "levels/level04/level4.h"
#include "tools/walk/guide.h"

namespace walk {
namespace {

using caravan = levels::level4;

// The stem gets the dial's number, so `cup.puz.s1` is turned to 3. Both codes repeat the solutions
// in `declarePuzzles` and must change with them.
const Code cupboardLock{"cup.puz.s", {3, 2, 1}};
const Code safeLock{"soll2.s", {4, 1, 5, 6, 2, 3}};

// The targets are read from the clips when this runs, so the clock must be in view.
void setClock(Player& player) {
    player.drag("soll4.big", player.clip("soll4.hit1").box().centre());
    player.drag("soll4.small", player.clip("soll4.hit2").box().centre());
}

void ballFromTheClock(Player& player) {
    player.pressEach({"hit1", "zs1", "zs2", "thing3", "back_btn", "hit2"});
    player.pick(caravan::glove);
    player.pressEach({"zs14", "zs15", "zs16", "thing21", "close3_mc"});
    player.use(caravan::heartKey, "hitstobj1");
    player.pressEach({"thing7", "back_btn", "hit3", "thing27"});
    player.pick(caravan::album);
    // The third record is named with its parent because the room has a `thing27` too, taken just
    // before.
    player.pressEach({"zs26", "thing25", "thing26", "objj.thing27", "close7_mc"});

    // The medal is taken after each record, and all three are needed for the cupboard's dials.
    player.use(caravan::records, "hitstobj2");
    player.press("thing24");
    player.use(caravan::records, "hitstobj3");
    player.press("thing22");
    player.use(caravan::records, "hitstobj4");
    player.pressEach({"thing23", "back_btn", "hit2", "zss1"});
    player.turnDials(cupboardLock);
    player.pressEach({"thing8", "back_btn"});

    player.pick(caravan::cracker);
    player.pressEach({"zs27", "thing9", "close8_mc"});
    player.pick(caravan::scroll);
    player.pressEach({"zs28", "close9_mc", "hit4", "zss2", "zs323", "zss3"});
    player.turnDials(safeLock);
    player.pressEach({"thing2", "back_btn"});

    player.pick(caravan::watch);
    player.pressEach({"close2_mc", "hit5", "zss4"});
    setClock(player);
    player.pressEach({"thing4", "back_btn"});
    player.pick(caravan::trumpet);
    // The tilt replaces the taps `zs17` to `zs19`, so this way of emptying an item is walked too.
    player.tilt(-0.8F, 1s);
    player.pressEach({"thing26", "close4_mc"});
    player.awaitBar({caravan::handwheel, caravan::balls});
}

void ballFromTheTheatre(Player& player) {
    player.pressEach({"hit8", "zs34", "thing1", "back_btn"});
    player.pick(caravan::dolls);
    player.pressEach({"zs8", "zs9", "zs10", "zs11", "zs12", "zs13", "thing28", "close1_mc", "hit7"});
    // The curtain has to go up first: the cannonball needs `curtainUp`, and so does `hit9`, the
    // way to the stage.
    player.use(caravan::handwheel, "hitstobj6");
    player.pressEach({"back_btn", "hit9"});
    player.use(caravan::cannonball, "hitstobj7");
    player.pressEach({"thing10", "back_btn"});

    player.pick(caravan::tin);
    player.pressEach({"zs29", "thing11", "close10_mc"});
    player.pick(caravan::lever);
    player.pressEach({"close11_mc", "hit10"});
    // The lantern's solution is 4, which three presses reach.
    player.press("l1", 3);
    player.pressEach({"thing5", "back_btn"});

    player.pick(caravan::bootCase);
    player.pressEach({"zs20", "zs21", "thing6", "close5_mc"});
    player.pick(caravan::boot);
    player.pressEach({"zs22", "zs23", "zs24", "zs25", "thing27", "close6_mc"});
    player.awaitBar({caravan::balls});
}

void ballFromTheCake(Player& player) {
    player.pressEach({"hit11", "thing14", "back_btn", "hit12", "thing18", "back_btn", "hit13"});
    // These fill `used[8]` to `used[11]`; the lion, `thing15`, cannot be taken before the last.
    for (const char* screw : {"hitstobj8", "hitstobj9", "hitstobj10", "hitstobj11"}) {
        player.use(caravan::screwdriver, screw);
    }
    player.pressEach({"thing15", "back_btn", "hit6", "thing19", "back_btn", "hit16", "zss51", "back_btn"});
    player.pressEach({"hit14", "zs3"});
    player.use(caravan::teapot, "hitstobj19");
    player.pressEach({"thing13", "zss6"});

    // `zs32` sets `playbillUnfolded`, without which no tub accepts an animal. The last animal
    // leads back to `zoom20`, so `thing17` follows without a `back_btn`.
    player.pick(caravan::playbill);
    player.pressEach({"zs30", "zs31", "zs32", "close12_mc"});
    player.use(caravan::horse, "hitstobj12");
    player.use(caravan::elephant, "hitstobj13");
    player.use(caravan::lion, "hitstobj14");
    player.pressEach({"thing17", "back_btn", "hit6"});
    player.use(caravan::knife, "hitstobj5");
    player.pressEach({"thing29", "back_btn"});
}

// The three parts bring one ball each, and the sea lions accept none until all are found.
void walkthrough(Player& player) {
    ballFromTheClock(player);
    ballFromTheTheatre(player);
    ballFromTheCake(player);

    player.pressEach({"hit10", "zss5"});
    for (const char* seaLion : {"hitstobj15", "hitstobj16", "hitstobj17"}) player.use(caravan::balls, seaLion);
    player.pressEach({"thing20", "back_btn", "hit15"});
    player.use(caravan::doorKey, "hitstobj18");
    player.awaitBar({});
    // Stepping out leads to `bg1`, whose entry handler finishes the level.
    player.press("zss12");
}

} // namespace

// `dialsTo` builds its solvers from the same codes that the walkthrough turns.
Guide guideToLevel4() {
    return {.level = 4,
            .walkthrough = walkthrough,
            .solvers = {dialsTo(cupboardLock), dialsTo(safeLock), {"soll4.big", setClock}}};
}

} // namespace walk
