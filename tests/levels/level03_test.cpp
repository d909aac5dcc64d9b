/*
 * Plays level 3 around its pots, mirror, masks and hats, mostly by leaving or pressing at awkward
 * moments. The mirror tests depend on time: they wait until a showing is half a beat in and then
 * follow it second by second. The other tests compare the bar, the view and what can be pressed
 * after a visit is cut short or repeated.
 */
#include "levels/level03/level3.h"
#include "tests/support/in_level.h"

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

using room = levels::level3;

struct Level3 : testing_support::InLevel<3> {
    // Bulb 1 counts as lit on frame 4 and the others on frame 2. The result is in number order,
    // not in the order of lighting: after 1, 5, 7, 4 it is 1, 4, 5, 7.
    std::vector<int> litBulbs() const {
        std::vector<int> lit;
        for (int number = 1; number <= 7; ++number) {
            if (player.clip("mirror").child("b", number).frame() == (number == 1 ? 4 : 2)) lit.push_back(number);
        }
        return lit;
    }

    // From half a beat into a showing.
    void expectWholeShowing() {
        // One bulb is lit in each one-second beat, and the back button stays off until all seven
        // are done.
        for (const int number : {1, 5, 7, 4, 2, 6, 3}) {
            EXPECT_THAT(litBulbs(), ElementsAre(number));
            EXPECT_EQ(player.clip("mirror.cue").frame(), 2);
            EXPECT_FALSE(player.canPress("back_btn"));
            session->wait(1s);
        }
        EXPECT_THAT(litBulbs(), IsEmpty());
        EXPECT_EQ(player.clip("mirror.cue").frame(), 3);
        EXPECT_TRUE(player.canPress("back_btn"));
    }
};

// Leaving after an unfinished watering must give the can back, or the second use would fail. Once
// the last pour has begun the back button is off, and the can is gone for good.
TEST_F(Level3, TheCanComesBackFromAnUnfinishedPotAndTheLastPourCannotBeLeft) {
    walkUpTo("f_hit", 4);
    player.pressEach({"back_btn", "hit8"});
    player.use(room::wateringCan, "pot_hit");
    hasty.press("f_hit", 5);
    EXPECT_FALSE(player.canPress("back_btn"));
    player.pressEach({"back_btn", "hit8", "stobj12"});
    EXPECT_THAT(session->bar(), Not(Contains(room::wateringCan.number)));
}

TEST_F(Level3, LeavingTheMirrorAtOnceKeepsTheBulbAndDropsTheShowing) {
    walkUpTo("bulb_hit");
    hasty.pressEach({"m_hit", "back_btn"});
    session->wait(500ms);
    hasty.pressEach({"m_hit", "back_btn"});
    session->wait(1600ms);
    EXPECT_FALSE(player.canPress("vhit1"));
    expectWholeShowing();
}

TEST_F(Level3, WrongPressesUndoAllStepsAndBringOneShowing) {
    walkUpTo("vhit4");
    hasty.press("vhit5"); // a step that is done may be pressed again
    EXPECT_THAT(litBulbs(), ElementsAre(1, 4, 5, 7));
    // With 1, 5, 7 and 4 done the next step is 2, so 3 is wrong and clears them. The 2 right after
    // it is wrong as well, since the order begins with 1, but it must not bring a second showing.
    player.press("vhit3");
    hasty.press("vhit2");
    session->wait(1800ms);
    expectWholeShowing();
}

TEST_F(Level3, SolvingTheMirrorEndsARunningShowing) {
    walkUpTo("vhit1");
    player.pressEach({"vhit3", "vhit1", "vhit5", "vhit7", "vhit4", "vhit2", "vhit6", "vhit3"});
    // Ten seconds outlast the seven beats, so a showing still running would have changed the bulbs
    // by now.
    session->wait(10s);
    EXPECT_THAT(litBulbs(), ElementsAre(1, 2, 4, 5, 6, 7));
    EXPECT_TRUE(player.canPress("back_btn"));
}

TEST_F(Level3, TheMasksGoInTheOrderFoundAndARosetteTakenLateIsNotKept) {
    walkUpTo("close1");
    player.pressEach({"back_btn", "hit4", "stobj21", "back_btn", "hit3"});
    player.pick(room::prizeCase);
    player.pressEach({"ehit1", "ehit1", "close3"});
    EXPECT_EQ(player.clip("inventory.obj21.atxt2").text(), "1");
    player.use(room::hatpin, "chair_hit");
    player.press("pin_hit", 19);
    player.pressEach({"back_btn", "hit16", "pzhit1", "puzzle1.s1"});
    EXPECT_EQ(session->view(), "z6");
    player.pressEach({"back_btn", "hit3", "stobj20"});
    EXPECT_THAT(session->bar(), IsEmpty());
}

// All three hats have been pressed once hat3 is, but not in one visit, so stobj16 stays out of
// reach. Pressing hat1 completes the second visit as 3, 2, 1, so the order does not matter.
TEST_F(Level3, TheHatsAreCountedAfreshOnEachVisit) {
    player.pressEach({"hit11", "hat1", "hat2", "back_btn", "hit11", "hat3", "hat2"});
    EXPECT_FALSE(player.canPress("stobj16"));
    player.press("hat1");
    EXPECT_TRUE(player.canPress("hat_mc1.stobj16"));
}

} // namespace
