// The way through the hall of mirrors, for the tests and the tools.
#include "levels/level08/level8.h"
#include "tools/walk/guide.h"

#include <string>

namespace walk {
namespace {

using hall = levels::level8;

void openCasket(Player& player) {
    player.turnDials("sprv1.s", {4, 2, 1, 3});
}

// However the tiles are dealt, the jester is put back together two tiles at a time.
void orderMosaic(Player& player) {
    player.swapTiles("place20.sprv2.s", {2, 3, 4, 5, 6, 7, 8, 9, 10});
}

std::string target(int number) {
    return "hitstobj" + std::to_string(number);
}

void plaquesAndCasket(Player& player) {
    player.pressEach({"hit1", "thing12", "back_btn", "hit2", "thing13", "back_btn"});
    player.pressEach({"hit3", "thing14", "back_btn", "hit4", "thing15", "back_btn", "hit5"});
    player.use(hall::sunPlaque, target(1));
    player.use(hall::moonPlaque, target(2));
    player.use(hall::starPlaque, target(3));
    player.use(hall::crownPlaque, target(4));
    player.pressEach({"back_btn", "hit6", "zss1"});
    openCasket(player);
    player.awaitView("zoom10");
    player.pressEach({"thing24", "thing25", "thing26", "thing27", "thing28", "thing29", "back_btn"});
}

void etagere(Player& player) {
    player.pressEach({"hit7", "back_btn", "hit8"});
    player.use(hall::bell, target(5));
    player.use(hall::swan, target(6));
    player.use(hall::rose, target(7));
    player.use(hall::candle, target(8));
    player.use(hall::shell, target(9));
    player.use(hall::hourglass, target(10));
    player.pressEach({"thing1", "back_btn"});
}

void mosaic(Player& player) {
    player.pick(hall::kaleidoscope);
    for (int cell = 1; cell <= hall::cells; ++cell) {
        player.press("zs1", 3);
        player.press("thing" + std::to_string(hall::tile(cell).number));
    }
    player.press("close1");
    player.pressEach({"hit9", "back_btn", "bt1", "hit13", "zss1"});
    for (int cell = 1; cell <= hall::cells; ++cell) player.use(hall::tile(cell), target(20 + cell));
    player.awaitView("zoom24");
    player.pressEach({"thing2", "thing16", "thing19", "back_btn", "bt2"});
}

void dancerAndFortune(Player& player) {
    player.pressEach({"hit10", "thing21", "back_btn", "hit11"});
    player.use(hall::windingKey, target(11));
    player.use(hall::scissors, target(30));
    player.pressEach({"thing22", "back_btn", "bt1", "hit14"});
    player.use(hall::token, target(12));
    player.pressEach({"thing17", "thing20", "back_btn"});

    player.pick(hall::matches);
    player.pressEach({"zs1", "close1", "hit15"});
    player.use(hall::lantern, target(13));
    player.press("zs1", 5);
    player.pressEach({"thing18", "back_btn", "bt2"});
}

void cannonAndDoor(Player& player) {
    player.press("hit12");
    player.use(hall::mirrorBall, target(14));
    player.use(hall::powder, target(15));
    player.use(hall::taper, target(16));
    player.awaitView("bg1");
    player.press("hit12");
    player.awaitView("zoom2");
    player.press("hit16");
    player.press("zs1");
    player.use(hall::scissors, target(18));
    player.pressEach({"thing23", "back_btn", "hit17"});
    player.use(hall::doorKey, target(19));
}

void walkthrough(Player& player) {
    plaquesAndCasket(player);
    etagere(player);
    mosaic(player);
    dancerAndFortune(player);
    cannonAndDoor(player);
}

} // namespace

Guide guideToLevel8() {
    return {.level = 8,
            .walkthrough = walkthrough,
            .solvers = {{"sprv1.s1", openCasket}, {"place20.sprv2.s1", orderMosaic}}};
}

} // namespace walk
