// Mirthwick: makes the real platform and the game, and runs the loop.

#include "app/game.h"
#include "app/loop.h"
#include "platform/device/folders.h"
#include "platform/device/heap.h"
#include "platform/device/loudspeaker.h"
#include "platform/device/system_browser.h"
#include "platform/device/window.h"

#include <exception>
#include <iostream>
#include <random>
#include <string_view>

namespace {

constexpr std::string_view help = R"(usage: mirthwick [--help | --version]

Mirthwick, a point-and-click escape game in a circus after closing time. It plays full screen.

  mouse or finger                     look, take, use and drag
  the round arrow at the bottom left  step back
  the button at the top left          pause: the title, level select, sound, the walkthrough
  Escape or back key                  ask to quit
  left, right arrow                   tilt the device, while held

Your settings are read from ~/.config/mirthwick/settings.toml and your progress is kept in
~/.local/share/mirthwick, unless XDG_CONFIG_HOME or XDG_DATA_HOME say otherwise.
)";

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

// Gives the first failure met, or nothing once the player has quit. The order of the locals
// matters: `scenes`, `sound` and `browser` are declared before `game` because it refers to them,
// and so they are destroyed after it.
std::optional<platform::Failure> play() {
    platform::shareOneHeap();
    const auto data = platform::findDataFolder();
    if (!data) return data.failure();

    platform::SceneShelf scenes(*data);
    platform::Loudspeaker sound(*data / "music.ogg");
    platform::SystemBrowser browser;
    const auto game = app::Game::make({.dataFolder = *data,
                                       .configFolder = platform::userConfigFolder(),
                                       .storeFolder = platform::userDataFolder(),
                                       .seed = std::random_device()(),
                                       .scenes = scenes,
                                       .sound = sound,
                                       .browser = browser});
    if (!game) return game.failure();

    // Opened only once the game is made, so missing art is reported without a window appearing
    // first.
    const auto window = platform::Window::open("Mirthwick");
    if (!window) return window.failure();
    return app::runLoop(**game, **window);
}

// Hands `status` back, so a caller can report and return in one statement.
int complain(std::string_view why, int status) {
    std::cerr << "mirthwick: " << why << '\n';
    return status;
}

} // namespace

// The handler belongs to the whole function, so an exception thrown while `play` sets up or runs
// ends as a message and status 1.
int main(int argc, char** argv) try {
    // Without this test `argv[1]` could be null.
    if (argc <= 1) {
        const auto failure = play();
        return failure ? complain(failure->why, exitFailure) : 0;
    }
    const std::string option = argv[1];
    // Only the first argument is looked at: `--foo` ends with status 2, while `--help --foo`
    // prints the help.
    if (option != "--help" && option != "--version")
        return complain("unknown option " + option + "; try --help", exitUsage);
    // `MIRTHWICK_VERSION` has to be a string literal, since it is joined to its neighbours at
    // compile time.
    std::cout << (option == "--help" ? help : "Mirthwick " MIRTHWICK_VERSION "\n");
    return 0;
} catch (const std::exception& error) {
    return complain(error.what(), exitFailure);
}
