/*
 * Checks in level 15 that the shutter frees the bear even when the player leaves before it is up,
 * and that the opened gates are seen before the end screen.
 */
#include "tests/support/in_level.h"

using namespace std::chrono_literals;

namespace {

using Level15 = testing_support::InLevel<15>;

TEST_F(Level15, TheBearIsOutOfReachUntilTheShutterIsUpEvenIfNobodyWatchesIt) {
    walkUpTo("hitstobj2");
    EXPECT_FALSE(player.canPress("hitstobj3"));
    hasty.pressEach({"back_btn", "hit4"});
    EXPECT_TRUE(player.canPress("hitstobj3"));
    EXPECT_FALSE(player.canPress("thing5"));
}

TEST_F(Level15, TheGatesOpenOnTheLitFairBeforeTheEndScreen) {
    walkUpTo("hitstobj4");
    EXPECT_FALSE(player.canPress("hit5"));
    session->wait(4s);
    ASSERT_EQ(session->view(), "bg1");
    // Compared with the clip's own last frame, which means fully open.
    EXPECT_EQ(player.clip("gate").frame(), player.clip("gate").frames());
    EXPECT_TRUE(player.clip("fair").playing());
    session->wait(2s);
    EXPECT_EQ(session->screen(), "escapepage");
}

} // namespace
