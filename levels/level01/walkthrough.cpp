// The way through the penny arcade, for the tests and the tools.
#include "levels/level01/level1.h"
#include "tools/walk/guide.h"

namespace walk {
namespace {

using arcade = levels::level1;

// These codes repeat the solutions in declareDials and declareTiles and must change with them. A
// path is the puzzle's clip and the stem of its parts: `accor.puzzle` and `p`.
const Code tune{"accor.puzzle.p", {1, 2, 3}};
const Code ballDials{"puzzle.s", {1, 2, 3, 4}};
const Code wagons{"puzz", {4, 3, 2, 1}};
const Code ducks{"c", {1, 2, 3, 4}};

// Starts on "pg1" and ends there. A hotspot's name means what the current wall makes of it: `hit4`
// opens "s1" from "pg1", but "s7" from "pg2".
void musicAndBalls(Player& player) {
    player.pressEach({"hit4", "firstdr", "object1", "object2", "back_btn", "hit8", "object5", "back_btn"});
    player.pressEach({"hit7", "object10", "back_btn"});
    player.pick(arcade::sleeve);
    player.pressEach({"disk", "object3", "close1", "backbutton", "hit6"});
    player.use(arcade::record, "gramph.gramph");
    player.pressEach({"stand", "object4", "back_btn", "hit3"});
    player.use(arcade::bulb, "stand2");
    // No back button is pressed first, as the lit bulb leads back to "pg2" by itself. Entering
    // "s7" also sets ballzm, which the second dial lock needs.
    player.pressEach({"hit4", "object6", "object7", "object8", "back_btn", "object9", "pre_btn"});

    player.pick(arcade::music);
    // `clue1` unrolls the music and has to come before the dials are turned.
    player.pressEach({"clue1", "close2", "hit5", "hitac", "accor"});
    player.turnDials(tune);
    player.pressEach({"hitacco", "back_btn"});
    player.use(arcade::heartBall, "h1");
    player.use(arcade::diamondBall, "h2");
    player.use(arcade::starBall, "h3");
    player.use(arcade::moonBall, "h4");
    player.press("object20");
    // All else that was picked up has been spent by now, so just these three are left.
    player.awaitBar({arcade::joystick, arcade::cherries, arcade::seven});
}

void cabinets(Player& player) {
    player.pressEach({"hit6", "hits9"});
    player.turnDials(ballDials);
    player.pressEach({"object11", "object12", "back_btn"});
    player.pick(arcade::balloons);
    player.pressEach({"balloons", "balloons.ora", "balloons", "balloons.blu", "balloons", "balloons.gre", "balloons"});
    player.pressEach({"object13", "close3"});
    player.pick(arcade::postcard);
    // The postcard has been opened, which the wagons need, and the four `ump` presses set the
    // flags that the ducks need.
    player.pressEach({"close4", "hit3", "ump1", "ump2", "back_btn", "hit9", "ump3", "ump4", "back_btn"});

    player.pressEach({"backbutton", "hit1"});
    player.swapTiles(wagons);
    player.pressEach({"object14", "object15", "object16", "back_btn", "hit5"});
    player.swapTiles(ducks);
    // This `hit2` opens "s20", for the fortune that the slot machine waits for.
    player.pressEach({"object17", "object18", "back_btn", "hit2", "back_btn", "pre_btn"});
}

void machines(Player& player) {
    player.press("hit2");
    player.use(arcade::joystick, "trq1");
    player.use(arcade::crank, "trq2");
    // `hit1` leads to "s16" here. Once the cog has mended the grabber, the same hotspot leads to
    // "s18".
    player.pressEach({"back_btn", "hit1"});
    player.use(arcade::claw, "trq3");
    player.use(arcade::cog, "trq4");
    player.pressEach({"hit1", "object19", "back_btn", "hit7"});

    // The order is fixed by the reels' sockets, from the penny to the seven.
    player.use(arcade::penny, "finaltrq");
    player.use(arcade::lemon, "num1");
    player.use(arcade::cherries, "num2");
    player.use(arcade::horseshoe, "num3");
    player.use(arcade::clover, "num4");
    player.use(arcade::seven, "num5");
    player.pressEach({"buttonlast", "object21", "back_btn", "backbutton", "hit7"});
    player.use(arcade::key, "dr1");
    player.awaitBar({});
    // Opening the door leads to "pg2", whose entry effect then finishes the level.
    player.press("dr2");
}

void walkthrough(Player& player) {
    musicAndBalls(player);
    cabinets(player);
    machines(player);
}

} // namespace

Guide guideToLevel1() {
    return {.level = 1,
            .walkthrough = walkthrough,
            .solvers = {dialsTo(tune), dialsTo(ballDials), tilesTo(wagons), tilesTo(ducks)}};
}

} // namespace walk
