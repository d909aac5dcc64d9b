/*
 * Plays level 1 from chosen points of its walkthrough and then does what the walkthrough does not:
 * leaves early, turns pages with an item in hand, reopens a panel. walkUpTo sets the scene, player
 * acts at a pace the level can follow, and hasty is used where a touch must come before the level
 * has settled. Results are read from the view, the bar and clip frames.
 */
#include "levels/level01/level1.h"
#include "tests/support/in_level.h"

using namespace std::chrono_literals;

namespace {

using Level1 = testing_support::InLevel<1>;
using arcade = levels::level1;
using testing::Contains;
using testing::Not;

TEST_F(Level1, ASolvedDialPullsThePlayerIntoAViewWithABackButton) {
    walkUpTo("puzzle.s4", 3);
    // This press comes right after the dial is solved and must not stop the level from moving on
    // to s9 by itself.
    hasty.press("back_btn");
    EXPECT_FALSE(player.canPress("back_btn"));
    player.awaitView("s9");
    player.press("back_btn");
    EXPECT_EQ(session->view(), "pg1");
}

// The look at the board after the solving press is the level's, and sees the board as it was left.
TEST_F(Level1, TilesLeftBeforeTheyAreLookedAtStillOpenTheWay) {
    walkUpTo("hit5", 2);
    hasty.swapTiles({"c", {1, 2, 3, 4}});
    hasty.pressEach({"back_btn", "hit2"});
    session->wait(1s);
    EXPECT_EQ(session->view(), "s15");
    EXPECT_EQ(player.clip("capberow").frame(), 2);
}

// The press on the gramophone clip leaves the record in the bar although its icon still glows, so
// the glow alone does not mean selected. Picking it again makes the same target take it.
TEST_F(Level1, TurningToTheSecondPageDropsTheSelectionButNotItsGlow) {
    walkUpTo("close1");
    player.pick(arcade::record);
    player.pressEach({"backbutton", "gramph.gramph"});
    EXPECT_THAT(session->bar(), Contains(arcade::record.number));
    EXPECT_TRUE(player.clip("inventory.obj3").glow());
    player.use(arcade::record, "gramph.gramph");
    EXPECT_THAT(session->bar(), Not(Contains(arcade::record.number)));
}

TEST_F(Level1, TheHolesTakeNoBallBeforeTheGrilleIsUp) {
    walkUpTo("accor.puzzle.p3", 2);
    player.awaitView("s3");
    player.press("back_btn");
    player.use(arcade::heartBall, "h1");
    EXPECT_EQ(player.clip("holeboard.h1").frame(), 1);
    player.pressEach({"hitacco", "h1"}); // a miss has kept the ball in hand
    EXPECT_EQ(player.clip("grille").frame(), 2);
    EXPECT_EQ(player.clip("holeboard.h1").frame(), 2);
}

TEST_F(Level1, ReopeningTheBalloonsNeverStrandsThem) {
    walkUpTo("balloons.ora");
    EXPECT_FALSE(player.canPress("balloons.ora"));
    for (int time = 0; time < 2; ++time) {
        // Each round closes the panel at once and reopens it from the icon, which must not be left
        // showing ora.
        hasty.press("close3");
        EXPECT_FALSE(player.clip("inventory.obj11.obj11.ora").visible());
        player.pick(arcade::balloons);
    }
    player.pressEach({"balloons", "close3"});
    EXPECT_EQ(player.clip("inventory.obj11.obj11.blu").frame(), 2);
    player.pick(arcade::balloons);
    EXPECT_FALSE(player.canPress("balloons"));
    EXPECT_TRUE(player.canPress("balloons.blu"));
}

// Frame 2 of the pump goes with a push being possible and frame 1 with none.
TEST_F(Level1, ThePumpOnlyBeckonsWhileItCanBePushed) {
    walkUpTo("balloons");
    EXPECT_EQ(player.clip("panel3_mc.balloons.pump").frame(), 2);
    player.press("balloons.ora");
    EXPECT_EQ(player.clip("panel3_mc.balloons.pump").frame(), 1);
    player.pressEach({"balloons", "balloons.blu", "balloons", "balloons.gre", "balloons"});
    EXPECT_EQ(player.clip("panel3_mc.balloons.pump").frame(), 2);
}

// The penny goes in while object19 is still untaken, and all three clips stay on frame 1. After
// object19 is fetched, pressing finaltrq without picking the penny again moves them on.
TEST_F(Level1, TheSlotMachineWaitsForItsLastItemAndShowsIt) {
    walkUpTo("trq4");
    player.awaitView("pg1");
    player.press("hit7");
    player.use(arcade::penny, "finaltrq");
    for (const char* path : {"finaltrq", "coinflap", "lamp19"}) EXPECT_EQ(player.clip(path).frame(), 1) << path;
    player.pressEach({"back_btn", "hit1", "object19", "back_btn", "hit7", "finaltrq"});
    for (const char* path : {"finaltrq", "coinflap", "lamp19"}) EXPECT_EQ(player.clip(path).frame(), 2) << path;
}

} // namespace
