// The way through the big top, for the tests and the tools.
#include "levels/level14/level14.h"
#include "tools/walk/guide.h"

namespace walk {
namespace {

using top = levels::level14;

// Plays the level act by act, each starting and, but for the last, ending in bg1, with items won
// earlier. These dial frames serve both the walk and the solver and must match the solution of
// so1; they read 4 6 8 1.
const Code chestLock{"so1.s", {5, 7, 9, 2}};

void cannon(Player& player) {
    player.pressEach({"thing5", "thing13", "hit1", "thing1", "back_btn", "hit2"});
    player.use(top::torch, "hitstobj1");
    // The hoop's lighting leads to zoom5 by itself, so no press comes between.
    player.use(top::torch, "hitstobj2");
    player.press("place1.zss1");
    player.use(top::key, "hitstobj3");
    player.pressEach({"thing8", "thing9", "thing10", "thing11", "back_btn"});
}

void rockets(Player& player) {
    player.press("hit4");
    int target = 4;
    // The order follows the targets: the star takes 4 and its torch 5, the heart 6 and 7, and so
    // on to 11.
    for (const engine::Item rocket : {top::starRocket, top::heartRocket, top::moonRocket, top::diamondRocket}) {
        player.use(rocket, "hitstobj" + std::to_string(target++));
        player.use(top::torch, "hitstobj" + std::to_string(target++));
        // Lighting leads out to bg1, and the rocket goes off on the return to zoom9.
        player.press("hit4");
    }
    player.pressEach({"place7.zss1", "back_btn", "hit5", "zss1"});
    player.turnDials(chestLock);
    player.pressEach({"thing2", "back_btn"});
    player.awaitBar({top::dart, top::torch, top::mallet});
}

void strikerAndSeaLion(Player& player) {
    player.pressEach({"hit6", "zss1", "back_btn"});
    player.use(top::mallet, "hitstobj12");
    player.press("back_btn");
    player.use(top::dart, "hitstobj13");
    player.pressEach({"place12.zss1", "thing4", "back_btn", "hit7"});
    player.use(top::fish, "hitstobj14");
    player.pressEach({"place14.zss1", "thing7", "back_btn", "place14.zss2", "thing3", "back_btn", "back_btn"});
}

void cups(Player& player) {
    player.press("hit11");
    player.use(top::ticket, "hitstobj15");
    player.pressEach({"place15.zss1", "zss1"});
    // A guess may miss, so the same moves are repeated until cupsWon leads on to zoom34.
    while (player.session().view() == "zoom33") {
        player.press("co1.zs11");
        player.use(top::ball, "hitstobj18");
        player.press("co2.zs12");
        // Without this wait the view would be tested before the round is settled.
        player.await("the guess to be judged", [&] { return player.canPress("back_btn"); });
    }
    player.pressEach({"thing12", "back_btn", "back_btn"});
    player.awaitBar({top::torch, top::wheel});
}

void gate(Player& player) {
    player.press("hit13");
    player.use(top::wheel, "hitstobj16");
    player.use(top::torch, "hitstobj17");
    // The wheel is the one firework that spends the torch, which leaves the bar empty.
    player.awaitBar({});
    // The winch turns only once the wheel is lit, and place16 leads on only with the grille up.
    player.pressEach({"hit13", "back_btn", "hit14", "winch.zs1", "back_btn", "hit13", "place16.zss1"});
}

void walkthrough(Player& player) {
    cannon(player);
    rockets(player);
    strikerAndSeaLion(player);
    cups(player);
    gate(player);
}

} // namespace

Guide guideToLevel14() {
    return {
        .level = 14, .walkthrough = walkthrough, .solvers = {dialsTo(chestLock)}, .endsOn = shell::gameCompleteScreen};
}

} // namespace walk
