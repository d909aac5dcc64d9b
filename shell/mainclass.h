// The shell: the document whose frames are the game's screens, and what each screen's buttons do.
#pragma once

#include "platform/ad_network.h"
#include "platform/browser.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/store.h"
#include "shell/ads.h"
#include "shell/level_host.h"
#include "shell/level_select.h"
#include "shell/links.h"
#include "shell/more_games.h"
#include "shell/music.h"
#include "shell/options_panel.h"
#include "shell/progress.h"
#include "shell/quit_dialog.h"
#include "stage/clip.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>

namespace shell {

// What the shell is handed. All of it must outlive the shell.
struct Surroundings {
    const platform::Settings& settings;
    platform::Store& store;
    platform::Sound& sound;
    platform::Browser& browser;
    platform::AdNetwork& ads;
    std::span<const LevelEntry> levels;
    SceneSource scenes;
    RemoteSource remote;
    // Where the shell says, one line each, what goes wrong that the player need not stop for.
    std::ostream& complaints;
    std::uint32_t seed = 0;
};

class Mainclass {
public:
    // Puts the document on the stage, at its loading screen.
    Mainclass(const stage::Clip& root, std::shared_ptr<const stage::Scene> art, const Surroundings& surroundings);
    ~Mainclass();
    Mainclass(const Mainclass&) = delete;
    Mainclass& operator=(const Mainclass&) = delete;

    // Goes straight through the title to a level. Why not, if there is no such level or it cannot be played.
    std::optional<platform::Failure> skipTo(int level);

    // The back key.
    void handleKeys() const { quitDialog_.show(); }
    void onActivate() { music_.onActivate(); }
    void onDeactivate() { music_.onDeactivate(); }

    const stage::Clip& document() const { return document_; }
    const LevelHost& host() const { return host_; }
    bool quitting() const { return quitting_; }

private:
    void enterScreen();
    void enterTitle();
    void enterLevelSelect();
    void enterPlay();
    void enterLevelComplete();
    void enterGameComplete();

    void playfun();
    void levelSelected(int level);
    // Why not, if the level cannot be played.
    std::optional<platform::Failure> startLevel(int level);
    void againfunc();
    void quit();

    stage::Clip document_;
    Progress progress_;
    Music music_;
    Links links_;
    Ads ads_;
    LevelHost host_;
    OptionsPanel options_;
    MoreGames moreGames_;
    QuitDialog quitDialog_;
    std::ostream& complaints_;
    std::optional<LevelSelect> levelSelect_;
    int lev_ = levelCount; // the level being played or last chosen
    bool quitting_ = false;
};

} // namespace shell
