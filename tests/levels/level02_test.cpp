/*
 * Plays level 2 at the points where quick touches, repeated visits and drags could upset its
 * state. Most tests walk up to a step and then switch between player, which waits for the level,
 * and hasty, which does not. Raw session calls stand in where the exact spot or moment of a touch
 * matters. The bar shows what was gained or spent, and clip frames and canPress show how far a
 * puzzle has got.
 */
#include "levels/level02/level2.h"
#include "tests/support/in_level.h"

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

using Level2 = testing_support::InLevel<2>;
using stall = levels::level2;

// All three throws come before the level has answered the first. The back button stays off until
// the level returns to bg1 by itself, and then one paper is there and not three. The ticket alone
// in the bar shows that the balls are spent.
TEST_F(Level2, OnlyTheLastClownPaysEvenIfTheBallsComeAtOnce) {
    player.pressEach({"hit1", "thing1", "backbtn", "hit2"});
    for (const char* clown : {"hitobj3", "hitobj2", "hitobj1"}) hasty.use(stall::balls, clown);
    EXPECT_FALSE(player.canPress("backbtn"));
    player.awaitView("bg1");
    EXPECT_TRUE(player.canPress("paphit1"));
    for (const char* gone : {"paphit2", "paphit3", "hit2"}) EXPECT_FALSE(player.canPress(gone)) << gone;
    player.pressEach({"paphit1", "thing4", "backbtn"});
    EXPECT_THAT(session->bar(), ElementsAre(stall::ticket.number));
}

// Nothing is walked through beforehand, so the pick-up falls within the level's first moments, and
// its start must not empty the bar.
TEST_F(Level2, APickUpBeforeTheFirstStartIsKept) {
    hasty.pressEach({"hit1", "thing1"});
    session->wait(1s);
    EXPECT_THAT(session->bar(), ElementsAre(stall::balls.number));
}

// The first way out adds the stable to the bar. A second visit and return must leave the bar
// exactly as it was.
TEST_F(Level2, LeavingTheMonkeyBringsTheStableAlongOnce) {
    walkUpTo("hitobj6");
    player.press("backbtn");
    const std::vector<int> held = session->bar();
    EXPECT_THAT(held, Contains(stall::stable.number));
    player.pressEach({"hit5", "backbtn"});
    EXPECT_EQ(session->bar(), held);
}

TEST_F(Level2, TheMalletGoesBackUnlessItLandsOnThePig) {
    walkUpTo("thing17");
    player.press("backbtn");
    const stage::Clip icon = player.clip("inventory.obj16");
    // The pig's centre is measured in the room. Later drops reuse the point, also in the close
    // view behind hit7, where it must not count as a hit.
    const stage::Point pig = player.clip("pig2").box().centre();
    player.drag("inventory.obj16", {700, 400});
    EXPECT_TRUE(icon.visible());
    EXPECT_FALSE(player.canPress("zoomhit"));

    player.press("hit7");
    player.drag("inventory.obj16", pig); // in a close view it is only selected
    player.press("backbtn");
    EXPECT_FALSE(player.canPress("zoomhit"));

    player.drag("inventory.obj16", pig);
    EXPECT_TRUE(player.canPress("zoomhit"));
    EXPECT_THAT(session->bar(), Not(Contains(stall::mallet.number)));
}

// From across the room and on its shelf.
TEST_F(Level2, ATapOnThePigWithTheMalletInHandShowsAtOnceHowToBreakIt) {
    walkUpTo("thing17");
    player.press("backbtn");
    for (const char* way : {"", "hit8"}) {
        if (*way != '\0') player.press(way);
        player.pick(stall::mallet);
        // Tapping a point and not a named clip leaves it to the stage to decide what lies on top
        // there.
        session->tap(player.clip("pig2").box().centre());
        EXPECT_TRUE(player.clip("draghint").shown()) << session->view();
        EXPECT_TRUE(player.clip("draghint.glide").playing()) << session->view();
    }
    player.drag("inventory.obj16", player.clip("pig2").box().centre());
    EXPECT_TRUE(player.canPress("zoomhit"));
}

TEST_F(Level2, AViewChangeCancelsTheMalletsDrag) {
    walkUpTo("thing17");
    player.press("backbtn");
    player.pressEach({"hit15", "thing2", "backbtn", "hit8"});
    player.use(stall::star, "hitobj4");
    player.pressEach({"thing7", "backbtn", "hit11"});
    player.pick(stall::doll);
    player.pressEach({"ehit", "thing8", "close1"});
    player.use(stall::key, "hitobj11");
    player.use(stall::pendulum, "hitobj12");
    player.pressEach({"thing19", "backbtn"});
    player.use(stall::bulb, "hitobj13");
    player.pick(stall::mallet);
    player.pressEach({"hit4", "hitg1"});
    hasty.press("diff2.m1", 3); // the safe takes the player back to its table a moment later
    hasty.press("backbtn");

    const stage::Clip icon = player.clip("inventory.obj16");
    const stage::Point pig = player.clip("pig2").box().centre();
    // Down, move and up are sent one by one so that the view can change between them. The icon is
    // hidden while it is dragged, returns when the level goes to s5, and the late release over the
    // pig's old place must not set anything off.
    session->down(icon.box().centre());
    session->move(pig);
    EXPECT_FALSE(icon.visible());
    player.awaitView("s5");
    session->up(pig);
    EXPECT_TRUE(icon.visible());
    EXPECT_FALSE(player.clip("ss").visible());
}

// The middle of the square arbor in its brass boss, as the chest's close view draws it.
TEST_F(Level2, TheCrankTakesOnTheDrawnSocket) {
    walkUpTo("hitg2");
    player.awaitView("s14");
    for (int wind = 1; wind <= 2; ++wind) { // and again, once a wrong note has let it run down
        player.pick(stall::crank);
        // The tap goes to the drawn spot itself, so the test fails if the area that takes the
        // crank does not cover it.
        session->tap({937, 363});
        session->wait(100ms);
        // Leaving frame 1 within 100 ms shows that the crank has taken hold, in the second round
        // as well as in the first.
        EXPECT_NE(player.clip("redpuzz").frame(), 1) << wind;
        session->wait(3s);
        player.press("numhit1");
        session->wait(1s);
    }
}

// The right notes, 2, 4, 1, 3, do not open the way before the crank is used. After it, one note
// and a second use of the crank come first, and the full tune must still count. The empty bar
// shows that the crank is spent in the end.
TEST_F(Level2, TheTuneCountsOnlyOnceHeardAndCanBeHeardAgain) {
    player.pressEach({"glasshit", "thing3", "hit10", "hitg2", "numhit2", "numhit4", "numhit1", "numhit3"});
    EXPECT_EQ(session->view(), "s14");
    player.use(stall::crank, "hitobj10");
    player.press("numhit2");
    player.use(stall::crank, "hitobj10");
    player.pressEach({"numhit2", "numhit4", "numhit1", "numhit3"});
    EXPECT_EQ(session->view(), "s13");
    EXPECT_THAT(session->bar(), testing::IsEmpty());
}

// Closing after 250 ms cuts the shot short, and the icon then has no numc clip at all. After a
// full shot it has one, on frame 1.
TEST_F(Level2, APopgunPutAwayInMidShotHasNotShownItsTreat) {
    walkUpTo("hitobj9");
    session->wait(250ms);
    player.press("close5");
    EXPECT_FALSE(player.clip("inventory.obj14.numc"));
    player.pick(stall::popgun);
    player.pressEach({"m_hit", "close5"});
    EXPECT_EQ(player.clip("inventory.obj14.numc").frame(), 1);
}

// The badge is read while the close-up is open and numc after it closes, and both stand on frame
// 2. The popgun's badge stays on 1, so the two treats keep separate ranks.
TEST_F(Level2, ATreatsCloseUpShowsTheRankThatItsIconWillGet) {
    walkUpTo("paperhit");
    EXPECT_EQ(player.clip("panel7_mc.token.badge").frame(), 2);
    player.press("close7");
    EXPECT_EQ(player.clip("inventory.obj18.numc").frame(), 2);
    player.pick(stall::popgun);
    EXPECT_EQ(player.clip("panel5_mc.gun.badge").frame(), 1);
}

} // namespace
