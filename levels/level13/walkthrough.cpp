// The way through the generator wagon, for the tests and the tools.
#include "levels/level13/level13.h"
#include "tools/walk/guide.h"

namespace walk {
namespace {

using wagon = levels::level13;

const Code strongboxLock{"solu1.s", {6, 9, 7}};
const Code fuseCaseLock{"solu2.s", {2, 3, 4, 2, 5, 6}};
const Code lockerLock{"solu3.s", {1, 3, 2}};
const Code wallBoxPicture{"pux.solu4.s", {1, 2, 3, 4, 5, 6}};

// The right buttons of the switchboard and of the button box.
void throwSwitches(Player& player) {
    player.pressEach({"solu5.s6", "solu5.s1", "solu5.s5", "solu5.s2", "solu5.s4", "solu5.s3"});
}
void pressBulbButtons(Player& player) {
    player.pressEach({"solu6.puc.s1", "solu6.puc.s2", "solu6.puc.s3"});
}

// The screwdriver opens the meter, whose hours open the strongbox; its bulb lights the lantern, whose shapes open
// the fuse case.
void readTheMeterAndTheLantern(Player& player) {
    player.pressEach({"hit1", "toolbox.zs1", "thing20", "back_btn", "hit2"});
    player.use(wagon::screwdriver, "hitstobj1");
    player.pressEach({"place1.zss1", "back_btn", "back_btn", "hit3", "zss1"});
    player.turnDials(strongboxLock);
    player.pressEach({"thing15", "back_btn", "hit4"});
    player.use(wagon::bulb, "hitstobj2");
    player.pressEach({"back_btn", "hit5", "zss1"});
    player.turnDials(fuseCaseLock);
    player.pressEach({"thing16", "back_btn"});
}

// Key, drawer, spanner, hatch, oil, chest: five things to open.
void openTheChest(Player& player) {
    player.press("hit6");
    player.use(wagon::drawerKey, "hitstobj3");
    player.pressEach({"place3.zs1", "thing19", "back_btn", "hit7"});
    player.use(wagon::spanner, "hitstobj4");
    player.pressEach({"place4.zs1", "thing17", "back_btn", "hit8"});
    player.use(wagon::oilCan, "hitstobj5");
    player.pressEach({"thing1", "thing2", "thing3", "thing4", "thing5", "back_btn"});

    player.pick(wagon::toolRoll);
    player.pressEach({"panel1.objj.zs1", "panel1.objj.zs1", "thing6", "close1"});
    player.pick(wagon::jar);
    player.pressEach({"panel2.objj.zs1", "panel2.objj.zs1", "thing9", "close2"});
    player.pick(wagon::cardBox);
    player.pressEach({"panel3.objj.zs1", "panel3.objj.zs1", "thing10", "close3"});
    player.pick(wagon::pouch);
    player.pressEach({"panel4.objj.zs1", "panel4.objj.zs1", "thing11", "close4"});
    player.pick(wagon::packet);
    player.pressEach({"panel5.objj.zs1", "thing13", "close5"});
}

// The full battery box powers the locker's lock; the gear turns out the cigar box, whose key opens the wall box.
void powerTheLocker(Player& player) {
    player.pick(wagon::batteryBox);
    player.use(wagon::roundCell, "hitstobj11");
    player.use(wagon::squareCell, "hitstobj11");
    player.use(wagon::flatCell, "hitstobj11");
    player.pressEach({"close6", "hit9", "zss1"});
    player.turnDials(lockerLock);
    player.use(wagon::gear, "hitstobj6");
    player.pressEach({"thing7", "back_btn"});
    player.pick(wagon::cigarBox);
    player.pressEach({"thing12", "close7", "hit10"});
    player.use(wagon::boxKey, "hitstobj7");
    player.swapTiles(wallBoxPicture);
    player.pressEach({"thing21", "back_btn", "hit11"});
    player.use(wagon::magnet, "hitstobj8");
    player.pressEach({"thing18", "back_btn", "hit12"});
    player.use(wagon::crank, "hitstobj9");
    player.pressEach({"thing8", "back_btn"});
}

// The wiring card's switches put the power on, and the lit sign's bulbs open the button box.
void switchOn(Player& player) {
    player.pick(wagon::wiringCard);
    player.pressEach({"close8", "hit13"});
    throwSwitches(player);
    player.awaitView("bg1");
    player.pressEach({"lig.zss1", "back_btn", "hit14", "zss1"});
    pressBulbButtons(player);
    player.pressEach({"thing14", "back_btn"});
}

void leave(Player& player) {
    player.press("hit15");
    player.use(wagon::doorFuse, "hitstobj10");
    player.press("release.zs1");
}

void walkthrough(Player& player) {
    readTheMeterAndTheLantern(player);
    openTheChest(player);
    powerTheLocker(player);
    switchOn(player);
    leave(player);
}

} // namespace

Guide guideToLevel13() {
    return {.level = 13,
            .walkthrough = walkthrough,
            .solvers = {dialsTo(strongboxLock),
                        dialsTo(fuseCaseLock),
                        dialsTo(lockerLock),
                        tilesTo(wallBoxPicture),
                        {"solu5.s1", throwSwitches},
                        {"solu6.puc.s1", pressBulbButtons}}};
}

} // namespace walk
