/*
 * Checks level 7 where an item is spent under its own close-up, where the player is held in place,
 * and where something is covered or swings away. The walkthrough leads up to the moment, and the
 * test then looks at what can be pressed and what is still shown as time passes.
 */
#include "levels/level07/level7.h"
#include "tests/support/in_level.h"

using namespace std::chrono_literals;

namespace {

using Level7 = testing_support::InLevel<7>;
using store = levels::level7;

TEST_F(Level7, AnItemSpentWhileItsCloseUpIsOpenDoesNotComeBack) {
    walkUpTo("spv1.s4");
    hasty.pick(store::poster);
    player.awaitView("zoom24");
    EXPECT_FALSE(player.canPress("thing3")) << "the room came alive under the panel";
    player.press("close1");
    EXPECT_FALSE(player.clip("storagedevice.stobj2").visible());
    EXPECT_THAT(session->bar(), testing::IsEmpty());
}

TEST_F(Level7, TheHatKeepsThePlayerUntilItsLastTrick) {
    walkUpTo("hitstobj4");
    player.press("zs1", 3);
    session->wait(5s);
    // Five seconds are more than a pause between tricks, so the player is truly held; one more
    // press of zs1 and the taking of thn2 release them.
    EXPECT_FALSE(player.canPress("back_btn"));
    player.pressEach({"zs1", "thn2", "back_btn", "hit6"});
    EXPECT_TRUE(player.canPress("thn1"));
    EXPECT_FALSE(player.canPress("thn2"));
}

TEST_F(Level7, AMissTurnsFoundPairsBackToo) {
    walkUpTo("spv2.puz.s1"); // by now the walkthrough has seen all the cards and is turning up pairs
    const auto faceUp = [this] {
        return std::ranges::count_if(player.clip("spv2.puz").children(),
                                     [](const auto& card) { return card.frame() > 1; });
    };
    // The loop knows nothing of the pairs: it turns cards up in order until a miss lays them all
    // down. If found pairs stayed up, it would stop after s20 and the check below would fail.
    for (int card = 1; card <= 20 && faceUp() > 0; ++card) {
        const std::string path = "spv2.puz.s" + std::to_string(card);
        if (player.canPress(path)) player.press(path);
    }
    EXPECT_EQ(faceUp(), 0);
}

TEST_F(Level7, TheSheetCoversThePictureUntilItsCordIsCut) {
    walkUpTo("hit9");
    player.press("zss1");
    EXPECT_FALSE(player.canPress("spv6.puz.s6"));
    EXPECT_FALSE(player.canPress("ss1"));
    hasty.use(store::scissors, "hitstobj6");
    hasty.pressEach({"back_btn", "zss1"}); // away and back before the sheet has fallen
    EXPECT_TRUE(player.canPress("spv6.puz.s6"));
}

TEST_F(Level7, TheFalseBackSwingsAwayCardCabinetAndAllOnceItsLastThingIsTaken) {
    walkUpTo("thing13");
    session->wait(700ms);
    EXPECT_TRUE(player.clip("cu1").shown()) << "the card cabinet went before the player saw it swing";
    EXPECT_EQ(player.clip("gate28").frame(), 2);
    session->wait(700ms);
    // The cabinet is still shown at 700 ms and must be gone by 1400 ms.
    EXPECT_FALSE(player.clip("cu1").shown());
}

} // namespace
