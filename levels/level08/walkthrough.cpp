// The way through the hall of mirrors, for the tests and the tools.
#include "levels/level08/level8.h"
#include "tools/walk/guide.h"

#include <string>

namespace walk {
namespace {

using hall = levels::level8;

// The gems by the niches, and the jester put back together two tiles at a time, however the tiles are dealt.
const Code casketLock{"sprv1.s", {4, 2, 1, 3}};
const Code jester{"place20.sprv2.s", {2, 3, 4, 5, 6, 7, 8, 9, 10}};

void plaquesAndCasket(Player& player) {
    player.pressEach({"hit1", "thing12", "back_btn", "hit2", "thing13", "back_btn"});
    player.pressEach({"hit3", "thing14", "back_btn", "hit4", "thing15", "back_btn", "hit5"});
    player.use(hall::sunPlaque, "hitstobj1");
    player.use(hall::moonPlaque, "hitstobj2");
    player.use(hall::starPlaque, "hitstobj3");
    player.use(hall::crownPlaque, "hitstobj4");
    player.pressEach({"back_btn", "hit6", "zss1"});
    player.turnDials(casketLock);
    player.awaitView("zoom10");
    player.pressEach({"thing24", "thing25", "thing26", "thing27", "thing28", "thing29", "back_btn"});
}

void etagere(Player& player) {
    player.pressEach({"hit7", "back_btn", "hit8"});
    // The magic mirror's reflection, turned the right way round: niches 1 to 6 are targets 5 to 10.
    int target = 5;
    for (const engine::Item ornament :
         {hall::bell, hall::swan, hall::rose, hall::candle, hall::shell, hall::hourglass}) {
        player.use(ornament, "hitstobj" + std::to_string(target++));
    }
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
    for (int cell = 1; cell <= hall::cells; ++cell)
        player.use(hall::tile(cell), "hitstobj" + std::to_string(20 + cell));
    player.awaitView("zoom24");
    player.pressEach({"thing2", "thing16", "thing19", "back_btn", "bt2"});
}

void dancerAndFortune(Player& player) {
    player.pressEach({"hit10", "thing21", "back_btn", "hit11"});
    player.use(hall::windingKey, "hitstobj11");
    player.use(hall::scissors, "hitstobj30");
    player.pressEach({"thing22", "back_btn", "bt1"});
    // A match is struck in its box, and lights the lantern as it goes into the lamp.
    player.pick(hall::matches);
    player.pressEach({"zs1", "close1", "hit14"});
    player.use(hall::token, "hitstobj12");
    player.pressEach({"thing17", "thing20", "back_btn", "hit15"});
    player.use(hall::lantern, "hitstobj13");
    player.press("zs1", 5);
    player.pressEach({"thing18", "back_btn", "bt2"});
}

void cannonAndDoor(Player& player) {
    player.press("hit12");
    player.use(hall::mirrorBall, "hitstobj14");
    player.use(hall::powder, "hitstobj15");
    player.use(hall::taper, "hitstobj16");
    player.awaitView("bg1");
    player.press("hit12");
    player.awaitView("zoom2");
    player.press("hit16");
    player.press("zs1");
    player.use(hall::scissors, "hitstobj18");
    player.pressEach({"thing23", "back_btn", "hit17"});
    player.use(hall::doorKey, "hitstobj19");
}

void walkthrough(Player& player) {
    for (const auto part : {plaquesAndCasket, etagere, mosaic, dancerAndFortune, cannonAndDoor}) part(player);
}

} // namespace

Guide guideToLevel8() {
    return {.level = 8, .walkthrough = walkthrough, .solvers = {dialsTo(casketLock), tilesTo(jester)}};
}

} // namespace walk
