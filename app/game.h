// The whole game without a window: time, touches and keys go in, and the stage says what to paint.
#pragma once

#include "app/levels.h"
#include "platform/browser.h"
#include "platform/download.h"
#include "platform/result.h"
#include "platform/scene_shelf.h"
#include "platform/sound.h"
#include "stage/stage.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace app {

// `scenes`, `sound`, `browser` and `levels` must outlive the game.
struct Setup {
    std::filesystem::path dataFolder;   // the shipped settings.toml
    std::filesystem::path configFolder; // the player's settings.toml; empty for none
    std::filesystem::path storeFolder;  // the progress store, made when first written; empty to keep nothing
    std::uint32_t seed = 0;
    std::optional<int> startLevel{}; // skips to the play screen, as if this level's button had been pressed
    platform::SceneShelf& scenes;
    platform::Sound& sound;
    platform::Browser& browser;
    std::span<const shell::LevelEntry> levels = builtInLevels();
    platform::DownloadRules downloads{};
};

class Game {
public:
    // Fails if the shell's art is missing or damaged, or if `startLevel` is not among the levels or cannot be played.
    static platform::Result<std::unique_ptr<Game>> make(const Setup& setup);
    ~Game();

    // For touches, tilt, `idleFor` and `draw`.
    stage::Stage& stage();
    void advance(stage::Duration time);

    // The back key.
    void back();
    // The app comes to the front, or leaves it.
    void activate();
    void deactivate();

    // The player has said yes to the quit dialog.
    bool quitting() const;

    // The document's label: "" while loading.
    const std::string& screen() const;
    // The running level; an absent clip if there is none. A level appears 10 ms after its screen, and the
    // remote level once it has been fetched.
    stage::Clip level() const;

private:
    struct Parts;

    explicit Game(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

} // namespace app
