#include "app/loop.h"

#include <chrono>
#include <thread>

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = platform::Event::Kind;

std::optional<std::chrono::milliseconds> timeLeft(std::optional<stage::Duration> idle, Clock::time_point since) {
    if (!idle) return std::nullopt;
    return std::chrono::ceil<std::chrono::milliseconds>(*idle - (Clock::now() - since));
}

} // namespace

void deliver(const platform::Event& event, Game& game) {
    switch (event.kind) {
    case Kind::Down: game.stage().down(event.finger); break;
    case Kind::Move: game.stage().move(event.finger); break;
    case Kind::Up: game.stage().up(event.finger); break;
    case Kind::Back: game.back(); break;
    case Kind::Activate: game.activate(); break;
    // A game that is being closed leaves the front like any other.
    case Kind::Deactivate:
    case Kind::Quit: game.deactivate(); break;
    }
}

std::optional<platform::Failure> runLoop(Game& game, platform::Window& window) {
    stage::Stage& stage = game.stage();
    const Clock::time_point start = Clock::now();
    Clock::time_point woken = start;
    stage::Duration played{};

    while (!game.quitting()) {
        const auto painted = window.show(stage.draw());
        if (!painted) return painted.failure();
        // Asked at every turn, not only after a painted frame: what was left out for the budget joins as earlier
        // pictures are done.
        window.makeReady(stage.drawComing());
        if (const auto mouse = window.mouse()) window.setHandCursor(stage.handCursorAt(*mouse));

        // Slides and drags go no faster than the display.
        const auto idle = stage.idleFor();
        if (*painted || idle == stage::Duration::zero()) std::this_thread::sleep_until(woken + window.refreshTime());
        const std::vector<platform::Event> events = window.wait(timeLeft(idle, woken));

        // The time slept passes first: what the player did belongs to its end.
        woken = Clock::now();
        const auto passed = std::chrono::duration_cast<stage::Duration>(
                                std::chrono::duration_cast<std::chrono::microseconds>(woken - start)) -
                            played;
        played += passed;
        stage.setTilt(window.tilt());
        game.advance(passed);
        for (const platform::Event& event : events) {
            deliver(event, game);
            if (event.kind == Kind::Quit) return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace app
