/*
 * Checks a drag puzzle on a lane sketched for the purpose, then plays level 11 to the points where
 * haste or turning back could upset it. The lane tests move a finger over the stage and read back
 * frames, boxes and drawn lines, while the puzzle reports success through the fixture's solved
 * flag. The level tests begin with walkUpTo, which has carried out the step it names by the time
 * it returns. After that player takes the ordinary presses, and hasty those that must land before
 * a running effect has ended.
 */
#include "levels/level11/level11.h"
#include "puzzles/drag_path.h"
#include "tests/support/in_level.h"
#include "tests/support/sketched_level.h"

#include <algorithm>
#include <variant>

using namespace std::chrono_literals;

namespace {

using testing_support::Sketch;

// A lane of three hoops, a goal and a fence, each a square of its own on a row, and the tiger to its left.
struct Lane : testing_support::SketchedLevel {
    Lane() {
        // The effect keeps hold of solved, which the tests read later. The flag is already false
        // here, because default member initialisers run before the constructor body.
        level->prop("lane").onAppear(puzzles::dragPath(
            *level, {.checkpoints = 3, .fences = 1, .success = {.delay = 200ms, .opens = solved, .ad = false}}));
        // Centred on x and on y 600, so the tiger at 100 covers 80 to 120. The fence at 600 lies
        // between r3 and the goal r4, yet one move from 500 to 700 does not touch it, since only
        // the points the finger is moved to count.
        const auto square = [](std::string name, float x, int frames = 1) {
            return Sketch(std::move(name), frames).area({x - 20, 580, 40, 40});
        };
        start({Sketch("lane", 1,
                      {Sketch("mc"), square("tiger", 100, 2), square("r1", 300), square("r2", 400), square("r3", 500),
                       square("r4", 700), square("rt1", 600), Sketch("ball").area({-5, -5, 10, 10})})});
        stage.advance(100ms);
    }

    stage::Point centre(std::string_view piece) const {
        return clip(std::string("lane.") + std::string(piece)).box().centre();
    }

    // Leads the tiger from one piece to the next, lifting the finger over the last.
    void lead(std::initializer_list<std::string_view> route) {
        // The route must name at least one piece, because its last is read through end() - 1.
        stage.down(centre("tiger"));
        for (const std::string_view piece : route) stage.move(centre(piece));
        stage.up(centre(*(route.end() - 1)));
    }

    std::size_t lines() const {
        const stage::Drawing drawing = stage.draw();
        return static_cast<std::size_t>(
            std::ranges::count_if(drawing, [](const auto& part) { return std::holds_alternative<stage::Line>(part); }));
    }

    // Nothing here sets this back to false, so a test that leads several times must put the
    // solving route last.
    bool solved = false;
};

TEST_F(Lane, CountsItsHoopsOnlyInOrderAndAFenceSendsTheCountBack) {
    // Has to stay an aggregate: brace initialisation then keeps the arrays behind the lists alive
    // as long as routes, which a constructor taking the list would not.
    struct Route {
        std::initializer_list<std::string_view> pieces;
        bool solves;
    };
    const Route routes[] = {
        {{"r2", "r1", "r3", "r4"}, false},        // the second hoop first counts nothing
        {{"r1", "r2", "r3", "rt1", "r4"}, false}, // all three, and then the fence
        {{"r1", "r2", "r3", "r2"}, false},        // all three, but lifted off the goal
        {{"r1", "rt1", "r1", "r2", "r3", "r4"}, true},
    };
    for (const Route& route : routes) {
        lead(route.pieces);
        // Longer than the 200 ms before success takes effect, so a false flag means a refused
        // route and not a pending one.
        stage.advance(300ms);
        EXPECT_EQ(solved, route.solves);
    }
}

TEST_F(Lane, ShowsTheBallAndTheLineOnlyWhileTheTigerIsLedAwayFromItsMark) {
    EXPECT_FALSE(clip("lane.ball").visible());
    stage.down(centre("tiger"));
    EXPECT_TRUE(clip("lane.ball").visible()) << "a tap on the tiger should say at once that it is to be led";
    EXPECT_EQ(clip("lane.tiger").frame(), 2) << "the tiger should be seen to leave its mark";
    stage.move(centre("r1"));
    stage.move(centre("r2"));
    EXPECT_EQ(clip("lane.ball").box().centre().x, centre("r2").x);
    // One line for each move so far: tiger to r1, then r1 to r2.
    EXPECT_EQ(lines(), 2U);
    stage.up(centre("r2"));
    // Catches the ball on its way back, somewhere left of r2 at 400; the 300 ms that follow see it
    // home.
    stage.advance(100ms);
    EXPECT_TRUE(clip("lane.ball").visible()) << "a failed lead should be seen going back";
    EXPECT_LT(clip("lane.ball").box().centre().x, centre("r2").x);
    stage.advance(300ms);
    EXPECT_FALSE(clip("lane.ball").visible());
    EXPECT_EQ(lines(), 0U) << "a failed lead leaves its line behind";
    EXPECT_EQ(clip("lane.tiger").frame(), 1) << "after a failed lead the tiger should be back on its mark";
}

TEST_F(Lane, ASolvedLaneTakesNoMorePressesAndKeepsItsLineUntilItsEffect) {
    lead({"r1", "r2", "r3", "r4"});
    EXPECT_FALSE(clip("lane.tiger").listens());
    // lead lets no time pass, so the success is still pending here and falls due at exactly 200
    // ms.
    EXPECT_FALSE(solved);
    EXPECT_EQ(lines(), 4U);
    stage.advance(200ms);
    EXPECT_TRUE(solved);
}

using Level11 = testing_support::InLevel<11>;
using ring = levels::level11;

TEST_F(Level11, OnceTheWheelIsFittedThereIsNoWayBackFromTheGate) {
    walkUpTo("hitstobj8");
    EXPECT_FALSE(player.canPress("back_btn"));
    session->wait(400ms);
    EXPECT_FALSE(player.canPress("back_btn")) << "back in the gate's first moments would strand the level";
    session->wait(3s);
    EXPECT_EQ(session->screen(), "escapepage");
}

// The seed is in the dovecote's dish, and the player is back in the ring as the cote's door begins to open.
struct Dove : Level11 {
    void pourTheSeed() {
        walkUpTo("hitstobj3");
        player.awaitView("bg1");
    }
    bool sitsWithItsKey() const { return player.clip("dove").frame() == 14 && player.canPress("thing5"); }
};

TEST_F(Dove, FliesToItsPerchOnceTheCoteOpensAndKeepsTheRoomStillMeanwhile) {
    pourTheSeed();
    EXPECT_TRUE(player.canPress("hit7")) << "the cote's door opens without a blocker";
    session->wait(800ms);
    EXPECT_GT(player.clip("dove").frame(), 2);
    // The flight is under way by 800 ms and over by 1.8 s; in between, the way out of the room
    // must be held.
    EXPECT_FALSE(player.canPress("hit7"));
    session->wait(1s);
    EXPECT_TRUE(sitsWithItsKey());
}

TEST_F(Dove, WaitsOnItsPerchIfItsFlightWasMissed) {
    pourTheSeed();
    hasty.press("hit7"); // before the cote's door has opened
    EXPECT_TRUE(sitsWithItsKey());
}

TEST_F(Level11, TheCaseStaysInTheBarUntilItsPumpIsTaken) {
    walkUpTo("panel4.objj.solln3.s4", 4);
    session->wait(600ms);
    hasty.press("close4");
    EXPECT_THAT(session->bar(), testing::Contains(ring::leatherCase.number));
    // Closing the panel has put the case away with the pump still inside, so it has to be picked
    // from the bar again before thing4 can be taken.
    player.pick(ring::leatherCase);
    player.pressEach({"thing4", "close4"});
    EXPECT_THAT(session->bar(), testing::Not(testing::Contains(ring::leatherCase.number)));
    EXPECT_THAT(session->bar(), testing::Contains(ring::pump.number));
}

TEST_F(Level11, TheDrumForgetsHalfUndoneStrapsWhenLeft) {
    walkUpTo("box.zs1", 2);
    session->wait(600ms);
    player.pressEach({"back_btn", "hit12"});
    EXPECT_EQ(player.clip("box").frame(), 2);
}

} // namespace
