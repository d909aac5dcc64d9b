/*
 * Follows level 14 through its one-way moments, its rockets and the shuffle to the way out, and
 * checks that no order of steps leaves the player stuck. Most tests walk up to a step, leave or
 * hurry at an awkward time, and then ask which clips can still be pressed. The last one starts a
 * session of its own over a prepared save and adds up the totals.
 */
#include "levels/level14/level14.h"
#include "tests/support/in_level.h"
#include "tests/support/scratch_folder.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using Level14 = testing_support::InLevel<14>;
using top = levels::level14;

TEST_F(Level14, OnceTheHoopBurnsTheCannonIsTheOnlyWayOnAndFiresOnce) {
    walkUpTo("hitstobj1");
    player.awaitView("zoom5");
    EXPECT_FALSE(player.canPress("back_btn"));
    hasty.use(top::torch, "hitstobj2");
    hasty.awaitView("bg1");
    session->wait(3s);
    EXPECT_FALSE(player.canPress("hit1"));
    EXPECT_FALSE(player.canPress("stobj1"));
    hasty.pressEach({"hit3", "back_btn"});
    EXPECT_TRUE(player.canPress("place1.zss1"));
}

TEST_F(Level14, ARocketWaitsForThePlayerAndOnlyItsOwnBurstIsInTheSky) {
    walkUpTo("hitstobj5");
    // Long enough for a rocket to burn out unseen; frame 4 on arrival shows that it starts only
    // when the player comes to watch.
    session->wait(10s);
    hasty.press("hit4");
    EXPECT_EQ(player.clip("place4").frame(), 4);
    player.press("place4.zss1");
    EXPECT_TRUE(player.clip("vi1").visible());
    EXPECT_FALSE(player.clip("vi2").visible());

    player.pressEach({"back_btn", "hit5", "zss1"});
    player.turnDials({"so1.s", {5, 7, 9, 2}});
    EXPECT_EQ(session->view(), "zoom6") << "the chest opened with three rockets unlit";
}

TEST_F(Level14, TheLastRocketStillGoesOffIfTheChestIsOpenedFirst) {
    walkUpTo("hitstobj11");
    player.pressEach({"hit5", "zss1"});
    player.turnDials({"so1.s", {5, 7, 9, 2}});
    hasty.pressEach({"back_btn", "hit4"});
    EXPECT_EQ(player.clip("place6").frame(), 11);
    // The sixth place has finished, while the seventh begins on this arrival and takes up to 1.8 s
    // to reach frame 11.
    EXPECT_EQ(player.clip("place7").frame(), 4);
    session->wait(1800ms);
    EXPECT_EQ(player.clip("place7").frame(), 11);
    EXPECT_TRUE(player.canPress("back_btn"));
}

TEST_F(Level14, TheFishIsOutOfReachUntilTheBalloonBursts) {
    walkUpTo("hitstobj12");
    player.press("back_btn");
    EXPECT_FALSE(player.canPress("hit12"));
    EXPECT_FALSE(player.canPress("thing4"));
    player.use(top::dart, "hitstobj13");
    player.press("thing4");
    EXPECT_TRUE(player.clip("hit12").visible());
    player.press("place12.zss1");
    EXPECT_FALSE(player.canPress("thing4"));
}

TEST_F(Level14, NoGuessDuringTheShuffleAndLeavingHandsTheBallBack) {
    walkUpTo("hitstobj18");
    session->wait(2s);
    EXPECT_FALSE(player.canPress("co1.zs12"));
    EXPECT_FALSE(player.canPress("stobj7"));
    // Leaving in the middle of the shuffle and coming back must restore both the ball and the
    // first press of the game.
    player.pressEach({"back_btn", "zss1"});
    EXPECT_TRUE(player.canPress("stobj7"));
    EXPECT_TRUE(player.canPress("co1.zs11"));
}

TEST_F(Level14, ThePrizeStaysWithinReachAfterSteppingBack) {
    walkUpTo("hitstobj18");
    // The first guess is made in the initialiser and the later ones in the step. A wrong guess
    // shows zoom33, where the ball is put back into play before guessing again; the loop ends only
    // when a guess leads elsewhere.
    for (player.press("co2.zs12"); session->view() == "zoom33"; player.press("co2.zs12")) {
        player.press("co3.zs11");
        player.use(top::ball, "hitstobj20");
    }
    EXPECT_THAT(session->bar(), ElementsAre(top::torch.number, top::ball.number));
    player.press("back_btn");
    EXPECT_THAT(session->bar(), ElementsAre(top::torch.number));

    player.pressEach({"place15.zss1", "back_btn", "back_btn", "thing12", "hit11", "place15.zss1"});
    EXPECT_EQ(player.clip("place15").frame(), 7);
}

TEST_F(Level14, TheWinchRaisesTheGrilleInPlainSightEvenBeforeTheCurtainsOpen) {
    walkUpTo("hitstobj17");
    player.pressEach({"hit14", "winch.zs1"});
    // Gives the grille time to reach frame 36 while the player stands at the winch, with no visit
    // to the gate needed.
    session->wait(3s);
    EXPECT_EQ(player.clip("place16").frame(), 3);
    EXPECT_EQ(player.clip("place16.grille").frame(), 36);
    player.pressEach({"back_btn", "hit13", "place16.zss1"});
    EXPECT_EQ(session->view(), "zoom39");
}

TEST_F(Level14, TheGrilleBarsTheGateUntilTheWinchIsTurned) {
    walkUpTo("hitstobj16");
    player.pressEach({"back_btn", "hit14"});
    EXPECT_FALSE(player.canPress("winch.zs1"));
    player.pressEach({"back_btn", "hit13"});
    player.use(top::torch, "hitstobj17");
    player.pressEach({"hit13", "place16.zss1"});
    // The same press leads to zoom39 once the winch has been turned, so zoom35 is the barred gate.
    EXPECT_EQ(session->view(), "zoom35");
}

TEST_F(Level14, TheWayOutLeadsToTheTotalsAndDoesNotStoreItsScore) {
    const testing_support::ScratchFolder home;
    // Has to be written before the session starts on this folder. The totals come from it: 81967 +
    // 25000 = 106967 points, and 61 + 200 = 261 seconds, which is 04:21.
    home.write("Tovrinal.toml", "timeCount3 = 61\ngameScore3 = 81967\ntimeCount14 = 200\n");
    session = std::move(*playtest::Session::start(data, {.level = 14, .seed = 1, .home = home.path()}));
    walkUpTo("place16.zss1");
    const stage::Clip document = session->level().parent().parent();
    EXPECT_FALSE(document["options"].visible());

    // One millisecond short of 900, so the two waits pin the change of screen to that moment.
    session->wait(899ms);
    EXPECT_EQ(session->view(), "zoom39");
    session->wait(1ms);
    ASSERT_EQ(session->screen(), shell::gameCompleteScreen);
    EXPECT_EQ(document["totalscore_mc"].text(), "106967"); // a level's first stored time sets its score: 25000
    EXPECT_EQ(document["totaltime_mc"].text(), "04:21");
    EXPECT_THAT(home.read("Tovrinal.toml"), testing::Not(testing::HasSubstr("gameScore14")));
}

} // namespace
