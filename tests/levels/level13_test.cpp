/*
 * Tests the button panel on a sketched level and then the puzzles of level 13 in play. ButtonPanel
 * sets up one panel with the timings a test asks for, presses buttons and compares the frames of
 * all five at once. The level tests look mostly at overlaps: a panel opened just before an effect
 * arrives, a view left just after its puzzle is solved, or a press made before its condition
 * holds. Each of them walks up to a step first and then checks that nothing is lost, spent twice
 * or left blocked.
 */
#include "levels/level13/level13.h"
#include "puzzles/button_set.h"
#include "shell/services.h"
#include "tests/support/in_level.h"
#include "tests/support/sketched_level.h"

using namespace std::chrono_literals;

namespace {

// The button panels, on a sketched level: buttons 1 to 3 of five are right.
struct ButtonPanel : testing_support::SketchedLevel {
    // The two durations choose how a miss behaves. With both empty a wrong button never shows;
    // with flash it lights and everything goes out together after that time; with dropsBack it
    // lights, puts the right ones out at once and later falls back alone.
    void begin(engine::Duration flash, engine::Duration dropsBack = {}) {
        level->prop("puz").onAppear(puzzles::buttonSet(*level, {.buttons = 5,
                                                                .right = 3,
                                                                .needs = ready,
                                                                .flash = flash,
                                                                .dropsBack = dropsBack,
                                                                .success = {.opens = solved}}));
        start({testing_support::Sketch("puz", 1, family("s", 5, 2))});
    }
    // Frame 1 is dark and frame 2 lit, so {1, 1, 1, 2, 1} means that only button 4 is lit.
    std::vector<int> lit() const {
        std::vector<int> frames;
        for (int button = 1; button <= 5; ++button) frames.push_back(clip("puz.s" + std::to_string(button)).frame());
        return frames;
    }

    // The panel reads this flag at each press and not once at the start, so a test may change it
    // after begin.
    bool ready = true;
    bool solved = false;
};

TEST_F(ButtonPanel, RightButtonsStayLitInAnyOrderAndAWrongOneDarkensOnlyThem) {
    ready = false;
    begin({});
    press("puz.s3");
    press("puz.s1");
    // Button 5 is wrong: it puts out 3 and 1, which were right, and stays dark itself.
    press("puz.s5");
    EXPECT_THAT(lit(), testing::ElementsAre(1, 1, 1, 1, 1));
    for (const char* button : {"puz.s2", "puz.s3", "puz.s1"}) press(button);
    // Gives a success time to arrive, so the check shows that the panel refused and was not merely
    // slow.
    stage.advance(1s);
    EXPECT_FALSE(solved) << "all lit, but the panel is not yet wanted";
    ready = true;
    press("puz.s1"); // a lit one again only asks once more
    EXPECT_EQ(shell.ads, 1);
    EXPECT_FALSE(canPress("puz.s4"));
    stage.advance(300ms);
    EXPECT_TRUE(solved);
}

TEST_F(ButtonPanel, AMissThatDropsBackIsSeenThrownButPutsOutOnlyTheRightOnesAtOnce) {
    begin({}, 300ms);
    press("puz.s1");
    press("puz.s4");
    EXPECT_THAT(lit(), testing::ElementsAre(1, 1, 1, 2, 1)) << "the miss shows, and the right one is out";
    // Pressed while the miss is still showing, this one must outlive it: when button 4 falls back
    // at 300 ms, button 2 stays lit.
    press("puz.s2");
    stage.advance(300ms);
    EXPECT_THAT(lit(), testing::ElementsAre(1, 2, 1, 1, 1)) << "the miss falls back by itself, alone";
    press("puz.s1");
    press("puz.s3");
    stage.advance(300ms);
    EXPECT_TRUE(solved);
}

TEST_F(ButtonPanel, AFlashingMissPutsOutAllAfterItsDelayEvenOnceTheRightOnesHaveOpenedIt) {
    begin(100ms);
    press("puz.s1");
    press("puz.s4");
    EXPECT_THAT(lit(), testing::ElementsAre(2, 1, 1, 2, 1));
    // Halfway through the flash, so buttons 2 and 3 join 1 while all three are still lit and
    // complete the set before the lights go out.
    stage.advance(50ms);
    press("puz.s2");
    press("puz.s3"); // inside the flash: still opens
    EXPECT_EQ(shell.ads, 1);
    stage.advance(50ms);
    EXPECT_THAT(lit(), testing::ElementsAre(1, 1, 1, 1, 1));
    // Makes 300 ms since the finishing press; the darkening in between must not cancel the
    // success.
    stage.advance(250ms);
    EXPECT_TRUE(solved);

    press("hit1"); // and afresh on the next visit
    press("back_btn");
    EXPECT_THAT(lit(), testing::ElementsAre(1, 1, 1, 1, 1));
}

using Level13 = testing_support::InLevel<13>;
using wagon = levels::level13;

TEST_F(Level13, TheBatteryBoxTakesItsCellsInTheirOrderWhateverViewLiesUnderIt) {
    walkUpTo("storagedevice.stobj6"); // the battery box open, its cells in hand
    // Looks the frame up afresh at each call, because the cells change it between checks.
    const auto beds = [this] { return player.clip("panel6.objj").frame(); };
    // The flat cell goes in last, after the round and the square one. Offered first it must be
    // refused and stay in the bar.
    player.use(wagon::flatCell, "hitstobj11");
    EXPECT_EQ(beds(), 1);
    EXPECT_THAT(session->bar(), testing::Contains(wagon::flatCell.number));
    player.use(wagon::roundCell, "hitstobj11");
    EXPECT_EQ(beds(), 2);
    // The icon in the bar carries its own picture of the cells, which has to keep step with the
    // beds in the panel: both go from 2 here to 4 at the end.
    EXPECT_EQ(player.clip("storagedevice.stobj6.obj6").frame(), 2);

    player.pressEach({"close6", "hit3"});
    EXPECT_THAT(session->bar(), testing::Contains(wagon::batteryBox.number)) << "closing it never spends it";
    player.pick(wagon::batteryBox);
    EXPECT_EQ(beds(), 2) << "it keeps its cells between looks";
    player.use(wagon::squareCell, "hitstobj11");
    player.use(wagon::flatCell, "hitstobj11");
    EXPECT_EQ(beds(), 4);
    EXPECT_EQ(player.clip("storagedevice.stobj6.obj6").frame(), 4);
}

TEST_F(Level13, ABatteryBoxLookedAtAsTheLockerOpensIsSpentAllTheSame) {
    walkUpTo("solu3.s3");
    // Opens the box's panel after the locker is solved but before its view arrives, so zoom24
    // comes up underneath and the box can be spent only when the panel closes.
    hasty.pick(wagon::batteryBox);
    player.awaitView("zoom24");
    player.press("close6");
    EXPECT_FALSE(player.clip("storagedevice.stobj6").visible());
    EXPECT_THAT(session->bar(), testing::Not(testing::Contains(wagon::batteryBox.number)));
    EXPECT_TRUE(player.canPress("hitstobj6")) << "the open locker waits for its gear";
}

TEST_F(Level13, ThePictureBoardLeftAsItComesTogetherStillGivesTheMagnet) {
    walkUpTo("hitstobj7");
    hasty.swapTiles({"pux.solu4.s", {1, 2, 3, 4, 5, 6}});
    // Leaves before the finished picture has had its effect. The effect must still happen, yet not
    // pull the player out of bg1.
    hasty.press("back_btn");
    session->wait(1s);
    EXPECT_EQ(session->view(), "bg1");
    player.press("hit10");
    EXPECT_EQ(player.clip("pux").frame(), 3);
    EXPECT_TRUE(player.canPress("thing21"));
}

TEST_F(Level13, TheDrawerSlidesShutWhileFullAndStaysOutOnceEmptied) {
    walkUpTo("place3.zs1");
    player.pressEach({"back_btn", "hit6"});
    // Frame 2 is shut with the thing inside, frame 3 out and empty. The room and the close-up must
    // agree on which it is.
    EXPECT_EQ(player.clip("place3").frame(), 2) << "left full, the drawer is shut again";
    player.pressEach({"place3.zs1", "thing19", "back_btn"});
    EXPECT_EQ(player.clip("place3").frame(), 3) << "the room shows it out and empty";
    player.press("hit6");
    EXPECT_EQ(player.clip("place3").frame(), 3);
    EXPECT_FALSE(player.canPress("thing19"));
}

TEST_F(Level13, ThePowerLightsTheSignOnceWhileTheWagonStaysFreeAndTheWiringCardIsSpent) {
    walkUpTo("solu5.s3");
    player.awaitView("bg1");
    // The lights must still be on their way to frame 7 here, or the check that the room stays free
    // meanwhile would prove nothing.
    EXPECT_LT(player.clip("lig").frame(), 7);
    EXPECT_TRUE(player.canPress("hit1")) << "the sign holds nobody up while it lights";
    EXPECT_THAT(session->bar(), testing::Not(testing::Contains(wagon::wiringCard.number)));
    session->wait(2s);
    EXPECT_EQ(player.clip("lig").frame(), 7);
    player.pressEach({"hit1", "back_btn"});
    EXPECT_EQ(player.clip("lig").frame(), 7) << "it plays only the first time";
    player.press("hit1");
    // Reached through hit1, so a back_btn that merely retraced the steps would end in that view
    // and not in bg1.
    player.press("marquee.zss1");
    EXPECT_EQ(session->view(), "zoom34");
    player.press("back_btn");
    EXPECT_EQ(session->view(), "bg1") << "back from the sign leads to the main room, however it was reached";
}

TEST_F(Level13, TheWiringCardLookedAtAsThePowerComesOnHoldsTheRoomUntilItsPanelCloses) {
    walkUpTo("solu5.s3");
    hasty.pick(wagon::wiringCard);
    player.awaitView("bg1");
    EXPECT_FALSE(player.canPress("hit1")) << "the room came alive under the panel";
    player.press("close8");
    EXPECT_THAT(session->bar(), testing::Not(testing::Contains(wagon::wiringCard.number)));
    EXPECT_TRUE(player.canPress("hit1"));
}

TEST_F(Level13, TheReleaseWaitsForTheFuseAndTheOpenDoorIsSeenBeforeTheScore) {
    walkUpTo("hit15");
    player.press("release.zs1");
    // Still the view from before the press: without the fuse the release does nothing.
    EXPECT_EQ(session->view(), "zoom38");
    player.use(wagon::doorFuse, "hitstobj10");
    EXPECT_EQ(player.clip("release").frame(), 3) << "the button lights with the fuse";
    hasty.press("release.zs1");
    EXPECT_EQ(session->view(), "zoom39");
    EXPECT_EQ(player.clip("exitdoor").frame(), 2);
    EXPECT_FALSE(player.canPress("back_btn"));
    // Measured from the engine's own constant, so the check follows if that time is changed: no
    // score 100 ms before it, and the score once it is reached.
    session->wait(engine::wayOutSeen - 100ms);
    EXPECT_NE(session->screen(), shell::levelCompleteScreen);
    session->wait(100ms);
    EXPECT_EQ(session->screen(), shell::levelCompleteScreen);
}

TEST_F(Level13, TheButtonBoxPressedBeforeTheSignIsSeenCloseWaitsAndOpensAfterALook) {
    walkUpTo("solu5.s3");
    player.awaitView("bg1");
    session->wait(2s); // the sign lit in the room, readable from there
    // The right three buttons, but pressed before the sign has been visited close to, so the box
    // must not open.
    player.pressEach({"hit14", "zss1", "solu6.puc.s1", "solu6.puc.s2", "solu6.puc.s3"});
    EXPECT_EQ(session->view(), "zoom35") << "the sign not yet read close to, the box stays shut";
    // Out to the room, into the sign and back, then to the box again; that visit is what the
    // second try has and the first lacked.
    player.pressEach({"back_btn", "back_btn", "lig.zss1", "back_btn", "hit14", "zss1"});
    EXPECT_EQ(player.clip("solu6.puc.s1").frame(), puzzles::buttonDark) << "dealt afresh, never stuck lit";
    player.pressEach({"solu6.puc.s1", "solu6.puc.s2", "solu6.puc.s3"});
    EXPECT_EQ(session->view(), "zoom36");
    EXPECT_TRUE(player.canPress("thing14"));
}

} // namespace
