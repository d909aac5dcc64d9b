/*
 * Checks level 9, whose locker code is drawn at random, so the tests read the numbers off the
 * stands or borrow the walkthrough's solver instead of naming them. Other tests follow the cases,
 * the organ, the drum and the lid through their frames, with waits that separate a change still
 * playing from one that is done. At the end the random code is tried by itself in a small sketched
 * level, where clue, lock and locker are bare clips and the drawn numbers can be read directly.
 */
#include "levels/level09/level9.h"
#include "puzzles/clue_code.h"
#include "tests/support/in_level.h"
#include "tests/support/sketched_level.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing_support::Sketch;

namespace {

using Level9 = testing_support::InLevel<9>;
using bandstand = levels::level9;

// The music stands, in the code's order.
constexpr std::array stands{"hit8", "hit10", "hit13", "hit16"};

// From the back of the bandstand, the number on each stand's sheet, as its digit's frame.
std::vector<int> readStands(walk::Player& player) {
    std::vector<int> frames;
    for (const std::string_view stand : stands) {
        player.press(stand);
        // The sheet is not there at once after the press. The way back becoming pressable is the
        // sign that the view has arrived, and only then is the digit's frame worth reading.
        player.await("the sheet", [&] { return player.canPress("back_btn"); });
        frames.push_back(player.clip("sr.tt.s").frame());
        player.press("back_btn");
    }
    return frames;
}

TEST_F(Level9, TheCodeOutlivesEveryReturnToTheLawnAndTheOpenLockerShowsWhatTheStandsShow) {
    player.press("bt1");
    const std::vector<int> drawn = readStands(player);
    // The numbers differ from game to game, so only their shape can be checked: four different
    // ones, with frames from 2 to 9.
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 4U);
    for (const int frame : drawn) {
        EXPECT_GE(frame, 2);
        EXPECT_LE(frame, 9);
    }
    // The walkthrough sets out from the side of the bandstand where the level begins, so the
    // player is brought round to it first.
    player.press("bt2");

    walkUpTo("thing10");
    player.pressEach({"back_btn", "bt1"});
    EXPECT_EQ(readStands(player), drawn);
    player.pressEach({"bt2", "hit2"});
    for (int digit = 1; digit <= 4; ++digit) {
        // The locker's digits run one frame behind the sheets': a sheet on frame 5 stands for a
        // locker digit on frame 4.
        EXPECT_EQ(player.clip("locker1.s" + std::to_string(digit)).frame(), drawn[digit - 1] - 1);
    }
}

TEST_F(Level9, TheProgrammeSpentWhileItsCloseUpIsOpenDoesNotComeBack) {
    walkUpTo("zss1", 3); // before the lyre locker's dials, with the programme read
    // The walkthrough's own solver turns the dials, so the test needs no code. The hasty player
    // does the turning, to leave time for opening the programme before the locker takes it.
    walk::guideTo(9)->solvers.front().solve(hasty);
    hasty.pick(bandstand::programme);
    player.awaitView("zoom4");
    player.press("close1");
    EXPECT_FALSE(player.clip("storagedevice.stobj6").visible());
    EXPECT_THAT(session->bar(), testing::Not(testing::Contains(bandstand::programme.number)));
}

TEST_F(Level9, TheKeyWaitsHiddenInItsSlotWhileACaseIsUndoneAndGoesWithTheSecond) {
    walkUpTo("hitstobj1");
    EXPECT_THAT(session->bar(), testing::Contains(bandstand::caseKey.number));
    // The key is still held, but its icon is hidden for as long as it is at work in the case.
    // Three presses of zs1 do not finish the case; the fourth does, and the icon returns.
    EXPECT_FALSE(player.clip("storagedevice.stobj11").visible());
    session->wait(300ms);
    player.press("panel4.objj.zs1", 3);
    EXPECT_FALSE(player.clip("storagedevice.stobj11").visible());
    player.press("panel4.objj.zs1");
    EXPECT_TRUE(player.clip("storagedevice.stobj11").visible());

    player.pressEach({"thing8", "close1"});
    player.pick(bandstand::paintedCase);
    player.use(bandstand::caseKey, "hitstobj2");
    // The whole bar is compared, in order, so this also shows that the key went with the second
    // case and that nothing else did.
    EXPECT_THAT(session->bar(),
                ElementsAre(bandstand::crank.number, bandstand::paintedCase.number, bandstand::pipe.number));
}

TEST_F(Level9, EitherPipeFitsEitherSocketAndEachSocketTakesOne) {
    walkUpTo("hitstobj6");
    player.use(bandstand::pipe, "hitstobj7");
    // The frames of place6 mark the organ's stages: 20 with the crank on, 36 with one pipe in, 48
    // and beyond with both. The second pipe is offered only once the first has settled.
    player.await("the first pipe in", [&] { return player.clip("place6").frame() == 36; });
    EXPECT_FALSE(player.clip("place6.hitstobj7").visible()) << "the filled socket would take the second pipe";
    player.use(bandstand::otherPipe, "hitstobj8");
    session->wait(2s);
    // The organ keeps moving once it plays, so its frame is only known to be 48 or later.
    EXPECT_GE(player.clip("place6").frame(), 48);
    EXPECT_THAT(session->bar(), testing::IsEmpty());

    player.pressEach({"back_btn", "hit5"});
    EXPECT_GE(player.clip("place6").frame(), 48) << "the organ should be playing at once";
    player.pressEach({"back_btn", "hit2", "zss2"});
    player.turnDials({"locker4.solv4.s", {3, 4, 2, 1}});
    player.awaitView("zoom4");
}

// The organ stands large beside the gate too, and a player fits its pipes there as readily as before it.
TEST_F(Level9, BesideTheGateEachSocketTakesItsPipe) {
    walkUpTo("hitstobj6");
    player.await("the crank on", [&] { return player.clip("place6").frame() == 20; });
    player.pressEach({"back_btn", "hit6"});
    player.awaitView("zoom44");
    player.use(bandstand::pipe, "hitstobj7");
    player.await("the first pipe in", [&] { return player.clip("place6").frame() == 36; });
    player.use(bandstand::otherPipe, "hitstobj8");
    player.await("the second pipe in", [&] { return player.clip("place6").frame() >= 48; });
    EXPECT_THAT(session->bar(), testing::IsEmpty());
}

TEST_F(Level9, TheDrumOpensOntoTheStageWhereItsThingsWait) {
    walkUpTo("hitstobj4");
    session->wait(800ms);
    // The change of view is pinned between 800 ms and one second: the drum is still in view here
    // and the stage must be there 200 ms later.
    EXPECT_EQ(session->view(), "zoom12");
    session->wait(200ms);
    EXPECT_EQ(session->view(), "zoom6");
    EXPECT_TRUE(player.canPress("thing12"));
    EXPECT_TRUE(player.canPress("thing14"));
    EXPECT_FALSE(player.canPress("zss1"));
}

TEST_F(Level9, TheCrankTurnsOnlyOnceTheLidIsWholeWhichLiftsItsCatchAndThenTheLidStaysWhole) {
    walkUpTo("place3.gap.s1");
    const auto catchLifted = [this] { return player.clip("place3.latch").frame() == 2; };
    // The walkthrough stopped halfway through the last exchange, with s1 pressed and s3 still to
    // come. The lid is not whole yet, so the crank may move but must not lift the catch.
    player.press("nn.zs1");
    EXPECT_EQ(player.clip("place3.nn").frame(), 2);
    EXPECT_FALSE(catchLifted());
    player.press("place3.gap.s3");
    session->wait(300ms);
    EXPECT_TRUE(catchLifted());
    EXPECT_FALSE(player.canPress("place3.gap.s2"));
    const auto lid = [this] {
        std::vector<int> frames;
        for (const char* tile : {"place3.gap.s1", "place3.gap.s2", "place3.gap.s3", "place3.gap.s4"})
            frames.push_back(player.clip(tile).frame());
        return frames;
    };
    EXPECT_THAT(lid(), ElementsAre(3, 2, 1, 4));
    player.pressEach({"back_btn", "hit3"});
    // The quarters and the catch are read again after leaving and returning, since a view built
    // anew might deal the lid afresh.
    EXPECT_THAT(lid(), ElementsAre(3, 2, 1, 4));
    EXPECT_TRUE(catchLifted());
    player.press("nn.zs1", 3);
    EXPECT_TRUE(player.canPress("thing3"));
}

TEST_F(Level9, TheLidsQuartersStayPutUntilTheSongCardHasShownThePicture) {
    walkUpTo("thing2");
    player.pressEach({"back_btn", "bt2", "hit3"});
    const auto firstQuarter = [this] { return player.clip("place3.gap.s1").frame(); };
    const int dealt = firstQuarter();
    // These two presses would exchange the first and third quarters. They are repeated below after
    // the song card's picture has been seen, so the card is all that differs between the two
    // tries.
    player.pressEach({"place3.gap.s1", "place3.gap.s3"});
    EXPECT_EQ(firstQuarter(), dealt) << "a picture put right now would not be taken";
    player.pick(bandstand::songCard);
    player.pressEach({"panel2.objj.zs1", "close1", "place3.gap.s1", "place3.gap.s3"});
    EXPECT_NE(firstQuarter(), dealt);
}

TEST_F(Level9, BackFromTheStepsLeadsRoundTheBackFromEitherSide) {
    player.pressEach({"hit4", "back_btn"});
    EXPECT_EQ(session->view(), "zoom2");
    // The second trip starts from zoom2, where the first one ended, so the steps are now reached
    // from the other side.
    player.pressEach({"hit7", "back_btn"});
    EXPECT_EQ(session->view(), "zoom2");
}

// The random clue code as a puzzle kind, in a level of bare press areas.
struct ClueCode : testing_support::SketchedLevel {
    // The puzzle works on these two directly: it writes the drawn numbers into code and sets
    // opened when the lock gives way, so the test can watch both from outside.
    std::array<int, 2> code{};
    bool opened = false;
};

TEST_F(ClueCode, IsDrawnOnceAndItsCluesItsLockAndItsLockerAllFollowIt) {
    // With a dialShift of -1 the lock and the locker show a number one frame lower than the clue
    // does: 7 on the clue is frame 6 on a dial.
    puzzles::declareClueCode(*level, {.code = code,
                                      .lowest = 2,
                                      .highest = 9,
                                      .clue = "sr",
                                      .clueViews = {"bg1", "zoom2"},
                                      .digit = "tt.s",
                                      .clueFrames = {1, 10},
                                      .dialShift = -1,
                                      .lockPath = "lock",
                                      .lock = {.success = {.opens = opened}},
                                      .locker = "locker",
                                      .lockerShowsOn = {2}});
    start({Sketch("sr", 20, {Sketch("tt", 1, {Sketch("s", 10)})}), Sketch("lock", 1, family("s", 2, 10)),
           Sketch("locker", 2, {Sketch("s1", 10), Sketch("s2", 10)})});
    const std::array drawn = code;
    EXPECT_NE(drawn[0], drawn[1]);
    for (const int value : drawn) {
        EXPECT_GE(value, 2);
        EXPECT_LE(value, 9);
    }

    // The code is drawn once the first view has been built, so a clue shows it from its next scripted frame.
    clip("sr").go(10);
    EXPECT_EQ(clip("sr.tt.s").frame(), drawn[0]);
    // Entering another of the clue's views must show the same number and not cause a new draw.
    level->go("bg1");
    EXPECT_EQ(clip("sr.tt.s").frame(), drawn[0]);

    press("lock.s1", drawn[0] - 2);
    press("lock.s2", drawn[1] - 3);
    stage.advance(1s);
    EXPECT_FALSE(opened);
    press("lock.s2");
    stage.advance(1s);
    EXPECT_TRUE(opened);

    // The locker shows its digits on frame 2, the one named in lockerShowsOn.
    clip("locker").go(2);
    EXPECT_EQ(clip("locker.s1").frame(), drawn[0] - 1);
    EXPECT_EQ(clip("locker.s2").frame(), drawn[1] - 1);
    // Neither the change of view nor the opened lock may have drawn the code again.
    EXPECT_EQ(code, drawn);
}

} // namespace
