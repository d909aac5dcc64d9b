/*
 * Checks level 5 where a puzzle depends on the order of the finds, on an item not yet found, or on
 * a move made while something is still playing. The walkthrough brings the player to the moment in
 * question, or the test presses its own way there from the start. Short waits then place the
 * checks before or after a change, and the outcome is read from the bar, the icons, the clips'
 * frames and the view.
 */
#include "levels/level05/level5.h"
#include "tests/support/in_level.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

using Level5 = testing_support::InLevel<5>;
using tent = levels::level5;
using testing::Contains;
using testing::Not;

// Answers for the icon alone. Whether the item is held is a separate question for session->bar(),
// and the tests that care about both ask both.
bool iconShown(const walk::Player& player, engine::Item item) {
    return player.clip("storagedevice.stobj" + std::to_string(item.number)).visible();
}

TEST_F(Level5, TheCardsTellTheOrderTheyWereFoundInAndThatOrderIsTheTeaChestsCode) {
    walkUpTo("hit13"); // the star was found first, then the sun, then the moon
    EXPECT_EQ(player.clip("storagedevice.stobj17.txt3").text(), "1");
    EXPECT_EQ(player.clip("storagedevice.stobj15.txt1").text(), "2");
    EXPECT_EQ(player.clip("storagedevice.stobj16.txt2").text(), "3");

    player.turnDials({"solll2.s", {2, 3, 4}}); // the signs in their own order
    session->wait(1s);
    EXPECT_EQ(player.clip("cup2").frame(), 1);
    // Each dial takes the sign of the card found at that place, and a sign's frame is its own
    // number plus one. Sun, moon and star are signs 1, 2 and 3, so star, sun, moon gives 4, 2, 3.
    player.turnDials({"solll2.s", {4, 2, 3}});
    player.press("thing5");
    EXPECT_THAT(session->bar(), Not(Contains(tent::sunCard.number)));
}

TEST_F(Level5, TheTeaChestsLidShowsWhichCardIsStillToFind) {
    walkUpTo("thing15"); // the star and the sun are found, the moon not yet
    player.pressEach({"back_btn", "hit13"});
    EXPECT_EQ(player.clip("cup2.dealt1").frame(), 2);
    EXPECT_EQ(player.clip("cup2.dealt2").frame(), 2);
    // The moon belongs to dealt3 because it is the third find, although it comes second in the
    // signs' own order.
    EXPECT_EQ(player.clip("cup2.dealt3").frame(), 1);
}

TEST_F(Level5, TheTeaChestCanBeSolvedAgainAndGivesNothingMore) {
    walkUpTo("thing5");
    player.pressEach({"back_btn", "hit13"});
    EXPECT_EQ(player.clip("cup2").frame(), 2);
    player.turnDials({"solll2.s", {4, 2, 3}});
    // The wait leaves room for a second opening to play, so that thing5 is not found missing only
    // because the check came early.
    session->wait(1s);
    EXPECT_FALSE(player.canPress("thing5"));
    EXPECT_EQ(player.clip("cup2").frame(), 2);
}

TEST_F(Level5, TheSwitchboardWaitsForTheLocketWhileItsLampsFollowTheMiddleSwitches) {
    player.pressEach({"hit3", "zss22"});
    // A switch has three positions and comes round again, so three presses show the lamp on 2, 3
    // and 1 and leave s2 where it began.
    for (const int lamp : {2, 3, 1}) {
        player.press("solll1.s2");
        EXPECT_EQ(player.clip("solll1.a1").frame(), lamp);
    }
    player.turnDials({"solll1.s", {1, 3, 2, 3, 1, 1, 3, 1, 3, 2, 2, 1}});
    session->wait(1s);
    EXPECT_EQ(session->view(), "zoom28");
    // The twelve switches go in threes, and a lamp repeats the middle one of its three. Lamp a2
    // follows s5, set to 1, and a4 follows s11, set to 2. The view and the live s1 show that the
    // right setting alone opens nothing.
    EXPECT_EQ(player.clip("solll1.a2").frame(), 1);
    EXPECT_EQ(player.clip("solll1.a4").frame(), 2);
    EXPECT_TRUE(player.canPress("solll1.s1"));
}

TEST_F(Level5, TheLocketLooksAtInTheMomentTheBoardSpendsItLeavesNoIconBehind) {
    walkUpTo("solll1.s11"); // the press that sets the board
    hasty.pick(tent::locket);
    session->wait(1s);
    EXPECT_THAT(session->bar(), Not(Contains(tent::locket.number)));
    // Closing the close-up is the step that could put the icon back, so the bar and the icon are
    // both asked about after it.
    player.press("close8_mc");
    EXPECT_FALSE(iconShown(player, tent::locket));
    EXPECT_THAT(session->bar(), Not(Contains(tent::locket.number)));
}

TEST_F(Level5, TheRubyIsPocketedOnceByGoingBackFromTheOpenDrawer) {
    walkUpTo("zs2");
    hasty.press("back_btn");
    // Nobody pressed thing12: leaving the open drawer is what pockets the ruby. The return through
    // hit4 then checks that it is not lying there to be taken a second time.
    EXPECT_THAT(session->bar(), Contains(tent::ruby.number));
    player.press("hit4");
    EXPECT_FALSE(player.canPress("thing12"));
    player.press("back_btn");
    const std::vector<int> held = session->bar();
    EXPECT_EQ(std::ranges::count(held, tent::ruby.number), 1);
}

// The ball's drawer stands ajar on a ring that hangs over the table's own drawer: a tap on the ring is the ball's.
TEST_F(Level5, ThePullRingOpensTheBallsDrawerAndNotTheTablesBelowIt) {
    walkUpTo("hitstobj2");
    player.awaitView("zoom5");
    session->wait(1s);
    // The tap below proves nothing unless the ball's drawer already stands ajar, so the test stops
    // here if it does not.
    ASSERT_EQ(player.clip("place1").frame(), 3);
    // A tap on a bare point goes to whatever lies uppermost there, which is the question, whereas
    // a press by name would choose the clip beforehand.
    session->tap(player.clip("place1.ring").box().centre());
    session->wait(1s);
    EXPECT_EQ(session->view(), "zoom5");
    EXPECT_EQ(player.clip("place1").frame(), 4);
}

TEST_F(Level5, TheLighterIsAwayWhileACandleCatchesAndTheLastCandleCatchesSooner) {
    player.pressEach({"hit14", "thing27", "back_btn", "hit5", "thing2"});
    EXPECT_THAT(session->bar(), Not(Contains(tent::purse.number))) << "the purse lies in the dark";

    hasty.use(tent::lighter, "hitstobj11");
    session->wait(100ms);
    EXPECT_FALSE(iconShown(player, tent::lighter));
    session->wait(200ms);
    EXPECT_TRUE(iconShown(player, tent::lighter));

    hasty.use(tent::lighter, "hitstobj8");
    session->wait(300ms);
    // This candle is slower than the one at hitstobj11: there the icon was back after 300 ms in
    // all, here it is still away at 300 ms and back by 600 ms.
    EXPECT_FALSE(iconShown(player, tent::lighter));
    session->wait(300ms);
    EXPECT_TRUE(iconShown(player, tent::lighter));

    hasty.use(tent::lighter, "hitstobj9");
    hasty.press("back_btn"); // before it has caught
    EXPECT_TRUE(iconShown(player, tent::lighter));
    EXPECT_FALSE(player.clip("s2").visible());
    player.press("hit5");
    // The candle at hitstobj9 is not tried again. After the attempt cut short there, this one is
    // enough for the purse to be taken and the lighter to be spent.
    player.use(tent::lighter, "hitstobj10");
    player.press("thing2");
    EXPECT_THAT(session->bar(), Contains(tent::purse.number));
    EXPECT_THAT(session->bar(), Not(Contains(tent::lighter.number)));
}

TEST_F(Level5, TheClockWaitsForTheParrotsCard) {
    player.pressEach({"hit9", "zss3"});
    player.drag("solll4.big", player.clip("solll4.hit1").box().centre());
    player.drag("solll4.small", player.clip("solll4.hit2").box().centre());
    // Both hands now lie on their marks, and the wait would let the clock open if the hands were
    // all it needed.
    session->wait(1s);
    EXPECT_EQ(session->view(), "zoom12");
    player.press("back_btn");
    EXPECT_EQ(player.clip("clock").frame(), 1);
}

TEST_F(Level5, ThePalmistryHandTipsOnlyOneWayAndCanBeTappedEmpty) {
    player.pressEach({"hit7", "thing9", "back_btn"});
    player.pick(tent::palmHand);
    player.tilt(-0.8F, 500ms); // the wrist is still stoppered
    player.tilt(0, 100ms);
    player.press("zs12");
    // A full second's tilt to this side still leaves the hand on frame 2, so it is the tap on zs13
    // that brings out thing4.
    player.tilt(0.8F, 1s);
    player.tilt(0, 100ms);
    EXPECT_EQ(player.clip("panel9_mc.hand").frame(), 2);
    player.pressEach({"zs13", "thing4", "close9_mc"});
    EXPECT_THAT(session->bar(), Contains(tent::egg.number));
    EXPECT_THAT(session->bar(), Not(Contains(tent::palmHand.number)));
}

TEST_F(Level5, TheLastCharmPullsThePlayerBackToTheCabinetWhereverTheyHaveGone) {
    walkUpTo("hitstobj20");
    hasty.pressEach({"back_btn", "back_btn"});
    // This shows that the player really got away; without it the next check could pass because
    // they had never left the cabinet.
    EXPECT_EQ(session->view(), "bg1");
    session->wait(400ms);
    EXPECT_EQ(session->view(), "zoom21");
    player.pressEach({"thing3", "thing6"});
    EXPECT_FALSE(player.canPress("zss4"));
}

TEST_F(Level5, TheBarThatLiftsWithAClosedUpOpenKeepsTheRoomAsleep) {
    walkUpTo("zs28");
    hasty.pick(tent::scarf);
    session->wait(1s);
    EXPECT_EQ(session->view(), "bg1");
    // The bar has finished lifting by now, but the scarf's close-up still lies over the room, so
    // only closing it may wake hit19.
    EXPECT_FALSE(player.canPress("hit19"));
    player.press("close6_mc");
    EXPECT_TRUE(player.canPress("hit19"));
    EXPECT_EQ(player.clip("fdoor").frame(), 2);
}

TEST_F(Level5, GoingBackFromTheTurnedLockStillEndsTheLevel) {
    walkUpTo("hitstobj16");
    hasty.press("back_btn");
    session->wait(1s);
    EXPECT_EQ(session->screen(), shell::levelCompleteScreen);
}

} // namespace
