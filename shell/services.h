// All that a running level may ask of the shell, and all that the shell knows of a level.
#pragma once

#include "nature/random_number.h"
#include "stage/clip.h"

#include <memory>
#include <string>
#include <string_view>

namespace shell {

inline constexpr std::string_view levelCompleteScreen = "escapepage";
inline constexpr std::string_view gameCompleteScreen = "scorepage";

// Each of these acts for the level being played, so a level never names its own number.
class Services {
public:
    virtual ~Services() = default;

    virtual void startTimer() = 0;
    // `ophide` covers the options button while a close-up is open.
    virtual void showOphide(bool shown) = 0;
    virtual void hideOptions() = 0;
    // Shows a full-screen ad if one is ready, and otherwise asks for one.
    virtual void interAdFun() = 0;
    // The score step: stops the level's timer for good and turns its time into its score.
    virtual void scoreFunc() = 0;
    // The store step: writes every level's first score and time to the progress store.
    virtual void incFunc() = 0;
    // Leaves the play screen, which ends the level.
    virtual void showScreen(std::string_view label) = 0;
    virtual nature::randomNumber& random() = 0;
};

// What a level is started with.
struct LevelSetting {
    stage::Clip holder;
    std::string name; // "level7"
    std::shared_ptr<const stage::Scene> art;
    Services& services;
};

// Adds a new level to the holder. From then on it runs by itself, and lives as long as its clip.
using LevelMaker = stage::Clip (*)(const LevelSetting&);

} // namespace shell
