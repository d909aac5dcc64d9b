// Mirthwick in a web browser: makes the page's platform and the game, and plays a turn of the loop at each of the
// browser's frames. The page itself is platform/web/index.html and page.js.

#include "app/game.h"
#include "app/loop.h"
#include "platform/device/folders.h"
#include "platform/device/loudspeaker.h"
#include "platform/device/window.h"
#include "platform/web/page.h"
#include "platform/web/page_browser.h"
#include "shell/screens.h"

#include <emscripten.h>

#include <chrono>
#include <exception>
#include <iostream>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;
using Kind = platform::Event::Kind;
namespace page = platform::page;

// All that lives as long as the page. A page's program returns from main and is called back at each frame.
struct Session {
    explicit Session(const std::filesystem::path& data)
        : scenes(data, platform::SceneShelf::Keep::WhileInUse,
                 [this](const std::filesystem::path& file) {
                     page::fetchBeside(file);
                     if (file.stem().string().starts_with("level")) waiting = delivering.finger;
                     return platform::Failure{"its art is on its way"};
                 }),
          sound(data / "music.ogg") {}

    platform::SceneShelf scenes;
    platform::Loudspeaker sound;
    platform::PageBrowser browser;
    std::unique_ptr<app::Game> game;
    std::unique_ptr<platform::Window> window;
    Clock::time_point start = Clock::now();
    stage::Duration played{};
    bool shown = true;
    platform::Event delivering;            // to the game, now
    std::optional<stage::Point> waiting{}; // where the press was that wants art on its way
    std::string screen;
    bool level = false;
    bool painted = false; // at the last frame
};

void end(Session& session, const std::string& why) {
    session.sound.stopAll();
    if (!why.empty()) std::cerr << "mirthwick: " << why << '\n';
    page::sayGoodbye(why.c_str());
    emscripten_cancel_main_loop();
}

// The back gesture, which the page counts.
void addBackPresses(std::vector<platform::Event>& events) {
    for (int presses = page::takeBackPresses(); presses > 0; --presses) events.push_back({Kind::Back});
}

// A hidden page stops its sound at once, for it gets no frames until it is shown again.
void whenShown(void* state, bool shown) {
    Session& session = *static_cast<Session*>(state);
    if (shown == session.shown || session.game->quitting()) return;
    session.shown = shown;
    if (shown) {
        session.game->activate();
    } else {
        session.game->deactivate();
    }
}

// The press that asked for a level's art that is not there yet is made again once the art has arrived, if the game
// still shows the level select.
void pressAgain(Session& session, std::vector<platform::Event>& events) {
    if (!page::takeArrival() || !session.waiting) return;
    if (session.game->screen() == shell::levelSelectScreen) {
        events.push_back({Kind::Down, *session.waiting});
        events.push_back({Kind::Up, *session.waiting});
    }
    session.waiting.reset();
}

void frame(void* state) {
    const double began = emscripten_get_now();
    Session& session = *static_cast<Session*>(state);
    app::Game& game = *session.game;
    stage::Stage& stage = game.stage();

    std::vector<platform::Event> events = session.window->wait(std::chrono::milliseconds(0));
    addBackPresses(events);
    pressAgain(session, events);
    const auto passed = std::chrono::duration_cast<stage::Duration>(
                            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - session.start)) -
                        session.played;
    session.played += passed;
    stage.setTilt(session.window->tilt());
    game.advance(passed);
    for (const platform::Event& event : events) {
        session.delivering = event;
        app::deliver(event, game);
    }

    if (game.quitting()) return end(session, "");
    const auto painted = session.window->show(stage.draw());
    if (!painted) return end(session, painted.failure().why);
    if (*painted) page::recordFrame(emscripten_get_now() - began, session.painted && events.empty());
    session.painted = *painted;
    if (const bool level = bool(game.level()); game.screen() != session.screen || level != session.level) {
        session.screen = game.screen();
        session.level = level;
        page::showScreen(session.screen, level);
    }
    if (const auto mouse = session.window->mouse()) session.window->setHandCursor(stage.handCursorAt(*mouse));
}

std::optional<platform::Failure> start() {
    const auto data = platform::findDataFolder();
    if (!data) return data.failure();
    auto* session = new Session(*data); // for as long as the page
    auto game = app::Game::make({.dataFolder = *data,
                                 .configFolder = platform::userConfigFolder(),
                                 .storeFolder = platform::userDataFolder(),
                                 .seed = std::random_device()(),
                                 .scenes = session->scenes,
                                 .sound = session->sound,
                                 .browser = session->browser});
    if (!game) return game.failure();
    session->game = std::move(*game);

    auto window = platform::Window::open("Mirthwick");
    if (!window) return window.failure();
    session->window = std::move(*window);
    page::listenWhenShown(whenShown, session);
    // At the browser's own pace, which is the display's.
    emscripten_set_main_loop_arg(frame, session, 0, false);
    return std::nullopt;
}

} // namespace

int main() try {
    if (const auto failure = start()) {
        std::cerr << "mirthwick: " << failure->why << '\n';
        page::sayGoodbye(failure->why.c_str());
        return 1;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "mirthwick: " << error.what() << '\n';
    page::sayGoodbye(error.what());
    return 1;
}
