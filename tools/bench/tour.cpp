/*
 * Brings a game to where a measurement can begin: unlocks the levels in the store, starts a
 * session at the title, and presses its way from there, or from the end of a level, to a chosen
 * one. A store or session that fails is thrown as walk::Stuck.
 */
#include "tools/bench/tour.h"

#include "platform/file_store.h"
#include "shell/progress.h"
#include "shell/screens.h"

namespace bench {

using namespace std::chrono_literals;

void unlockLevels(const std::filesystem::path& home) {
    const auto store = platform::openStore(home, "Tovrinal");
    const auto failure = store->update([&store] { store->set("selectCnt", shell::levelCount); });
    if (failure) throw walk::Stuck(failure->why);
}

std::unique_ptr<playtest::Session> startAtTitle(playtest::Data& data, const playtest::Options& options) {
    auto session = playtest::Session::start(data, options);
    if (!session) throw walk::Stuck(session.failure().why);
    walk::Player(**session).await("the title", [&] { return (*session)->screen() == shell::titleScreen; });
    (*session)->wait(1s);
    return std::move(*session);
}

void chooseLevel(playtest::Session& session, int level) {
    walk::Player player(session, {.pause = 1200ms}); // a page of posters takes a second to slide
    if (session.screen() == shell::gameCompleteScreen) player.press("Again_btn");
    player.press(session.screen() == shell::titleScreen ? "play_btn" : "nextbtnn");

    const std::string poster = "levl" + std::to_string(level);
    // Goes back as far as it can, then forward, so that the poster is found whichever page is open
    // at first. Both loops stop once it can be pressed.
    for (const char* arrow : {"prevlevel", "nextlevel"}) {
        while (!player.canPress(poster) && player.canPress(arrow)) player.press(arrow);
    }
    player.press(poster);
    player.await("the level", [&] { return static_cast<bool>(session.level()); });
}

} // namespace bench
