// The play screen's side of a level: it makes the level, counts its time and serves its requests.
#pragma once

#include "platform/result.h"
#include "shell/ads.h"
#include "shell/level_entry.h"
#include "shell/progress.h"
#include "shell/remote_level.h"
#include "shell/services.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace shell {

using SceneSource = std::function<platform::Result<std::shared_ptr<const stage::Scene>>(const std::string& name)>;

// All that a visit of the play screen sets going, the level and its timer included, belongs to the level holder
// `cont_mc`. So the visit ends with the screen, whichever road leads away from it.
class LevelHost final : public Services {
public:
    LevelHost(stage::Clip document, std::span<const LevelEntry> levels, SceneSource scenes, const RemoteSource& remote,
              Progress& progress, const Ads& ads, std::uint32_t seed);

    bool offers(int level) const { return level == remoteLevel || entryOf(level) != nullptr; }
    // Loads a level's art when its button is pressed, so that a level that cannot be played is found before its
    // screen. Why not, if it cannot.
    std::optional<platform::Failure> prepare(int level);
    // Begins a visit of the play screen, which the document has just entered, with the level last prepared.
    void enter(int level);

    // While the options panel is open the level's time stands still, even if the level starts meanwhile.
    void pause();
    void resume();

    // The running level; an absent clip if there is none.
    const stage::Clip& level() const { return visit_.bgClip ? visit_.bgClip : visit_.remote; }

    void startTimer() override;
    void showOphide(bool shown) override;
    void hideOptions() override;
    void interAdFun() override;
    void scoreFunc() override;
    void incFunc() override;
    void showScreen(std::string_view label) override;
    nature::randomNumber& random() override { return random_; }

private:
    struct Visit {
        int level = 0;
        stage::Clip holder;
        std::shared_ptr<const stage::Scene> art; // a built-in level's, until it is made
        stage::Clip bgClip;                      // a built-in level
        stage::Clip remote;
        stage::Timer tId; // the level's timer
        bool paused = false;
        bool scored = false;
    };

    const LevelEntry* entryOf(int level) const;
    void startFunc();
    void startRemote();

    stage::Clip document_;
    std::span<const LevelEntry> levels_;
    SceneSource scenes_;
    RemoteLevel remote_;
    Progress& progress_;
    const Ads& ads_;
    nature::randomNumber random_;
    Visit visit_;
    std::shared_ptr<const stage::Scene> prepared_;
};

} // namespace shell
