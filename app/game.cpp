/*
 * Builds the game's parts in dependency order on one stage and hides them behind `Game`. `make`
 * gets the shell's art first, so without it nothing else is built, then constructs `Parts` and may
 * skip to a level. After that the calls split two ways: time goes to the stage, while keys,
 * activation and the questions about state go to the shell. Both work on the same stage, because
 * the shell is built on its root.
 */
#include "app/game.h"

#include "platform/file_store.h"
#include "platform/local_ads.h"
#include "platform/settings.h"
#include "shell/mainclass.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/fetch_downloader.h"
#include "platform/web/side_module_loader.h"
#else
#include "platform/remote/curl_downloader.h"
#include "platform/remote/library_loader.h"
#endif

#include <array>
#include <iostream>
#include <utility>

namespace app {
namespace {

// A page fetches through the browser, and takes modules as WebAssembly.
#ifdef __EMSCRIPTEN__
using NetDownloader = platform::FetchDownloader;
using Modules = platform::SideModuleLoader;

NetDownloader makeDownloader(const Setup& setup) {
    return {setup.downloads, setup.dataFolder};
}
#else
using NetDownloader = platform::CurlDownloader;
using Modules = platform::LibraryLoader;

NetDownloader makeDownloader(const Setup& setup) {
    return NetDownloader(setup.downloads);
}
#endif

} // namespace

// Each part may point into those above it.
struct Game::Parts {
    // The lambda's `shelf` binds to the scene shelf itself, not to `setup`, so a temporary `Setup`
    // may end after `make` while the shelf has to live on.
    Parts(const Setup& setup, platform::SharedScene art)
        : settings(platform::readSettings(std::array{setup.dataFolder, setup.configFolder}, std::cerr)),
          store(platform::openStore(setup.storeFolder, "Tovrinal", shell::Progress::keeps)),
          ads(stage.root(), setup.scenes, setup.configFolder, std::cerr), downloader(makeDownloader(setup)),
          shell(stage.root(), std::move(art),
                {.settings = settings,
                 .store = *store,
                 .sound = setup.sound,
                 .browser = setup.browser,
                 .ads = ads,
                 .levels = setup.levels,
                 .scenes = [&shelf = setup.scenes](const std::string& name) { return shelf.get(name); },
                 .remote = {settings, downloader, modules, std::cerr},
                 .complaints = std::cerr,
                 .seed = setup.seed}) {}

    // Comes first because `ads` and `shell` take its root in their constructors.
    stage::Stage stage;
    platform::Settings settings;
    std::unique_ptr<platform::Store> store;
    platform::LocalAds ads;
    NetDownloader downloader;
    Modules modules;
    // Comes last, so it is built when all it is handed exists, and is destroyed before any of
    // that.
    shell::Mainclass shell;
};

platform::Result<std::unique_ptr<Game>> Game::make(const Setup& setup) {
    const platform::Result<platform::SharedScene> art = setup.scenes.get("shell");
    if (!art) return art.failure();

    // On the heap, so the parts keep their addresses when the pointer moves into `Game`.
    auto parts = std::make_unique<Parts>(setup, *art);
    if (setup.startLevel) {
        if (auto failure = parts->shell.skipTo(*setup.startLevel)) return *std::move(failure);
    }
    // The constructor is private, so `std::make_unique` could not call it.
    return std::unique_ptr<Game>(new Game(std::move(parts)));
}

Game::Game(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// Defined here because `Parts` is an incomplete type in the header, and `unique_ptr` needs the
// whole type to delete it.
Game::~Game() = default;

stage::Stage& Game::stage() {
    return parts_->stage;
}

void Game::advance(stage::Duration time) {
    parts_->stage.advance(time);
}

void Game::back() {
    parts_->shell.handleKeys();
}

void Game::activate() {
    parts_->shell.onActivate();
}

void Game::deactivate() {
    parts_->shell.onDeactivate();
}

bool Game::quitting() const {
    return parts_->shell.quitting();
}

const std::string& Game::screen() const {
    return parts_->shell.document().label();
}

stage::Clip Game::level() const {
    return parts_->shell.host().level();
}

} // namespace app
