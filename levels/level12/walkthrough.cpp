// The way through the lion tamer's wagon, for the tests and the tools.
#include "levels/level12/level12.h"
#include "tools/walk/guide.h"

namespace walk {
namespace {

using wagon = levels::level12;

// The trunk, the cash box, the hat box and the cabinet.
const Code trunkLock{"puzz1.s", {2, 3, 4, 5}};
const Code cashBoxLock{"puzz2.s", {3, 5, 8, 10}};
const Code hatBoxLock{"puzz3.s", {2, 3, 5, 4}};
const Code cabinetLock{"puzz4.s", {4, 5, 3, 6}};

// The matches, the meat and the star medal, and the lantern is lit.
void lookRound(Player& player) {
    player.pressEach({"hit2", "zss2", "thing3", "back_btn", "back_btn"});
    player.pick(wagon::matchSafe);
    player.press("zs1", 4);
    player.pressEach({"thing9", "close3"});

    player.pressEach({"hit6", "thing8", "thing12", "back_btn", "hit1", "zs1", "back_btn"});
}

// The trunk gives the can of lamp fuel, the hoop burns, and its wall's numbers open the cash box.
void burnTheHoop(Player& player) {
    player.pressEach({"hit2", "zss1"});
    player.turnDials(trunkLock);
    player.pressEach({"thing7", "back_btn", "hit3"});
    player.use(wagon::fuelCan, "hitstobj1");
    player.use(wagon::matches, "hitstobj12");
    player.pressEach({"zss1", "back_btn", "back_btn"});

    player.pressEach({"hit2", "zss2", "zss1"});
    player.turnDials(cashBoxLock);
    player.pressEach({"thing4", "back_btn", "back_btn"});
    player.pick(wagon::actBill);
    player.press("zs1", 5);
    player.pressEach({"close4", "hit4", "zss1"});
    player.turnDials(hatBoxLock);
    player.pressEach({"thing17", "back_btn"});
}

// The bag's drumsticks set the bear drumming, and his drum gives the ball. Fed, the lion lies down, and then the
// ball in his chute gets him up off his blanket.
void wakeTheBear(Player& player) {
    player.pick(wagon::bag);
    player.pressEach({"thing5", "thing6", "close5", "hit5"});
    player.use(wagon::drumstick, "hitstobj2");
    player.use(wagon::otherDrumstick, "hitstobj3");
    player.pressEach({"zs1", "hit5", "thing10", "back_btn"});

    player.press("hit6");
    player.use(wagon::meat, "hitstobj4");
    player.press("zss1");
    player.use(wagon::ball, "hitstobj5");
    player.pressEach({"thing1", "back_btn"});
    player.pick(wagon::wallet);
    player.pressEach({"zs1", "thing2", "close1"});
}

void leave(Player& player) {
    player.pressEach({"hit7", "zss1"});
    player.turnDials(cabinetLock);
    player.pressEach({"thing11", "back_btn", "hit8", "zs1", "thing13", "back_btn", "hit9"});
    player.use(wagon::lionMedal, "hitstobj6");
    player.use(wagon::starMedal, "hitstobj7");
    player.use(wagon::moonMedal, "hitstobj8");
    player.pressEach({"thing14", "thing15", "thing16", "back_btn", "hit10"});
    player.use(wagon::crank, "hitstobj9");
    player.use(wagon::doorKey, "hitstobj10");
    player.use(wagon::knob, "hitstobj11");
}

void walkthrough(Player& player) {
    lookRound(player);
    burnTheHoop(player);
    wakeTheBear(player);
    leave(player);
}

} // namespace

Guide guideToLevel12() {
    return {.level = 12,
            .walkthrough = walkthrough,
            .solvers = {dialsTo(trunkLock), dialsTo(cashBoxLock), dialsTo(hatBoxLock), dialsTo(cabinetLock)}};
}

} // namespace walk
