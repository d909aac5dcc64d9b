// The real game without a window, on a clock that moves only when told. It can do only what a player can.
#pragma once

#include "app/game.h"
#include "platform/result.h"
#include "platform/scene_shelf.h"
#include "stage/stage.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Canvas;
}

namespace playtest {

// The game's data folder. Any number of sessions on one thread may share it, and each scene is loaded once.
struct Data {
    explicit Data(const std::filesystem::path& folder,
                  platform::SceneShelf::Keep keep = platform::SceneShelf::Keep::ForGood)
        : folder(folder), scenes(folder, keep) {}

    std::filesystem::path folder;
    platform::SceneShelf scenes;
};

// Carries out a session's touches and waits in its stead, to show or to time them.
class Driver {
public:
    virtual ~Driver() = default;

    virtual void touch(app::Game& game, const stage::Action& touch) = 0;
    virtual void wait(app::Game& game, stage::Duration time) = 0;
};

struct Options {
    std::optional<int> level{}; // as if its button had just been pressed; without one, the loading screen
    std::uint32_t seed = 0;
    std::filesystem::path home{}; // the progress store and the player's settings; empty to keep nothing
    std::span<const shell::LevelEntry> levels = app::builtInLevels();
    // While a server is waited for, the game's time passes no faster than the world's.
    platform::DownloadRules downloads{.patience = std::chrono::milliseconds(10)};
    Driver* driver = nullptr; // must outlive the session
};

struct SeenClip {
    std::string path;
    int frame = 0;
    bool shown = false;
    stage::Rect box;
    std::optional<stage::Point> reach;
    std::optional<std::string> text;
};

class Session {
public:
    // `data` must outlive the session.
    static platform::Result<std::unique_ptr<Session>> start(Data& data, const Options& options = {});
    ~Session();

    void down(stage::Point finger);
    void move(stage::Point finger);
    void up(stage::Point finger);
    void tap(stage::Point finger);
    // Taps the one reachable clip whose path ends in these whole names. None, or several, is a failure.
    [[nodiscard]] std::optional<platform::Failure> press(std::string_view path);
    void wait(stage::Duration time);
    void tilt(float g);
    void back();
    void activate();
    void deactivate();

    [[nodiscard]] std::optional<platform::Failure> shot(const std::filesystem::path& file);
    // Every named clip, bottom to top.
    std::vector<SeenClip> look() const;

    const app::Game& game() const { return *game_; }
    const stage::Stage& stage() const { return game_->stage(); }
    const std::string& screen() const { return game_->screen(); }
    stage::Clip level() const { return game_->level(); }
    // The level's label; "" without a level.
    std::string view() const { return level().label(); }
    // The numbers of the items held, in slot order.
    std::vector<int> bar() const;

    // All that the player has done, one command a line. `playtest` replays it, given the same options.
    const std::string& script() const { return script_; }

private:
    struct Silence final : platform::Sound, platform::Browser {
        void startMusic() override {}
        void stopAll() override {}
        void open(const std::string& /*address*/) override {}
    };

    Session();

    void record(std::string_view command, auto... numbers);
    void touch(void (stage::Stage::*gesture)(stage::Point), stage::Point finger);

    Silence silence_;
    Driver* driver_ = nullptr;
    std::unique_ptr<app::Game> game_;
    std::unique_ptr<platform::Canvas> canvas_; // made at the first shot
    std::string script_;
};

} // namespace playtest
