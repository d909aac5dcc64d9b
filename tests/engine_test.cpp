/*
 * Builds small levels from sketches and plays them by hand. Rules, props and close-ups are
 * declared on the level first, then start puts up the sketched clips, and from there a test
 * presses clips, changes views and advances the stage's time itself. Outcomes are read from the
 * inventory bar, clip frames, canPress and the notes that the shell gathers. Selection, paging and
 * the opening depend on the manner given to the fixture, which is why Parade and EachManner pass
 * their own.
 */
#include "tests/support/sketched_level.h"

using namespace engine;
using testing::ElementsAre;
using testing_support::Sketch;

namespace {

using Engine = testing_support::SketchedLevel;

// Five icons make a page, so three presses go from items 1 to 5 to items 16 to 20. The button's
// alpha goes from 0.58 with four items to 0.5 with five, and is 0.58 again on the last page.
TEST_F(Engine, TheNextButtonComesOnWithTheSixthItemAndPagesReachTheTwentieth) {
    start();
    give(1, 4);
    EXPECT_FLOAT_EQ(clip("next_inv").alpha(), 0.58F);
    give(5, 5);
    EXPECT_FLOAT_EQ(clip("next_inv").alpha(), 0.5F);
    give(6, 20);
    EXPECT_FALSE(canPress(icon(6)));
    press("next_inv", 3);
    EXPECT_TRUE(canPress(icon(20)));
    EXPECT_FALSE(canPress(icon(15)));
    EXPECT_FALSE(canPress("next_inv"));
    EXPECT_FLOAT_EQ(clip("next_inv").alpha(), 0.58F);
    press("prev_inv", 3);
    EXPECT_FALSE(canPress("prev_inv"));
    EXPECT_TRUE(canPress("next_inv"));
}

// Six items fill one page and spill onto the next. Spending item 4 leaves five, so item 8 moves
// onto the first page and the next button goes off. The second spend finds nothing to remove and
// must not shift the bar again. Item 4 stood in the second slot, so that slot's glow has to go
// with the selection.
TEST_F(Engine, FreeingClosesTheGapOnceAndTakesTheSelectionAlong) {
    start();
    give(3, 8);
    press(icon(4));
    level->spend({4});
    level->spend({4});
    EXPECT_THAT(bar(), ElementsAre(3, 5, 6, 7, 8));
    EXPECT_TRUE(canPress(icon(8)));
    EXPECT_FALSE(canPress("next_inv"));
    EXPECT_FALSE(level->inventory().selected());
    EXPECT_FALSE(clip("storagedevice.pos2").glow());
}

// Item 3 has a rule for another view, item 4 one whose flag is still false, and item 5 none at
// all, so all three miss in the first round.
TEST_F(Engine, ARuleNeedsItsItemItsViewAndItsFlagAndAMissOnlyDeselects) {
    bool ready = false;
    bool done = false;
    level->use({3}, {.target = 1, .view = "zoom2"});
    level->use({4}, {.target = 1, .needs = ready, .sets = done, .hidesTarget = true}, goTo(2));
    start({Sketch("lock", 2, {button("hitstobj1")})});
    give(3, 5);
    for (const int item : {3, 4, 5}) {
        press(icon(item));
        press("lock.hitstobj1");
        EXPECT_FALSE(level->inventory().selected());
    }
    EXPECT_THAT(bar(), ElementsAre(3, 4, 5));

    // The flag changes after the rule was declared and the rule must notice, so such a variable
    // has to outlive its use by the level.
    ready = true;
    press(icon(4));
    press("lock.hitstobj1");
    EXPECT_THAT(bar(), ElementsAre(3, 5));
    EXPECT_EQ(clip("lock").frame(), 2);
    // Entering the view again must not bring back the target that the rule has hidden.
    level->go("bg1");
    EXPECT_FALSE(clip("lock.hitstobj1").visible());
}

// The parts may be taken in either order. One part is enough to put item 9 in the bar, but the
// flag waits for both. Each use takes one unit: the icon is still there before the second use and
// gone after it.
TEST_F(Engine, ACounterEntersWithItsFirstPartAndLeavesWithItsLastUnit) {
    bool complete = false;
    level->counter({9}, {.parts = {"thing1", "thing2"}, .text = "count", .completes = complete});
    level->use({9}, {.target = 1, .needs = complete, .spends = Spend::Unit});
    start({button("thing1"), button("thing2"), button("hitstobj1")});
    press("thing2");
    level->go("bg1");
    EXPECT_FALSE(canPress("thing2"));
    EXPECT_FALSE(complete);
    press("thing1");
    for (int unit = 0; unit < 2; ++unit) {
        EXPECT_THAT(bar(), ElementsAre(9));
        press(icon(9));
        press("hitstobj1");
    }
    EXPECT_THAT(bar(), ElementsAre());
}

TEST_F(Engine, AnOpenPanelStaysInChargeWhateverEndsOrSlidesOutBeneathIt) {
    level->closeUp({1});
    level->closeUp({2});
    level->prop("machine").runs(2, 5, 100ms).blocks(Block::Room, 2, 4);
    start({Sketch("machine", 5)});
    give(1, 2);
    press(icon(1));
    stage.advance(1s);
    press("panel1.close1");
    // No time is advanced between closing the first panel and opening the second, so the first may
    // still be on its way out.
    press(icon(2));
    EXPECT_FALSE(canPress("panel1.close1"));

    clip("machine").go(2);
    // At 100 ms a frame the machine passes frame 4 and reaches 5 within this second, which ends
    // its own block on the room. Neither that nor the view change may free hit1 while panel 2 is
    // open.
    stage.advance(1s);
    level->go("bg1");
    stage.advance(1s);
    EXPECT_FALSE(canPress("hit1"));
    EXPECT_TRUE(shell.ophide);
    press("panel2.close1");
    EXPECT_TRUE(canPress("hit1"));
    EXPECT_FALSE(shell.ophide);
}

TEST_F(Engine, ABlockerGoesWithTheClipThatHeldIt) {
    level->prop("machine").runs(2, 5, 300ms).blocks(Block::Everything, 2, 4);
    start({Sketch("machine", 5)});
    clip("machine").go(2);
    EXPECT_FALSE(canPress("hit1"));
    // The view changes while the machine still stands on frame 2, inside its blocking range, so
    // the block has to end with the clip and not by reaching frame 4.
    level->go("zoom2");
    press("back_btn");
    EXPECT_EQ(level->currentView(), "bg1");
}

// Coming back to the first view must not note the timer again, and the second finish must not
// repeat the closing notes. Touch is refused from the call to finish on, not just after its 300 ms
// delay.
TEST_F(Engine, ALevelStartsItsTimerOnceAndEndsOnceInOrder) {
    start();
    press("hit1");
    press("back_btn");
    stage.advance(1s);
    level->finish({.delay = 300ms});
    level->finish({.delay = 300ms});
    EXPECT_FALSE(canPress("hit1"));
    stage.advance(1s);
    EXPECT_THAT(shell.notes, ElementsAre("timer", "no options", "score", "store", "escapepage"));
}

// The sketch has "nob" where the prop asks for "knob". The mismatch can only show once the art is
// there, so start throws and not the declaration.
TEST_F(Engine, APropThatTheArtLacksIsRefusedAtTheStart) {
    level->prop("lid").click("knob", goTo(2));
    EXPECT_THROW(start({Sketch("lid", 2, {button("nob")})}), std::logic_error);
}

TEST_F(Engine, ALoopGoesRoundItsFramesForAsLongAsItShowsAndNeverBackToTheFirst) {
    int firstFrames = 0;
    level->prop("wheel").at(1, [&] { ++firstFrames; }).loops(3, 5, 100ms);
    start({Sketch("wheel", 6)});
    clip("wheel").go(3);
    std::vector<int> seen;
    for (int tick = 0; tick < 7; ++tick) {
        // Each frame is read before time moves on, so the seven readings begin with frame 3 itself
        // and show the step from 5 back to 3 twice.
        seen.push_back(clip("wheel").frame());
        stage.advance(100ms);
    }
    EXPECT_THAT(seen, ElementsAre(3, 4, 5, 3, 4, 5, 3));
    EXPECT_EQ(firstFrames, 1);
}

// Setting the flag alone leaves the clip on frame 1. The next visit sets resumed and plays from 4
// to 6, and a visit after that finds the clip resting on 6 without playing again.
TEST_F(Engine, AResumedAnimationPlaysItsSecondPartOnceOnTheNextVisit) {
    bool used = false;
    bool resumed = false;
    level->prop("tent").resumes(4, 6, used, resumed);
    start({Sketch("tent", 6)});
    used = true;
    EXPECT_EQ(clip("tent").frame(), 1);
    level->go("bg1");
    EXPECT_TRUE(resumed);
    EXPECT_EQ(clip("tent").frame(), 4);
    stage.advance(1s);
    EXPECT_EQ(clip("tent").frame(), 6);
    EXPECT_FALSE(clip("tent").playing());
    level->go("bg1");
    EXPECT_EQ(clip("tent").frame(), 6);
}

// A count of 0 leaves the cell on frame 1 and a count of 2 puts it on frame 2. The lamp shows
// frame 2 from a count of 2 on, but its press needs exactly 3, so the first press does nothing.
TEST_F(Engine, WholeNumbersStandWhereConditionsDo) {
    Numbers count{};
    level->prop("cell").follows(count[1]);
    level->prop("lamp").shows(2, atLeast(count[1], 2)).press("", {.needs = is(count[1], 3)}, goTo(3));
    start({Sketch("cell", 4), button("lamp", 3)});
    EXPECT_EQ(clip("cell").frame(), 1);
    count[1] = 2;
    level->go("bg1");
    EXPECT_EQ(clip("cell").frame(), 2);
    press("lamp");
    EXPECT_EQ(clip("lamp").frame(), 2);
    count[1] = 3;
    press("lamp");
    EXPECT_EQ(clip("lamp").frame(), 3);
}

TEST_F(Engine, ViewNamesMadeInPlayAreKeptAndDelayedLeadsArriveOrAreDropped) {
    const std::string made = "zoom" + std::to_string(2);
    // The parent's name is a temporary that is gone after this statement, so back_btn finds bg1 at
    // the end only if the level has kept the text.
    level->view(made, {.parent = std::string("b") + "g1"});
    level->prop("door").press("", level->leadTo(made, {.by = 300ms}));
    level->prop("hatch").press("", level->leadTo("zoom2", {.by = 300ms, .droppedWithFrame = true}));
    level->prop("lamp").press("", level->send("door", 2));
    start({button("door", 2), button("hatch", 2), button("lamp")});
    press("lamp");
    EXPECT_EQ(clip("door").frame(), 2);
    press("hatch");
    // Entering bg1 again within the 300 ms drops the hatch's lead because of droppedWithFrame. The
    // door's lead lacks that setting and still arrives after the same move.
    level->go("bg1");
    stage.advance(1s);
    EXPECT_EQ(level->currentView(), "bg1");
    press("door");
    level->go("bg1");
    stage.advance(1s);
    EXPECT_EQ(level->currentView(), "zoom2");
    press("back_btn");
    EXPECT_EQ(level->currentView(), "bg1");
}

// Items 2 and 1 leave, so 3 stands first and 9 lands right behind it. Slipping in 9 a second time
// adds no second icon.
TEST_F(Engine, AnItemSlippedInTakesTheFirstGapAndCountsAsTaken) {
    start();
    give(1, 3);
    level->spend({2});
    level->inventory().freeobject({1}); // packs
    level->slipIn({9});
    level->slipIn({9});
    EXPECT_THAT(bar(), ElementsAre(3, 9));
    EXPECT_TRUE(level->taken({9}));
}

// With 5 taken but not 6, a look inside leaves the container in the bar. Once both are taken, the
// next look spends it and the bar closes up to 5 and 6.
TEST_F(Engine, AContainerIsSpentOnceAllThatItHeldIsTaken) {
    level->closeUp({1}, {.holds = {{5}, {6}}});
    start();
    give(1, 1);
    const auto lookInside = [this] {
        press(icon(1));
        stage.advance(1s);
        press("panel1.close1");
    };
    level->give({5});
    lookInside();
    EXPECT_THAT(bar(), ElementsAre(1, 5));
    level->give({6});
    lookInside();
    EXPECT_THAT(bar(), ElementsAre(5, 6));
}

struct Parade : Engine {
    Parade() : Engine(manners::parade) {}
};

// The test calls put and not start, so the level is still in its opening. That lasts exactly one
// second: at 999 ms there is no view and no timer note, and the next millisecond brings both.
// Items may be given before then.
TEST_F(Parade, TheOpeningTakesNoTouchAndTheLevelStartsOnItsFirstView) {
    put();
    give(1, 6);
    stage.advance(999ms);
    EXPECT_EQ(level->currentView(), "");
    EXPECT_FALSE(canPress("next_inv"));
    EXPECT_THAT(shell.notes, ElementsAre());
    stage.advance(1ms);
    EXPECT_EQ(level->currentView(), "bg1");
    EXPECT_TRUE(canPress("next_inv"));
    EXPECT_THAT(shell.notes, ElementsAre("timer"));
}

TEST_F(Parade, FifteenSlotsMakeThreePages) {
    start();
    give(1, 15);
    press("next_inv", 2);
    EXPECT_TRUE(canPress(icon(15)));
    EXPECT_FALSE(canPress("next_inv"));
}

TEST_F(Parade, SelectingMarksTheItemBeforeAndAMissKeepsTheItemInHand) {
    level->use({9}, {.target = "socket"});
    level->use({9}, {.target = "keyhole", .missKeepsGlows = true});
    start({button("socket"), button("keyhole")});
    give(1, 5);
    // The result may be empty, so a test for no glow uses it as a condition, while reading the
    // colour needs a glow to be there.
    const auto glowOf = [this](int item) { return clip(icon(item)).glow(); };
    press(icon(2));
    press(icon(5));
    EXPECT_EQ(glowOf(2)->colour, 0xFFFFCCU);
    press(icon(5));
    EXPECT_NE(glowOf(5)->colour, 0xFFFFCCU); // items from 5 on end with the glow
    press(icon(2));
    press(icon(2));
    EXPECT_EQ(glowOf(2)->colour, 0xFFFFCCU); // items up to 4 end with the mark

    press(icon(3));
    press("keyhole"); // a miss here changes nothing
    EXPECT_TRUE(glowOf(3));
    // A miss on the socket takes the glow off but leaves item 3 selected. The trip to another view
    // and back then drops the selection and leaves the mark.
    press("socket");
    EXPECT_FALSE(glowOf(3));
    EXPECT_EQ(level->inventory().selected(), Item{3});
    press("hit1");
    press("back_btn");
    EXPECT_FALSE(level->inventory().selected());
    EXPECT_EQ(glowOf(3)->colour, 0xFFFFCCU);
}

// What one manner should do with a selected item. The first flag is for an item picked while
// another item's panel is open, after that panel closes; the second is for an item used on a
// target that has no rule for it.
struct MannerCase {
    const char* name;
    Manner manner;
    bool selectedAfterClosing;
    bool selectedAfterAMiss;
};

struct EachManner : Engine, testing::WithParamInterface<MannerCase> {
    EachManner() : Engine(GetParam().manner) {}
};

TEST_P(EachManner, KeepsOrDropsTheSelectionAsItShould) {
    level->closeUp({1});
    level->use({9}, {.target = "socket"});
    start({button("socket")});
    give(1, 3);
    press(icon(1));
    stage.advance(1s);
    press(icon(3));
    // Panel and button names come from the manner, so the path is built from them and not written
    // out.
    press(numbered(manner.panels.panel, 1) + "." + numbered(manner.panels.closeButton, 1));
    EXPECT_EQ(level->inventory().selected().has_value(), GetParam().selectedAfterClosing);

    press(icon(3));
    press("socket");
    EXPECT_EQ(level->inventory().selected().has_value(), GetParam().selectedAfterAMiss);
}

// The names become part of the test names, so GoogleTest needs them to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Engine, EachManner,
                         testing::Values(MannerCase{"standard", manners::standard, false, false},
                                         MannerCase{"pages", manners::pages, true, true},
                                         MannerCase{"instant", manners::instant, true, false},
                                         MannerCase{"rising", manners::rising, false, false},
                                         MannerCase{"parade", manners::parade, true, true},
                                         MannerCase{"closesNumbered", manners::closesNumbered, false, false}),
                         [](const auto& info) { return info.param.name; });

} // namespace
