/*
 * Checks level 8 where the order of the player's moves is free, or where they leave, look at
 * something or come back while a scene is under way. The plaques and the mosaic are laid in the
 * test's own arrangement, and dials, tiles and mirror are then read back by frame, from close by
 * and from the view outside. Other tests wait past the end of a scene to see when the room can be
 * touched again.
 */
#include "levels/level08/level8.h"
#include "tests/support/in_level.h"
#include "tools/walk/banner.h"

namespace {

using hall = levels::level8;
using Level8 = testing_support::InLevel<8>;
using namespace std::chrono_literals;
using testing::Contains;

TEST_F(Level8, TheCasketsCodeIsTheSameWhicheverNicheEachPlaqueHangsIn) {
    walkUpTo("hitstobj1"); // the sun is in niche 1
    // The niches 1 to 4 now get sun, star, crown and moon, and the dial of the same number bears
    // the same sign: frame 4 of hh is the star on dial 2, frame 3 the moon on dial 4. The code
    // turned for this hanging is 4, 2, 1, 3.
    player.use(hall::starPlaque, "hitstobj2");
    player.use(hall::crownPlaque, "hitstobj3");
    player.use(hall::moonPlaque, "hitstobj4");
    EXPECT_GT(player.clip("place1.ie3").frame(), 1) << "niche 3 lit no gem";
    EXPECT_FALSE(player.canPress("hitstobj2")) << "a filled niche takes a second plaque";
    player.pressEach({"back_btn", "hit6"});
    EXPECT_EQ(player.clip("box10.cu.cu.s2.hh").frame(), 4) << "the casket does not show the star of niche 2";
    player.press("zss1");
    EXPECT_EQ(player.clip("sprv1.s4.hh").frame(), 3) << "dial 4 does not bear the moon of niche 4";
    player.turnDials({"sprv1.s", {4, 2, 1, 3}});
    player.awaitView("zoom10");
    EXPECT_TRUE(player.canPress("thing29"));
}

TEST_F(Level8, TheCasketOpensEvenIfThePlayerStepsBackAsTheLastDialTurns) {
    walkUpTo("sprv1.s4", 2);
    hasty.press("back_btn");
    // The player has left the dials before the casket opens, so the opening has to reach them in
    // this view.
    EXPECT_EQ(session->level().label(), "zoom10");
    session->wait(1s);
    EXPECT_TRUE(player.canPress("thing24"));
    EXPECT_FALSE(player.canPress("zss1")) << "the solved dials can be entered again";
}

TEST_F(Level8, TheRoomStaysShutUnderAMatchboxOpenedWhileTheDancerRises) {
    walkUpTo("hitstobj11");
    hasty.pick(hall::matches);
    session->wait(4s); // past the end of her rising
    EXPECT_FALSE(player.canPress("back_btn")) << "the room came alive under the panel";
    EXPECT_FALSE(player.canPress("hitstobj30"));
    // Two things keep the room shut, her rising and the close-up. The first is over, so closing
    // the second is what lets hitstobj30 be pressed.
    player.press("close1");
    EXPECT_TRUE(player.canPress("hitstobj30"));
}

TEST_F(Level8, TheScissorsStayInTheBarAfterTheirFirstCut) {
    walkUpTo("hitstobj30");
    EXPECT_THAT(session->bar(), Contains(hall::scissors.number));
}

TEST_F(Level8, AKaleidoscopePutAwayBeforeItsLastTileComesBackAsItWas) {
    walkUpTo("thing4");
    player.press("close1");
    EXPECT_THAT(session->bar(), Contains(hall::kaleidoscope.number));
    player.pick(hall::kaleidoscope);
    // A kaleidoscope started afresh would stand on frame 1, so frame 9 shows that the turns
    // already made were kept.
    EXPECT_EQ(player.clip("panel1.objj").frame(), 9);
    EXPECT_TRUE(player.canPress("zs1"));
}

TEST_F(Level8, TheKaleidoscopesCrankTurnsWhereverItsGripStands) {
    walkUpTo("thing1");
    player.pressEach({"back_btn"});
    player.pick(hall::kaleidoscope);
    // The grip at the end of the handle, a third of a turn further round after each click.
    const stage::Point grips[] = {{764, 204}, {676, 387}, {561, 219}};
    for (int click = 1; click <= 3; ++click) {
        // The tap goes to the point where the grip is drawn, not to a clip by name, so it fails if
        // the part that answers does not reach that far. The crank starts on frame 1, and click 3
        // must therefore bring frame 4.
        session->tap(grips[click - 1]);
        session->wait(walk::Player::Habits().pause);
        EXPECT_EQ(player.clip("panel1.objj").frame(), click + 1)
            << "the grip did not turn the crank at click " << click;
    }
    EXPECT_TRUE(player.canPress("thing3")) << "the third click let no tile fall";
}

TEST_F(Level8, AStruckMatchIsCarriedToTheLampAndLightsTheLantern) {
    walkUpTo("hit15");
    player.pick(hall::matches);
    EXPECT_FALSE(player.canPress("close1")) << "the struck box opened its close-up again";
    player.use(hall::lantern, "hitstobj13");
    EXPECT_EQ(player.clip("place13").frame(), 2);
    EXPECT_FALSE(player.canPress("zs1")) << "the mirror turns while the match is still on its way to the wick";
    session->wait(2s);
    EXPECT_TRUE(player.canPress("zs1"));
}

TEST_F(Level8, TheLampsMirrorStaysWhereItWasTurnedWhenThePlayerComesBack) {
    walkUpTo("hitstobj13");
    player.pressEach({"zs1", "zs1", "back_btn"});
    // The lit lamp stands on frame 2 and a press of zs1 adds one, so two presses make 4. It is
    // read first from the gallery and then again after going back in.
    EXPECT_EQ(player.clip("place13").frame(), 4) << "the gallery draws the beam at another angle";
    player.press("hit15");
    EXPECT_EQ(player.clip("place13").frame(), 4) << "the mirror turned back while the player was away";
}

TEST_F(Level8, AMosaicLaidWrongBecomesLooseTilesThatCanStillBePutRight) {
    walkUpTo("hitstobj27"); // seven tiles are in, each in its own lead
    // The last two tiles go into each other's cells. A tile shows its own number plus one, so cell
    // 8 with tile 9 stands on frame 10, while cell 1 with its own tile stands on 2.
    player.use(hall::tile(9), "hitstobj28");
    player.use(hall::tile(8), "hitstobj29");
    EXPECT_EQ(session->level().label(), "zoom26");
    EXPECT_TRUE(player.canPress("place20.sprv2.s1"));
    player.press("back_btn");
    EXPECT_EQ(player.clip("place20.s8").frame(), 10) << "the door does not show the tiles as they were laid";
    player.press("zss1");
    EXPECT_EQ(player.clip("place20.sprv2.s8").frame(), 10) << "the loose tiles were shuffled";
    EXPECT_EQ(player.clip("place20.sprv2.s1").frame(), 2) << "the loose tiles were shuffled";
    // Pressing two tiles changes them over: s1 receives tile 2 and so shows frame 3, which must
    // outlast leaving the door.
    player.pressEach({"place20.sprv2.s1", "place20.sprv2.s2", "back_btn", "zss1"});
    EXPECT_EQ(player.clip("place20.sprv2.s1").frame(), 3) << "the tiles changed over went back as the door was left";
    player.swapTiles({"place20.sprv2.s", {2, 3, 4, 5, 6, 7, 8, 9, 10}});
    player.awaitView("zoom24");
    EXPECT_EQ(player.clip("place20").frame(), 3);
    EXPECT_TRUE(player.canPress("thing19"));
}

TEST_F(Level8, TheLooseTilesComeRightOnlyOnceThePosterHasBeenSeen) {
    walkUpTo("close1"); // all nine tiles are in hand, and the poster has not been looked at
    player.pressEach({"bt1", "hit13", "zss1"});
    for (int cell = 1; cell <= hall::cells; ++cell) {
        // The tiles are laid one cell out, tile 2 in cell 1 and so on to tile 9 in cell 8, with
        // tile 1 in cell 9. No tile is right, so the mosaic cannot come out complete as it is
        // laid.
        player.use(hall::tile(cell % hall::cells + 1), "hitstobj" + std::to_string(20 + cell));
    }
    const walk::Code jester{"place20.sprv2.s", {2, 3, 4, 5, 6, 7, 8, 9, 10}};
    player.swapTiles(jester);
    session->wait(1s);
    EXPECT_EQ(session->level().label(), "zoom26") << "the door opened for a player who never saw the jester";
    // The way leads out to the poster behind hit9 and back to the same door, so the poster is what
    // differs at the second try.
    player.pressEach({"back_btn", "back_btn", "bt2", "hit9", "back_btn", "bt1", "hit13", "zss1"});
    player.swapTiles(jester);
    player.awaitView("zoom24");
}

TEST_F(Level8, TheCannonSendsThePlayerAwayAndFiresOnTheNextVisitBehindTheBlocker) {
    walkUpTo("hitstobj16");
    player.awaitView("bg1");
    EXPECT_TRUE(player.canPress("bt1")) << "the first part leaves the hall blocked";
    // The second part waits for this visit, however long the player has stayed away, and blocks
    // the gallery only until the glass has burst.
    player.press("hit12");
    player.awaitView("zoom2");
    EXPECT_FALSE(player.canPress("hit16")) << "the gallery can be touched before the glass has burst";
    session->wait(2s);
    EXPECT_TRUE(player.canPress("hit16"));
    EXPECT_EQ(player.clip("pla").frame(), 2);
    player.pressEach({"hit16", "back_btn", "hit16"});
    EXPECT_TRUE(player.canPress("zs1"));
}

TEST_F(Level8, TheCutKeyLiesInReachSoonAfterItsCordIsCut) {
    walkUpTo("hitstobj18");
    EXPECT_FALSE(player.canPress("thing23")) << "the key is taken in mid-air";
    session->wait(700ms);
    EXPECT_TRUE(player.canPress("thing23")) << "the key is still falling, out of reach";
    EXPECT_THAT(walk::pressedUnderBanner(*session), testing::IsEmpty()) << "the key lies under the banner";
}

} // namespace
