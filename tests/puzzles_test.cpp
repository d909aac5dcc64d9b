/*
 * Tries the reusable puzzles one at a time on small sketched levels, away from any real level. A
 * test attaches a puzzle to a prop, starts the level with just the clips that puzzle needs,
 * presses or drags them, and reads frames and the solved flag. The puzzles hold on to the
 * fixture's flags and to the test's own variables, so a test can change a condition or a code
 * while the puzzle is running. Success comes after a delay, which is why solved is often checked
 * both before and after a second has passed.
 */
#include "puzzles/clock_hands.h"
#include "puzzles/dial_lock.h"
#include "puzzles/found_order.h"
#include "puzzles/press_sequence.h"
#include "puzzles/slot_fill.h"
#include "puzzles/tile_swap.h"
#include "puzzles/tilt_step.h"
#include "tests/support/sketched_level.h"

using namespace puzzles;
using testing::ElementsAre;
using testing_support::Sketch;

namespace {

struct Puzzle : testing_support::SketchedLevel {
    // The puzzle is attached before start, so that it is in place when the prop first appears.
    void begin(const Effect& puzzle, const std::vector<Sketch>& pieces) {
        level->prop("puz").onAppear(puzzle);
        start({Sketch("puz", 1, pieces)});
    }
    bool solvedInASecond() {
        stage.advance(1s);
        return solved;
    }

    // Used as a precondition by some tests and as the flag to be opened by another, so it starts
    // out false for both.
    bool ready = false;
    bool solved = false;
};

TEST_F(Puzzle, ADialLockNoticesItsPreconditionOnlyAtTheNextPress) {
    begin(dialLock(*level, {.solution = {2, 1}, .needs = ready, .success = {.opens = solved}}), family("s", 2, 3));
    // The dials now read 2, 1, which is the solution, but the precondition fails and the press
    // passes without effect.
    press("puz.s1");
    ready = true;
    EXPECT_FALSE(solvedInASecond());
    // Once round and back, 1 to 2 to 3 to 1: the code is the same as before, but the last press
    // makes the lock look again.
    press("puz.s2", 3);
    EXPECT_FALSE(canPress("puz.s2"));
    EXPECT_EQ(shell.ads, 1);
    EXPECT_FALSE(solved);
    EXPECT_TRUE(solvedInASecond());
}

TEST_F(Puzzle, ADialMayWrapToItsSecondFrameAndCarryALampAndAMark) {
    const DialLock lock{
        .solution = {1}, .wrapsTo = 2, .startDelay = 100ms, .lamps = {{1, "a1"}}, .marks = [](int dial) {
            return dial + 2;
        }};
    begin(dialLock(*level, lock), {button("s1", 3, {Sketch("hh", 4)}), Sketch("a1", 3)});
    EXPECT_FALSE(canPress("puz.s1"));
    stage.advance(100ms);
    // Goes from 1 to 3, where the lamp shows 3. The next press wraps to 2 and not to 1, and the
    // lamp falls back to 1.
    press("puz.s1", 2);
    EXPECT_EQ(clip("puz.a1").frame(), 3);
    press("puz.s1");
    EXPECT_EQ(clip("puz.s1").frame(), 2);
    EXPECT_EQ(clip("puz.a1").frame(), 1);
    // The mark is worked out from the dial's number, 1 + 2 = 3; from the frame it shows, 2, it
    // would be 4.
    EXPECT_EQ(clip("puz.s1.hh").frame(), 3);
}

TEST_F(Puzzle, AFoundOrderCodeNeedsAllItsCluesAndFollowsTheirOrder) {
    FoundOrder clues;
    begin(dialLock(*level, {.solution = clues.asSolution(), .dials = 2, .success = {.opens = solved}}),
          family("s", 2, 2));
    clues.find(2);
    // Finding a clue twice must not use up a place, or clue 1 would later rank third and no longer
    // second.
    clues.find(2);
    // Already reads 2, 1, the final code, but with one clue missing it must not open.
    press("puz.s1");
    EXPECT_FALSE(solvedInASecond());
    clues.find(1);
    // With two frames this returns the dial to 1. Clue 1 was found second and clue 2 first, so the
    // code is 2, 1.
    press("puz.s2", 2);
    EXPECT_TRUE(solvedInASecond());
    EXPECT_EQ(clues.rank(1), 2);
}

TEST_F(Puzzle, ASolvedPuzzlesEffectFollowsThePlayerUnlessItIsToBeDropped) {
    level->prop("kept").onAppear(dialLock(*level, {.solution = {2}, .success = {.opens = solved}}));
    // The ready flag stands in here for the second lock's success, so the two outcomes can be told
    // apart.
    level->prop("dropped").onAppear(
        dialLock(*level, {.solution = {2}, .success = {.opens = ready, .droppedOnLeaving = true}}));
    start({Sketch("kept", 1, family("s", 1, 2)), Sketch("dropped", 1, family("s", 1, 2))});
    press("kept.s1");
    press("dropped.s1");
    press("hit1");
    EXPECT_TRUE(solvedInASecond());
    EXPECT_FALSE(ready);
}

TEST_F(Puzzle, ATileSwapReleasesAHeldTileAndSucceedsOnceForSeveralPendingTests) {
    begin(
        tileSwap(*level, {.start = {3, 2, 1}, .solution = {1, 2, 3}, .testDelay = 200ms, .success = {.opens = solved}}),
        family("s", 3, 3));
    // The first press picks the tile up and the second puts it down again, so the board stays 3,
    // 2, 1 until s1 and s3 are swapped.
    press("puz.s2", 2);
    press("puz.s1");
    EXPECT_TRUE(clip("puz.s1").glow()); // picked up, waiting for its pair
    press("puz.s3");
    EXPECT_FALSE(clip("puz.s1").glow());
    // No time has passed between the presses, so their tests come due 200 ms later with the board
    // already solved, and just one of them may succeed.
    EXPECT_TRUE(solvedInASecond());
    EXPECT_EQ(shell.ads, 1);
}

TEST_F(Puzzle, AWrongPressResetsASequenceAndItsLightsGoOutAfterTheDelay) {
    std::vector<Sketch> pieces = family("key", 3, 1);
    for (const Sketch& light : family("lamp", 3, 2)) pieces.push_back(light);
    const PressSequence sequence{
        .buttons = "key", .lights = "lamp", .order = {2, 3, 1}, .resetDelay = 200ms, .success = {.opens = solved}};
    begin(pressSequence(*level, sequence), pieces);
    // Key 1 is wrong after 2 and starts the order again. Were it merely skipped, 2, 3, 1 would be
    // complete and the panel would open.
    for (const char* key : {"puz.key2", "puz.key1", "puz.key3", "puz.key1"}) press(key);
    EXPECT_EQ(clip("puz.lamp2").frame(), 2);
    EXPECT_FALSE(solvedInASecond());
    EXPECT_EQ(clip("puz.lamp2").frame(), 1);
    for (const char* key : {"puz.key2", "puz.key3", "puz.key1"}) press(key);
    EXPECT_TRUE(solvedInASecond());
}

TEST_F(Puzzle, ATiltCountsOnlyInItsOpenPanelBeyondTheThresholdAndWithinItsFrames) {
    level->closeUp({1}, {.onTilt = tiltStep(*level, {.clip = "panel1.objj", .first = 1, .last = 4})});
    start();
    give(1, 1);
    const auto frameAfter = [this](float g) {
        stage.setTilt(g);
        stage.advance(2s);
        return clip("panel1.objj").frame();
    };
    // Even a full tilt does nothing here, because the panel is not open yet.
    EXPECT_EQ(frameAfter(-1), 1);
    press(icon(1));
    EXPECT_EQ(frameAfter(-0.3F), 1);
    EXPECT_EQ(frameAfter(1), 1);
    // The threshold itself does not count, but just beyond it the clip steps on from frames 1 to 4
    // and so comes to rest on 5.
    EXPECT_EQ(frameAfter(-0.31F), 5);
}

TEST_F(Puzzle, SlotsRememberWhichItemTheyTookAndOneItemMayFillSeveral) {
    engine::Flags filled{};
    // The first slot takes either item, and its clip shows which: frame 2 for item 3, frame 3 for
    // item 4.
    slotFill(*level, {.slots = {{.target = 1, .takes = {{3}, {4}}, .filled = filled[1], .shownBy = {"ca1"}},
                                {.target = 2, .takes = {{5}}, .filled = filled[2]},
                                {.target = 3, .takes = {{5}}, .filled = filled[3]}},
                      .inOrder = true,
                      .success = {.opens = solved}});
    std::vector<Sketch> clips = family("hitstobj", 3, 1);
    clips.emplace_back("ca1", 3);
    start(clips);
    give(3, 5);
    const auto use = [this](int item, const char* target) {
        press(icon(item));
        press(target);
    };
    use(5, "hitstobj2"); // out of turn
    use(4, "hitstobj1");
    use(5, "hitstobj2");
    // Enters the view afresh, so the frame must come from what the slot remembers and not from the
    // moment it was filled.
    level->go("bg1");
    EXPECT_EQ(clip("ca1").frame(), 3);
    EXPECT_FALSE(canPress("hitstobj1"));
    EXPECT_FALSE(solvedInASecond());
    use(5, "hitstobj3");
    // Item 5 leaves the bar only after its second slot; item 3 was never used and remains.
    EXPECT_THAT(bar(), ElementsAre(3));
    EXPECT_TRUE(solvedInASecond());
}

TEST_F(Puzzle, AClockOpensWhenBothHandsLieOnTheirMarksAtOnce) {
    level->prop("clock").onAppear(clockHands(*level, {.success = {.delay = 0ms, .opens = solved}}));
    // Both hands turn about the clock's centre at (600, 400). The patch on the big one starts 100
    // above it and must reach hit1, 100 to the left; the small one's starts 100 to the right and
    // must reach hit2, 100 below.
    const Sketch big = Sketch("big", 1, {Sketch("hit").area({-5, -105, 10, 10})}).area({-20, -110, 40, 70});
    const Sketch small = Sketch("small", 1, {Sketch("kit").area({95, -5, 10, 10})}).area({40, -20, 70, 40});
    start({Sketch("clock", 1,
                  {Sketch("hit1").area({-110, -10, 20, 20}), Sketch("hit2").area({-10, 90, 20, 20}), Sketch("r9"),
                   Sketch("r3"), big, small})
               .at(600, 400)});
    stage.advance(100ms);
    const auto drag = [this](const char* hand, stage::Point to) {
        // Takes hold wherever the hand can be touched; value() throws if there is no such point.
        stage.down(stage.reach(clip(hand)).value());
        stage.move(to);
        stage.up(to);
    };
    drag("clock.big", {100, 400});
    EXPECT_TRUE(clip("clock.r9").glow());
    // Moves the big hand off its mark again, so setting the small one must not open the clock on
    // the strength of the earlier hit.
    drag("clock.big", {600, 100});
    drag("clock.small", {600, 700});
    EXPECT_FALSE(solved);
    drag("clock.big", {100, 400}); // its mark is hidden by now
    EXPECT_TRUE(solved);
}

TEST_F(Puzzle, ADialLockReadsACodeDrawnAfterItWasDeclared) {
    std::vector<int> drawn;
    // The code is still empty at this point, so the number of dials cannot be taken from it and is
    // given separately.
    begin(dialLock(*level, {.solution = [&drawn] { return drawn; }, .dials = 2, .success = {.opens = solved}}),
          family("s", 2, 3));
    drawn = {2, 3};
    press("puz.s1");
    press("puz.s2", 2);
    EXPECT_TRUE(solvedInASecond());
}

TEST_F(Puzzle, ATileSwapIsDealtAtEachEntryAndRestsWhileItsTilesMayNotMove) {
    bool locked = true;
    std::vector<int> deal{2, 1};
    begin(tileSwap(*level, {.start = [&deal] { return deal; },
                            .solution = {1, 2},
                            .movesWhile = engine::no(locked),
                            .success = {.opens = solved}}),
          family("s", 2, 2));
    // These two presses would swap the tiles into the solution if the board were free to move.
    press("puz.s1");
    press("puz.s2");
    EXPECT_FALSE(solvedInASecond());
    EXPECT_EQ(clip("puz.s1").frame(), 2);

    deal = {1, 2};
    // Entering again asks for a new deal, which puts tile 1 first.
    level->go("bg1");
    EXPECT_EQ(clip("puz.s1").frame(), 1);
    locked = false;
    press("puz.s1"); // a board dealt solved opens at the first press
    EXPECT_TRUE(solvedInASecond());
}

TEST_F(Puzzle, AFilledSlotsFramesAndTheItemThatFilledTheLastCanBeRead) {
    engine::Flags filled{};
    const FilledSlots holder = slotFill(*level, {.slots = {{.target = 1, .takes = {{3}, {4}}, .filled = filled[1]},
                                                           {.target = 2, .takes = {{3}, {4}}, .filled = filled[2]}},
                                                 .success = {.opens = solved}});
    start(family("hitstobj", 2, 1));
    give(3, 4);
    press(icon(4));
    press("hitstobj1");
    EXPECT_EQ(holder.frame(1), 3);
    EXPECT_EQ(holder.frame(2), 0);
    // Stays empty while a slot is still open; here the second one is.
    EXPECT_FALSE(holder.last());
    press(icon(3));
    press("hitstobj2");
    // A slot's frame is the place of its item in takes plus one, so item 3 gives 2, item 4 gives
    // 3, and an empty slot gives 0.
    EXPECT_EQ(holder.frame(2), 2);
    EXPECT_EQ(holder.last(), Item{3});
    EXPECT_TRUE(solvedInASecond());
}

} // namespace
