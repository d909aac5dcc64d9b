// A patient player, in whose words walkthroughs are written. It works by touches alone, through the real hit test.
#pragma once

#include "engine/words.h"
#include "tools/playtest/session.h"

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace walk {

using namespace std::chrono_literals;

// A row of dials or tiles and the frames that solve it. `pieces` is the whole path of the pieces without their
// number: "spv1.s".
struct Code {
    std::string_view pieces;
    std::vector<int> frames;
};

// What the player was told to do could not be done.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Player {
public:
    struct Habits {
        stage::Duration pause = 600ms;  // after each touch
        stage::Duration patience = 15s; // how long it waits for something to come within reach
        std::function<void(const std::string& what)> afterTouch;
    };

    explicit Player(playtest::Session& session) : Player(session, Habits()) {}
    Player(playtest::Session& session, Habits habits) : session_(session), habits_(std::move(habits)) {}

    playtest::Session& session() const { return session_; }
    // The clip at a whole path in the level.
    stage::Clip clip(std::string_view path) const { return session_.level()[path]; }
    // Whether a clip whose path ends so can be pressed now.
    bool canPress(std::string_view path) const { return reach(path).has_value(); }

    // Each of these waits until it can be done, and throws Stuck if that never comes.
    void press(std::string_view path, int times = 1);
    void pressEach(std::initializer_list<std::string_view> paths);
    // Turns the bar's pages to the item and presses it.
    void pick(engine::Item item);
    void use(engine::Item item, std::string_view target);
    void drag(std::string_view path, stage::Point to);
    // Drags from the clip through each point in turn, as a finger would, in small steps a frame apart, and lifts at
    // the last.
    void dragThrough(std::string_view path, const std::vector<stage::Point>& points);
    void tilt(float g, stage::Duration time);
    void awaitView(std::string_view label);
    void awaitBar(const std::vector<engine::Item>& items);
    void await(std::string_view what, const std::function<bool()>& condition);

    // Ways to solve the common puzzles.
    void turnDials(const Code& code);
    void swapTiles(const Code& code);

private:
    std::optional<stage::Point> reach(std::string_view path) const;
    stage::Point awaitReach(std::string_view path);
    void rest(std::string_view what);

    playtest::Session& session_;
    Habits habits_;
};

} // namespace walk
