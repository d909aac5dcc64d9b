/*
 * Checks level 6 where a scene plays in two parts, an item is looked at while a lock is taking it,
 * or a mechanism is left or jammed halfway. The walkthrough sets up the moment, and the test then
 * interrupts it or waits it out. Frame numbers serve as the measure of how far a beast, a shutter
 * or the gate has got.
 */
#include "levels/level06/level6.h"
#include "tests/support/in_level.h"

using namespace std::chrono_literals;

namespace {

using Level6 = testing_support::InLevel<6>;
using tent = levels::level6;

TEST_F(Level6, AStartledBeastSendsThePlayerBackWithTheWayInStillOpen) {
    walkUpTo("hitstobj5");
    player.awaitView("bg1");
    session->wait(100ms);
    EXPECT_TRUE(player.canPress("hit8")) << "the blocker of the first part outlived its view";
    EXPECT_THAT(session->bar(), testing::Contains(tent::rat.number)) << "the rat went before the ostrich saw it";

    hasty.press("hit8");
    session->wait(300ms);
    EXPECT_FALSE(player.canPress("back_btn")) << "the elephant's second part did not play";
    player.press("thing15");
    hasty.pressEach({"back_btn", "hit8"});
    // Coming in again must show the scene already at its end, frame 86; a part that had started
    // over would be caught on some other frame by the hasty player.
    EXPECT_EQ(player.clip("place5").frame(), 86) << "the second part played twice";
}

TEST_F(Level6, TheRatLeavesTheBarOnceBothBeastsHaveSeenIt) {
    walkUpTo("hitstobj6");
    EXPECT_THAT(session->bar(), testing::Not(testing::Contains(tent::rat.number)));
    EXPECT_FALSE(player.clip("storagedevice.stobj17").visible());
}

// The parade poster hangs whole in the tent's wide view, and the walkthrough reads it only there.
TEST_F(Level6, TheParadeReadFromTheWideViewOpensTheTrackBox) {
    walkUpTo("panel2.objj.zs1");
    player.turnDials({"panel2.objj.sol3.s", {2, 4, 1, 3}});
    EXPECT_TRUE(player.canPress("thing14")) << "the box set as the poster shows stayed shut";
}

TEST_F(Level6, TheWatchComesBackFromEveryLookUntilItsLockTakesIt) {
    walkUpTo("panel4.objj.zs1");
    // The look is made twice because a watch that came back only the first time would pass a
    // single try.
    for (int look = 0; look < 2; ++look) {
        player.press("close1");
        EXPECT_TRUE(player.clip("storagedevice.stobj4").visible());
        EXPECT_THAT(session->bar(), testing::Contains(tent::watch.number));
        player.pick(tent::watch);
    }
}

TEST_F(Level6, TheWatchFreedWhileItsCloseUpIsOpenDoesNotComeBack) {
    walkUpTo("sol4.s4", 9);
    hasty.pick(tent::watch);
    session->wait(1s);
    // The lock has taken the watch while its close-up was open, so closing must not do what it
    // does after an ordinary look, which is to put the icon back.
    player.press("close1");
    EXPECT_FALSE(player.clip("storagedevice.stobj4").visible());
    EXPECT_THAT(session->bar(), testing::Not(testing::Contains(tent::watch.number)));
}

TEST_F(Level6, ALockLeftInTheMomentItOpensStillOpensItsWell) {
    walkUpTo("sol5.s4", 4);
    hasty.press("back_btn");
    session->wait(1s);
    EXPECT_EQ(player.clip("cup.cu3").frame(), 2);
}

TEST_F(Level6, TheWagonHoldsThePlayerWhileAShutterWindsEvenThroughACloseUp) {
    walkUpTo("place14.zs1", 2);
    hasty.pick(tent::barrelOrgan);
    // Closing a close-up could wake the room beneath it, and the hasty player does so before the
    // shutter has stopped.
    hasty.press("close1");
    EXPECT_FALSE(player.canPress("bt2")) << "the player could walk away from a shutter half wound";
}

TEST_F(Level6, TheCrankJamsTheWinchUntilItIsTaken) {
    walkUpTo("place14.zs1", 2);
    session->wait(2s);
    ASSERT_EQ(player.clip("place14").frame(), 85);
    player.press("place14.zs1");
    session->wait(2s);
    // The second try gets the same two seconds that suffice once thing18 is out, so staying on
    // frame 85 means jammed and not merely slow.
    EXPECT_EQ(player.clip("place14").frame(), 85);

    player.pressEach({"thing18", "place14.zs1"});
    session->wait(2s);
    EXPECT_EQ(player.clip("place14").frame(), 118);
}

TEST_F(Level6, TheLastShutterAnswersATapOfItsOwnOnceTheCrankIsOut) {
    walkUpTo("place14.zs1", 2);
    session->wait(2s);
    player.press("place14.zs4");
    session->wait(2s);
    EXPECT_EQ(player.clip("place14").frame(), 85) << "the shutter wound up with the crank still through its staple";

    player.pressEach({"thing18", "place14.zs4"});
    session->wait(2s);
    EXPECT_EQ(player.clip("place14").frame(), 118);
}

TEST_F(Level6, TheGateShutsItsBoltsAgainOnEveryVisitAndOpensOnce) {
    walkUpTo("hitstobj9");
    player.press("fdoor.zs1", 2);
    EXPECT_EQ(player.clip("fdoor").frame(), 4);
    player.pressEach({"bt1", "bt2"});
    EXPECT_EQ(player.clip("fdoor").frame(), 2);

    // The bolts fell back to frame 2 when the player went away, so the full five presses are
    // needed: 2 plus 5 gives 7. The two presses made before leaving count for nothing.
    player.press("fdoor.zs1", 5);
    EXPECT_EQ(player.clip("fdoor").frame(), 7) << "the open gate was not seen";
    session->wait(2s);
    EXPECT_EQ(session->screen(), "escapepage");
}

} // namespace
