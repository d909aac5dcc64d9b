// The way through the fortune-teller's tent, for the tests and the tools.
#include "levels/level05/level5.h"
#include "tools/walk/guide.h"

#include <string>

namespace walk {
namespace {

using tent = levels::level5;

// Plays level 5 through to the unlocked door by driving a Player. walkthrough runs four stages in
// order, each of which starts and ends at the wall bg1 and gathers things that later steps use up;
// hitN there opens the Nth view of the wall's hotspot list. The guide also hands out the puzzle
// solvers on their own. The switchboard's code is a copy of the solution in declarePuzzles, so the
// two must change together.
const Code switchboard{"solll1.s", {1, 3, 2, 3, 1, 1, 3, 1, 3, 2, 2, 1}};

// Each card tells in the bar when it was found; dial i takes the sign of the card found i-th.
void setSigns(Player& player) {
    std::vector<int> code(3, 1);
    for (int sign = 2; sign <= 4; ++sign) {
        // Sign 3 reads stobj16.txt2; if that says 1, the first dial gets 3. Any text but 1, 2 or 3
        // is passed over, so a card without a rank leaves a 1 in the code.
        const std::string card = "storagedevice.stobj" + std::to_string(13 + sign) + ".txt" + std::to_string(sign - 1);
        const std::string rank = player.clip(card).text().value_or("");
        if (rank == "1" || rank == "2" || rank == "3") code.at(static_cast<std::size_t>(std::stoi(rank) - 1)) = sign;
    }
    player.turnDials({"solll2.s", code});
}

// The targets are read from the hit clips at the moment of the drag, so no angle is written down
// here. The clock needs the parrot's card taken first.
void setClock(Player& player) {
    player.drag("solll4.big", player.clip("solll4.hit1").box().centre());
    player.drag("solll4.small", player.clip("solll4.hit2").box().centre());
}

void emeraldFromTheOracle(Player& player) {
    // Back from zoom18 leads to bg1, not to zoom1 from where it was entered, so hit15 can follow
    // at once.
    player.pressEach({"hit1", "zs1", "wheel.zss1", "thing23", "back_btn", "zss21", "thing18", "back_btn"});
    player.pressEach({"hit15", "thing19", "back_btn", "hit10", "thing22", "back_btn", "hit2"});
    player.use(tent::starKey, "hitstobj1");
    player.pressEach({"thing8", "back_btn"});
    player.pick(tent::locket);
    player.pressEach({"zs11", "close8_mc", "hit3", "zss22"});
    player.turnDials(switchboard);
    player.pressEach({"thing1", "back_btn"});
    player.pick(tent::clamshell);
    player.pressEach({"zs6", "thing13", "close1_mc"});
}

// The cards are found star, sun, moon, so the tea chest's code is not the order of their signs.
void sunFromTheClock(Player& player) {
    player.press("hit11");
    player.use(tent::matches, "hitstobj6");
    player.pressEach({"thing25", "back_btn", "hit12"});
    player.use(tent::crescentKey, "hitstobj7");
    player.pressEach({"thing17", "back_btn", "hit21", "thing30", "back_btn"});
    player.pick(tent::trickBox);
    player.pressEach({"zs3", "zs4", "zs5", "thing10", "close10_mc", "hit7", "thing9", "back_btn"});
    player.pick(tent::palmHand);
    player.press("zs12");
    player.tilt(-0.8F, 1s);
    player.tilt(0, 100ms);
    player.pressEach({"thing4", "close9_mc"});
    player.pick(tent::egg);
    player.pressEach({"zs8", "zs9", "thing11", "close4_mc", "hit8"});
    player.use(tent::windingKey, "hitstobj4");
    player.use(tent::sugar, "hitstobj5");
    player.pressEach({"thing7", "back_btn", "hit9", "zss3"});
    setClock(player);
    player.pressEach({"thing15", "back_btn"});
}

void moonFromTheAutomaton(Player& player) {
    player.pressEach({"hit14", "thing26", "thing27", "back_btn", "hit5"});
    for (const char* candle : {"hitstobj8", "hitstobj9", "hitstobj10", "hitstobj11"}) player.use(tent::lighter, candle);
    player.pressEach({"thing2", "back_btn"});
    player.pick(tent::purse);
    player.pressEach({"zs7", "thing28", "close2_mc", "hit6"});
    player.use(tent::token, "hitstobj3");
    player.pressEach({"thing16", "back_btn"});
}

void rubyAndSapphire(Player& player) {
    player.press("hit13");
    // The chest's dials need all three cards taken, and solving them spends the cards, so the
    // ranks are read before that.
    setSigns(player);
    player.pressEach({"thing5", "back_btn"});
    player.pick(tent::velvetBag);
    player.pressEach({"zs10", "thing21", "close5_mc", "hit4", "zss2"});
    player.use(tent::brassStar, "hitstobj2");
    player.pressEach({"zs2", "thing12", "back_btn"});

    player.pressEach({"hit16", "thing20", "back_btn", "hit17", "zss4"});
    player.use(tent::crank, "hitstobj12");
    player.use(tent::fish, "hitstobj18");
    player.use(tent::crab, "hitstobj19");
    player.use(tent::ram, "hitstobj20");
    player.pressEach({"thing3", "thing6", "back_btn"});
    player.pick(tent::ringPouch);
    player.pressEach({"thing14", "close3_mc"});
}

void walkthrough(Player& player) {
    emeraldFromTheOracle(player);
    sunFromTheClock(player);
    moonFromTheAutomaton(player);
    rubyAndSapphire(player);

    player.press("hit18");
    // All three gems go to target 13. The one that completes the set turns the eye to frame 2 and
    // its lever; if that were not the sapphire, interAdFun would be called too.
    for (const engine::Item gem : {tent::ruby, tent::emerald, tent::sapphire}) player.use(gem, "hitstobj13");
    player.press("zs28");
    player.pick(tent::scarf);
    player.pressEach({"thing29", "close6_mc", "hit20"});
    player.use(tent::latchLever, "hitstobj17");
    player.pressEach({"zs282", "thing24", "back_btn", "hit19", "zss5"});
    player.awaitBar({tent::doorKey});
    // No press follows, because entering zoom24 with doorUnlocked set finishes the level.
    player.use(tent::doorKey, "hitstobj16");
}

} // namespace

Guide guideToLevel5() {
    return {.level = 5,
            .walkthrough = walkthrough,
            .solvers = {dialsTo(switchboard), {"solll2.s1", setSigns}, {"solll4.big", setClock}}};
}

} // namespace walk
