// The way through the toy stall, for the tests and the tools.
#include "engine/names.h"
#include "levels/level02/level2.h"
#include "tools/walk/guide.h"

namespace walk {
namespace {

using stall = levels::level2;

// These two repeat the solutions in declareDials(), and have to change together with them.
const Code cupboardLock{"diff1.s", {2, 1, 3}};
const Code safeLock{"diff2.m", {4}};

// The same order as `tune.order` in declareChime(). The buttons answer only once `th2` is set, so
// the crank has to be used first.
void playTune(Player& player) {
    player.pressEach({"numhit2", "numhit4", "numhit1", "numhit3"});
}

// Reads each treat's place off the badge on its icon.
void openMouseHouse(Player& player) {
    // A badge's frame is the treat's place, counted from 1, and a treat's face is its position in
    // the list below. With the popgun on 1, the token on 2 and the banknote on 3, the code becomes
    // {2, 1, 3}. If a badge is missing, no dial is turned; a frame outside 1 to 3 makes `at`
    // throw.
    std::vector<int> code(3, 1);
    int face = 0;
    for (const engine::Item clue : {stall::token, stall::popgun, stall::banknote}) {
        const stage::Clip badge = player.clip(engine::numbered("inventory.obj#.numc", clue.number));
        if (!badge) return;
        code.at(static_cast<std::size_t>(badge.frame() - 1)) = ++face;
    }
    player.turnDials({"diff3.q", code});
}

void lookInto(Player& player, engine::Item item, std::initializer_list<std::string_view> touches) {
    player.pick(item);
    player.pressEach(touches);
}

// The `hit` numbers follow the hotspots in declareViews(), where the long list starts at 3: `hit3`
// leads to s4 and `hit4` to s5.
void findStrawberry(Player& player) {
    player.pressEach({"hit1", "thing1", "backbtn", "hit2"});
    // The clown that gets the third ball is the one that pays. Here that is clown 2, hence
    // `paphit2` below; another order needs another number there.
    for (const char* clown : {"hitobj1", "hitobj3", "hitobj2"}) player.use(stall::balls, clown);
    player.pressEach({"paphit2", "thing4", "backbtn"});
    // The cupboard's dials need `ph2`, so the ticket is dealt with before they are turned.
    lookInto(player, stall::ticket, {"cluehit", "close2", "hit3"});
    player.turnDials(cupboardLock);
    player.pressEach({"thing9", "backbtn", "hit4", "teddyhit", "thing5", "thing6", "backbtn", "hit5"});

    player.use(stall::banana, "hitobj6");
    player.pressEach({"thing25", "backbtn"});
    lookInto(player, stall::stable, {"thing12", "close12", "hit6"});
    player.use(stall::horse, "hitobj7");
    player.pressEach({"thing13", "backbtn", "hit7"});
    player.use(stall::drumstick, "hitobj8");
    player.pressEach({"thing14", "backbtn"});

    player.pick(stall::parcel);
    player.use(stall::scissors, "hitobj5");
    player.pressEach({"thing10", "close3"});
    // The boot's close-up stays open here, since the tilt has to happen before `thing11` is
    // pressed and the panel closed.
    lookInto(player, stall::boot, {"shoehit"});
    player.tilt(0.6F, 500ms);
    player.pressEach({"thing11", "close4"});
    player.pick(stall::popgun);
    player.use(stall::cork, "hitobj9");
    player.press("close5");
    player.awaitBar({stall::popgun});
}

void findCheese(Player& player) {
    player.pressEach({"hit9", "glasshit", "thing3", "backbtn", "hit10", "hitg2"});
    player.use(stall::crank, "hitobj10");
    playTune(player);
    player.pressEach({"thing15", "thing16", "thing17", "backbtn"});

    // Taking up the mallet is what starts swingMallet(), so the pick comes before the drag. The
    // drop must overlap `breakhit`, or the mallet just goes back to the bar.
    player.pick(stall::mallet);
    player.drag("inventory.obj16", player.clip("pig2").box().centre());
    player.pressEach({"zoomhit", "thing18", "backbtn"});
    lookInto(player, stall::token, {"paperhit", "close7"});
    lookInto(player, stall::matchbox, {"gun2hit", "thing24", "close11"});
}

void findPear(Player& player) {
    player.pressEach({"hit15", "thing2", "backbtn", "hit8"});
    player.use(stall::star, "hitobj4");
    player.pressEach({"thing7", "backbtn"});
    lookInto(player, stall::doll, {"ehit", "thing8", "close1", "hit11"});
    player.use(stall::key, "hitobj11");
    player.use(stall::pendulum, "hitobj12");
    player.pressEach({"thing19", "backbtn", "hit12"});

    // The bulb sets `theatreLit`, without which the safe's dials do not turn.
    player.use(stall::bulb, "hitobj13");
    player.pressEach({"backbtn", "hit4", "hitg1"});
    player.turnDials(safeLock);
    player.pressEach({"thing20", "backbtn"});
    lookInto(player, stall::book, {"bookhit", "thing21", "close8"});
    lookInto(player, stall::purse, {"prhit", "thing22", "close9"});
    lookInto(player, stall::banknote, {"moneyhit", "close10"});
}

void walkthrough(Player& player) {
    findStrawberry(player);
    findCheese(player);
    findPear(player);

    // The mouse's lock wants the places of all three treats, so it waits until the popgun, the
    // token and the banknote have been dealt with above.
    player.press("hit13");
    openMouseHouse(player);
    player.pressEach({"thing23", "backbtn", "hit16"});
    player.use(stall::rocket, "hitobj14");
    player.use(stall::match, "hitobj15");
    player.awaitBar({});
    player.press("byehit");
}

} // namespace

// Each solver stands beside a clip of its puzzle. The mouse's lock gets a function where the other
// dials get a fixed code, because its answer differs from game to game.
Guide guideToLevel2() {
    return {.level = 2,
            .walkthrough = walkthrough,
            .solvers = {dialsTo(cupboardLock), dialsTo(safeLock), {"diff3.q1", openMouseHouse}, {"numhit1", playTune}}};
}

} // namespace walk
