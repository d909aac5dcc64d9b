/*
 * Takes level 4 off the walkthrough's path and checks that items are not lost, spent early or
 * given twice. In most tests the walkthrough first plays up to a named press, that press included,
 * and the test goes on from there with its own moves. The player lets things settle after a move,
 * while hasty acts before they have; session gives the bar, the view and the passing of time.
 */
#include "levels/level04/level4.h"
#include "tests/support/in_level.h"

using namespace std::chrono_literals;

namespace {

using Level4 = testing_support::InLevel<4>;
using caravan = levels::level4;
using testing::Contains;

TEST_F(Level4, ALockLeftBeforeItOpensKeepsItsClueAndCanBeSolvedAgain) {
    walkUpTo("cup.puz.s2");
    hasty.press("back_btn");
    session->wait(1s);
    // The second's wait gives the lock time to open behind the player's back, so this check cannot
    // pass merely by coming too early.
    EXPECT_FALSE(player.canPress("thing8"));
    EXPECT_THAT(session->bar(), Contains(caravan::roundMedal.number));
    player.press("zss1");
    player.turnDials({"cup.puz.s", {3, 2, 1}});
    player.press("thing8");
}

TEST_F(Level4, TheAlbumsIconShowsTheRecordsLeftInIt) {
    walkUpTo("thing25"); // the handwheel, which shares its number with the last record, is taken by now
    player.press("close7_mc");
    EXPECT_FALSE(player.clip("storagedevice.stobj7.obj7.thing25").visible());
    EXPECT_TRUE(player.clip("storagedevice.stobj7.obj7.thing27").visible());
    player.use(caravan::records, "hitstobj2");
    // With a single record in hand the use must change nothing: gramph1 stays on its first frame
    // and the count on the icon still reads 1.
    EXPECT_EQ(player.clip("gramph1").frame(), 1) << "one record was enough";
    EXPECT_EQ(player.clip("storagedevice.stobj25.txtt1").text(), "1");
}

TEST_F(Level4, TheTinIsNotLostByLeavingTheCannonMidShot) {
    walkUpTo("hitstobj7");
    session->wait(700ms);
    player.press("back_btn");
    EXPECT_TRUE(player.canPress("hit9"));
    player.pressEach({"zss53", "thing10"});
}

TEST_F(Level4, TheCannonCanBeLoadedFromTheRoomAndAReturnToTheTheatreIsNotHeldUp) {
    walkUpTo("hitstobj6");
    player.press("back_btn");
    EXPECT_FALSE(player.canPress("hitstobj7"));
    hasty.press("hit7");
    EXPECT_TRUE(player.canPress("back_btn"));
    player.press("back_btn");
    player.use(caravan::cannonball, "hitstobj7");
    player.pressEach({"zss53", "thing10"});
}

TEST_F(Level4, TheSafesDialsCanBeGoneUpToWithTheFlapDown) {
    player.pressEach({"hit4", "zss2", "zss3"});
    EXPECT_EQ(session->view(), "zoom7");
}

TEST_F(Level4, ThePlaybillComesOnceAndDoesNotWakeThePageButton) {
    player.pressEach({"hit3", "thing27", "back_btn", "hit6", "thing19", "back_btn", "hit11", "thing14", "back_btn"});
    player.pressEach({"hit12", "thing18", "back_btn", "hit8", "zs34", "thing1", "back_btn", "hit16", "zss51", "zss51"});
    // Five things and the playbill make six. The second press of zss51 would make it seven if the
    // playbill came twice, and thing3 below, the true seventh, is what wakes next_inv.
    EXPECT_EQ(session->bar().size(), 6U);
    EXPECT_FALSE(player.canPress("next_inv"));
    player.pressEach({"back_btn", "hit1", "zs1", "zs2", "thing3"});
    EXPECT_TRUE(player.canPress("next_inv"));
}

TEST_F(Level4, TheScrewdriverComesBackIfTheCageIsLeftMidTurn) {
    walkUpTo("hitstobj8");
    EXPECT_FALSE(player.clip("storagedevice.stobj18").visible());
    hasty.pressEach({"back_btn", "hit13"});
    EXPECT_TRUE(player.clip("storagedevice.stobj18").visible());
    EXPECT_FALSE(player.canPress("thing15"));
}

TEST_F(Level4, TheLanternWaitsForItsLeverAndTheTubsForThePlaybill) {
    player.press("hit10");
    player.press("l1", 3);
    EXPECT_EQ(player.clip("cup1.l1").frame(), 1);
    player.pressEach({"back_btn", "hit11", "thing14", "back_btn", "hit14", "zss6"});
    // The playbill behind hit16 has not been fetched yet, so the horse is refused and must stay in
    // the bar.
    player.use(caravan::horse, "hitstobj12");
    EXPECT_THAT(session->bar(), Contains(caravan::horse.number));
}

TEST_F(Level4, TheLeverAndTheTubsShowAtOnceBehindTheirCloseUps) {
    walkUpTo("thing10");
    player.pressEach({"back_btn", "hit10"});
    EXPECT_EQ(player.clip("cup1.l1.lever").frame(), 1);
    player.pick(caravan::tin);
    player.pressEach({"zs29", "thing11", "close10_mc"});
    // The lantern's view stayed open under the tin's close-up, so the lever has to appear without
    // the player leaving and coming back.
    EXPECT_EQ(player.clip("cup1.l1.lever").frame(), 2);

    player.pressEach({"back_btn", "hit16", "zss51", "back_btn", "hit14"});
    player.pick(caravan::playbill);
    player.pressEach({"zs30", "zs31"});
    EXPECT_EQ(player.clip("ringCurtain").frame(), 1);
    player.press("zs32");
    EXPECT_EQ(player.clip("ringCurtain").frame(), 2);
}

} // namespace
