// The way through the menagerie, for the tests and the tools.
#include "levels/level06/level6.h"
#include "tools/walk/guide.h"

namespace walk {
namespace {

using tent = levels::level6;

// Plays level 6 from the wall bg1 to the open gate by driving a Player. The four stages run in
// order and pass on both the items in the bar and the view: ratAndBeasts ends at bg1, where
// feedTray starts, and feedTray ends at zoom2, where wayOut starts. hitN on bg1 opens the Nth view
// of its hotspot list, so hit4 is zoom24, and thingN picks up the item numbered N in level6.h. The
// codes repeat the solutions in declarePuzzles and must change with them.
const Code lampLock{"sol1.s", {2, 3, 1}};
const Code lionTiles{"sol2.s", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
const Code trackLock{"panel2.objj.sol3.s", {2, 4, 1, 3}};
// The entries are frames, one higher than the digit shown, so 6, 8, 3, 10 dials 5729.
const Code watchLock{"sol4.s", {6, 8, 3, 10}};
const Code bananaLock{"sol5.s", {6, 3, 7, 5}};
const Code tallyLock{"sol6.s", {4, 8, 3, 6}};
const Code lockerLock{"sol7.s", {4, 2, 1, 3}};

// The gate's five bolts, drawn one to a tap; a visit that is cut short finds them all shut again.
void drawBolts(Player& player) {
    while (player.canPress("fdoor.zs1")) player.press("fdoor.zs1");
}

void keepersCabinet(Player& player) {
    player.pressEach({"hit1", "thing9", "back_btn", "hit3", "thing19", "back_btn", "hit4", "thing12", "back_btn"});
    // The parade poster (the track box's order) is read off the wall of the tent, never from its close view.
    player.pressEach({"hit6", "back_btn", "hit2", "zss1"});
    player.use(tent::biscuit, "hitstobj1");
    // No back_btn is needed, as the parrot's clip leads to zoom4 by itself at frame 73.
    player.awaitView("zoom4");
    player.press("thing1");

    player.pick(tent::peanutTin);
    player.use(tent::knife, "hitstobj10");
    player.pressEach({"thing22", "close1", "back_btn"});
    player.use(tent::windingKey, "hitstobj2");

    player.pressEach({"hit2", "zss2"});
    player.turnDials(lampLock);
    player.pressEach({"thing11", "zss3"});
    player.use(tent::screwdriver, "hitstobj3");
    player.swapTiles(lionTiles);
    player.press("thing2");

    player.pick(tent::trackBox);
    player.press("panel2.objj.zs1");
    player.turnDials(trackLock);
    player.pressEach({"thing14", "close1", "back_btn", "hit7"});
    player.use(tent::cutters, "hitstobj4");
    player.pressEach({"thing13", "back_btn"});
    player.awaitBar({tent::hammer, tent::leverBar});
}

void ratAndBeasts(Player& player) {
    player.press("bt1");
    player.use(tent::leverBar, "hitstobj14");
    player.pressEach({"place14.zsk1", "rat.zss1", "back_btn", "bt2", "hit8"});
    player.use(tent::rat, "hitstobj5");
    // The fright leads to bg1 midway, at frame 30; the next hit8 resumes it from 31 to 86. The rat
    // is spent only once both beasts are startled.
    player.awaitView("bg1");
    player.pressEach({"hit8", "thing15", "back_btn", "hit4"});
    player.use(tent::rat, "hitstobj6");
    player.awaitView("bg1");
    player.pressEach({"hit4", "thing3", "back_btn"});

    player.pick(tent::egg);
    // Three taps take the egg from frame 1 to frame 4, where the smallest shell holds the key.
    player.press("panel3.objj.zs1", 3);
    player.pressEach({"thing16", "close1"});
    player.awaitBar({tent::hammer, tent::starKnob, tent::tinyKey});
}

void feedTray(Player& player) {
    player.pressEach({"bt1", "place14.zs1", "place14.zss1", "zss1"});
    player.use(tent::tinyKey, "hitstobj7");
    player.pressEach({"thing4", "back_btn"});
    player.pick(tent::watch);
    player.pressEach({"panel4.objj.zs1", "close1", "zss2"});
    player.turnDials(watchLock);
    // From zoom32 it takes two steps back to reach the wagon in zoom2. The crank, thing18, has to
    // be taken between the two winds, since the last shutter stays barred until then.
    player.pressEach({"thing5", "back_btn", "back_btn", "place14.zs1", "thing18", "place14.zs1"});
    player.use(tent::starKnob, "hitstobj15");
    player.pressEach({"place14.zsb2", "back_btn"});

    player.pick(tent::barrelOrgan);
    player.use(tent::crank, "hitstobj11");
    player.press("panel5.objj.zs1", 5);
    player.pressEach({"thing7", "close1"});
    player.pick(tent::coconut);
    player.use(tent::hammer, "hitstobj12");
    player.pressEach({"thing20", "close1"});
    player.awaitBar({tent::coconutHalf});
}

void wayOut(Player& player) {
    player.pressEach({"bt2", "hit10"});
    player.use(tent::coconutHalf, "hitstobj8");
    player.awaitView("bg1");
    // Back from zoom37 leads to zoom2. Entering it has set tallySeen for the tally lock, as
    // entering zoom36 set bananasSeen for the banana lock.
    player.pressEach({"hit10", "place8.zss1", "back_btn", "place14.zss1", "zss3"});
    player.turnDials(bananaLock);
    player.pressEach({"thing10", "back_btn", "zss4"});
    player.turnDials(tallyLock);
    player.pressEach({"thing6", "back_btn", "back_btn"});

    player.pick(tent::handbill);
    // The locker's dials need the handbill's icon on frame 2, so it is turned before they are.
    player.pressEach({"panel6.objj.zs1", "close1", "hit11", "zss1"});
    player.turnDials(lockerLock);
    player.press("thing8");
    player.pick(tent::moneyBox);
    player.use(tent::token, "hitstobj13");
    player.pressEach({"thing21", "close1", "back_btn", "bt2"});
    player.awaitBar({tent::gateKey});

    player.use(tent::gateKey, "hitstobj9");
    // The key brings the gate to frame 2, and five taps reach frame 7, where finish is called.
    drawBolts(player);
}

void walkthrough(Player& player) {
    keepersCabinet(player);
    ratAndBeasts(player);
    feedTray(player);
    wayOut(player);
}

} // namespace

Guide guideToLevel6() {
    return {.level = 6,
            .walkthrough = walkthrough,
            .solvers = {dialsTo(lampLock),
                        tilesTo(lionTiles),
                        dialsTo(trackLock),
                        dialsTo(watchLock),
                        dialsTo(bananaLock),
                        dialsTo(tallyLock),
                        dialsTo(lockerLock),
                        {"fdoor.zs1", drawBolts}}};
}

} // namespace walk
