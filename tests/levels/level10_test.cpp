#include "levels/level10/level10.h"
#include "tests/support/in_level.h"

using namespace std::chrono_literals;

namespace {

using Level10 = testing_support::InLevel<10>;
using wagon = levels::level10;
using testing::Contains;
using testing::Not;

TEST_F(Level10, TheBrazierKeepsThePlayerUntilTheTorchIsTaken) {
    walkUpTo("fire1");
    EXPECT_FALSE(player.canPress("back_btn"));
    player.press("rope");
    EXPECT_FALSE(player.canPress("rope")); // it is pulled once
    EXPECT_FALSE(player.canPress("back_btn"));
    player.press("object5");
    EXPECT_TRUE(player.canPress("back_btn"));
}

// The shot, the balloon's flight, the key stand and the lion's end are the wagon's, not their machines': they
// arrive wherever the player has gone.
TEST_F(Level10, TheShotArrivesAfterThePlayerHasLeftTheCannon) {
    walkUpTo("cann");
    hasty.press("back_btn");
    EXPECT_EQ(session->view(), "pg1");
    player.awaitView("pg2");
    EXPECT_EQ(player.clip("holder").frame(), 3);
    player.pressEach({"pre_btn", "hit2"});
    session->wait(2s);
    EXPECT_EQ(session->view(), "s4"); // it fires once
    EXPECT_EQ(player.clip("cannon").frame(), 5);
    EXPECT_FALSE(player.clip("cannon.clrbl").visible());
}

TEST_F(Level10, TheKeyStandOpensAfterThePlayerHasLeftTheCymbals) {
    walkUpTo("threecy");
    hasty.press("back_btn");
    session->wait(2s);
    player.press("hit7");
    EXPECT_EQ(player.clip("keystand").frame(), 4);
    player.press("object15");
    EXPECT_THAT(session->bar(), Contains(wagon::doorKey.number));
}

TEST_F(Level10, TheLionEndsTheLevelOnceThoughThePlayerLeavesAtOnce) {
    walkUpTo("lion3");
    hasty.press("back_btn");
    session->wait(700ms);
    hasty.press("hit1");
    session->wait(1s);
    EXPECT_EQ(session->screen(), "escapepage");
}

TEST_F(Level10, ABoardFinishedBeforeThePostersWereSeenIsDealtAgain) {
    player.pressEach({"backbutton", "hit6"});
    hasty.swapTiles({"puzz", {1, 2, 3, 4}});
    session->wait(1s);
    player.pressEach({"back_btn", "hit4", "back_btn", "hit6"});
    for (int tile = 1; tile <= 4; ++tile) EXPECT_EQ(player.clip("puzz" + std::to_string(tile)).frame(), 5 - tile);
}

// The boards look at themselves after each press, so that quick taps count as slow ones do; only the posters' close
// view gates them, and from anywhere else the posters' letters are out of focus.
TEST_F(Level10, BoardsSetByQuickTapsOpenTheBox) {
    walkUpTo("hit6");
    walk::Player quick{*session, {.pause = 400ms}};
    quick.swapTiles({"puzz", {1, 2, 3, 4}});
    quick.swapTiles({"c", {2, 3, 4, 1}});
    player.awaitView("s10");
}

TEST_F(Level10, ASolvedBoardPlaysOnToNoEffectAndTheOtherStillOpensTheBox) {
    walkUpTo("c1");
    player.pressEach({"back_btn", "hit6", "puzz1", "puzz2"});
    EXPECT_EQ(player.clip("puzz1").frame(), 2);
    player.pressEach({"back_btn", "hit6"});
    EXPECT_EQ(player.clip("puzz1").frame(), 1);
    player.swapTiles({"c", {2, 3, 4, 1}});
    player.awaitView("s10");
}

TEST_F(Level10, ALockSetBeforeItsCardWasReadOpensOnlyOnceTurnedAwayAndBack) {
    walkUpTo("hit6", 2);
    player.pressEach({"hits2", "f2", "f3", "f3"});
    session->wait(1s);
    EXPECT_EQ(session->view(), "s12");
    player.pick(wagon::ticket);
    player.press("close4");
    session->wait(1s);
    EXPECT_EQ(session->view(), "s12");
    player.press("f1", 3);
    player.awaitView("s15");
    EXPECT_THAT(session->bar(), Not(Contains(wagon::ticket.number)));
    EXPECT_FALSE(player.canPress("hits2"));
    // Only the set lock's padlock hangs open on the cup.
    EXPECT_EQ(player.clip("cup.padF").frame(), 2);
    EXPECT_EQ(player.clip("cup.padE").frame(), 1);
}

// The key is the only way back to the lion.
TEST_F(Level10, TheTurnedKeyLeadsBehindTheDoorAgain) {
    walkUpTo("keyone");
    player.awaitView("s20");
    player.pressEach({"back_btn", "hit1", "keyone"});
    player.awaitView("s20");
    EXPECT_TRUE(player.canPress("lion3"));
}

} // namespace
