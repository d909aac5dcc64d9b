/*
 * Plays level 12 to the places where items, locks and long effects meet, and checks that each one
 * is spent, kept or blocked at the right moment. A test walks up to a named step, acts, and then
 * reads the view, the clip frames and the bar. Where an effect takes time, the checks stand on
 * both sides of a wait, so that too early fails as well as too late. Hasty is used where the next
 * action has to overtake an effect that is still pending.
 */
#include "levels/level12/level12.h"
#include "shell/services.h"
#include "tests/support/in_level.h"

using namespace std::chrono_literals;

namespace {

using Level12 = testing_support::InLevel<12>;
using wagon = levels::level12;

TEST_F(Level12, AHungryLionTurnsFromTheBallAndItStaysInHand) {
    walkUpTo("storagedevice.stobj8"); // the meat is in hand, before the lion
    hasty.pick(wagon::ball);
    hasty.press("hitstobj4");
    // Frame 2 is the lion turned away, which lasts less than 200 ms, so it has to be looked at
    // before any wait.
    EXPECT_EQ(player.clip("place4").frame(), 2);
    session->wait(200ms);
    EXPECT_EQ(player.clip("place4").frame(), 1);
    EXPECT_THAT(session->bar(), testing::Contains(wagon::ball.number));
    EXPECT_FALSE(player.clip("storagedevice.stobj10").glow()) << "the ball is still selected";

    player.use(wagon::meat, "hitstobj4"); // and he still eats
    // Waits on the frame and not on a fixed time, so the test does not depend on how long the lion
    // takes to lie down.
    player.await("the lion lying down", [this] { return player.clip("place4").frame() == 10; });
    player.press("zss1");
    EXPECT_EQ(session->view(), "zoom25");
}

TEST_F(Level12, TheBearDrumsOnceOnTheVisitAfterHeIsSentOffAndHoldsEverythingMeanwhile) {
    walkUpTo("hitstobj3");
    player.press("zs1");
    EXPECT_EQ(session->view(), "bg1");
    player.press("hit5");
    session->wait(100ms);
    EXPECT_FALSE(player.canPress("back_btn"));
    EXPECT_FALSE(player.canPress("storagedevice.stobj12")) << "the bar is held too";
    EXPECT_FALSE(player.canPress("next_inv"));
    // Makes 3.5 s since the visit began, by which time the drumming rests on its last frame, 11.
    session->wait(3400ms);
    EXPECT_EQ(player.clip("place2").frame(), 11);
    player.pressEach({"back_btn", "hit5"});
    // Read straight after coming back in, when a second performance would show an earlier frame.
    EXPECT_EQ(player.clip("place2").frame(), 11);
    EXPECT_TRUE(player.canPress("thing10"));
}

TEST_F(Level12, TheFurledParasolLeadsToItsStrapFromTheDresserAndTheDoorUntilItIsOpen) {
    // Each pair is the press that opens a view and the parasol clip seen in it. One back_btn must
    // lead from zoom32 to where the next view can be opened, or the loop stops at its second
    // round.
    const std::pair<const char*, const char*> seenLarge[] = {{"hit2", "zss3"}, {"hit10", "zss1"}};
    for (const auto& [view, parasol] : seenLarge) {
        player.pressEach({view, parasol});
        EXPECT_EQ(session->view(), "zoom32") << "from " << view;
        player.press("back_btn");
    }
    // Opens the parasol by its strap, so the second loop meets the same two views with the other
    // outcome.
    player.pressEach({"hit8", "zs1", "back_btn"});
    for (const auto& [view, parasol] : seenLarge) {
        player.press(view);
        EXPECT_FALSE(player.canPress(parasol)) << "the open parasol leaves its press to what lies behind it";
        player.press("back_btn");
    }
}

TEST_F(Level12, TheHoopIsOnePressAwayFromTheLanternAndFromTheActBillAboveIt) {
    // A way must hold at least one press, as its last names it in the failure message. The last
    // press has to land in zoom9 itself, and a single back_btn has to undo the whole way.
    const std::vector<std::vector<const char*>> ways = {{"hit11"}, {"hit1", "zss1"}};
    for (const auto& way : ways) {
        for (const char* press : way) player.press(press);
        EXPECT_EQ(session->view(), "zoom9") << "by " << way.back();
        EXPECT_TRUE(player.canPress("hitstobj1")) << "the fuel goes on from here";
        player.press("back_btn");
    }
}

TEST_F(Level12, TheBagShowsOnlyWhatIsStillInItAndGoesOnceEmptied) {
    walkUpTo("thing5");
    // Builds the path of a thing inside the bag's own icon, so what is checked is the picture in
    // the bar and not the open panel.
    const auto inBag = [this](const char* thing) {
        return player.clip(std::string("storagedevice.stobj17.") + thing).visible();
    };
    player.press("close5");
    EXPECT_THAT(session->bar(), testing::Contains(wagon::bag.number));
    EXPECT_FALSE(inBag("thing5"));
    EXPECT_TRUE(inBag("thing6"));
    player.pick(wagon::bag);
    player.pressEach({"thing6", "close5"});
    EXPECT_THAT(session->bar(), testing::Not(testing::Contains(wagon::bag.number)));
}

// The hat box's lock wants the bill unrolled to its fourth scene; the bill goes once it opens, even from a close-up
// opened in the moment between.
TEST_F(Level12, TheHatBoxWaitsForTheWholeBillAndSpendsItOnce) {
    walkUpTo("storagedevice.stobj4");
    player.press("zs1", 4);
    player.pressEach({"close4", "hit4", "zss1"});
    // These are the right figures, tried one touch of the bill too early; the code alone must not
    // open the box.
    player.turnDials({"puzz3.s", {2, 3, 5, 4}});
    session->wait(1s);
    EXPECT_EQ(session->view(), "zoom17") << "opened on the fourth touch of the bill";

    player.pressEach({"back_btn", "back_btn"});
    player.pick(wagon::actBill);
    player.pressEach({"zs1", "close4", "hit4", "zss1"});
    // Leaves the last dial at 3, one press short of 4. The press on puzz3.s4 then completes 2, 3,
    // 5, 4, and the bill can be picked up before the lock's effect runs.
    player.turnDials({"puzz3.s", {2, 3, 5, 3}});
    hasty.press("puzz3.s4");
    hasty.pick(wagon::actBill);
    session->wait(1s);
    EXPECT_EQ(session->view(), "zoom18");
    player.press("close4");
    EXPECT_FALSE(player.clip("storagedevice.stobj4").visible());
    EXPECT_THAT(session->bar(), testing::Not(testing::Contains(wagon::actBill.number)));
}

TEST_F(Level12, ADialTouchedAsItsViewOpensTurnsNothing) {
    walkUpTo("zss1"); // into the trunk's lock
    const stage::Point firstDial{395, 436};
    // Lands at a bare point in the instant the view opens. The same tap 100 ms later turns the
    // dial from 1 to 2, which shows that the point was right and only the moment wrong.
    session->tap(firstDial);
    EXPECT_EQ(player.clip("puzz1.s1").frame(), 1);
    session->wait(100ms);
    session->tap(firstDial);
    EXPECT_EQ(player.clip("puzz1.s1").frame(), 2);
}

TEST_F(Level12, StepsBackFromASolvedLockFindTheTrunkOpenAllTheSame) {
    walkUpTo("zss1"); // into the trunk's lock
    // Dials ignore touches in the view's first moments, so without this wait the code would not be
    // entered.
    session->wait(100ms);
    hasty.turnDials({"puzz1.s", {2, 3, 4, 5}});
    hasty.press("back_btn");
    EXPECT_EQ(session->view(), "zoom5");
    // The lock is solved but its effect has not run yet; the box must open within the next 300 ms
    // although the player has already left.
    EXPECT_EQ(player.clip("box1").frame(), 1);
    session->wait(300ms);
    EXPECT_EQ(session->view(), "zoom5");
    EXPECT_EQ(player.clip("box1").frame(), 2);
    EXPECT_TRUE(player.canPress("thing7"));
    EXPECT_FALSE(player.canPress("zss1")) << "the way to the solved lock is still offered";
}

TEST_F(Level12, TheDoorTakesCrankKeyAndKnobInThatOrderAndStandsOpenBeforeTheScore) {
    walkUpTo("hit10");
    // Tried first on the crank's place, the knob must change nothing: the door stays on frame 1
    // and the knob in the bar.
    player.use(wagon::knob, "hitstobj9");
    EXPECT_EQ(player.clip("place9").frame(), 1);
    EXPECT_THAT(session->bar(), testing::Contains(wagon::knob.number));
    player.use(wagon::crank, "hitstobj9");
    player.use(wagon::doorKey, "hitstobj10");
    hasty.use(wagon::knob, "hitstobj11");
    EXPECT_FALSE(player.canPress("back_btn"));
    // The score is expected between 2.9 s and 3.1 s after the knob, with the door already seen on
    // frame 11 before it.
    session->wait(2900ms);
    EXPECT_NE(session->screen(), shell::levelCompleteScreen);
    EXPECT_EQ(player.clip("place9").frame(), 11);
    session->wait(200ms);
    EXPECT_EQ(session->screen(), shell::levelCompleteScreen);
}

} // namespace
