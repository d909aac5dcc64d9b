// An ad network without a network: its ads are clips of baked scenes, shown on top of the stage.
#pragma once

#include "platform/ad_network.h"
#include "platform/scene_shelf.h"
#include "stage/clip.h"

#include <filesystem>
#include <iosfwd>
#include <map>
#include <set>
#include <string>

namespace platform {

class LocalAds final : public AdNetwork {
public:
    // A unit's scene is looked for in the player's folder, if there is one, and then among the game's own. A unit
    // that cannot be loaded is one line in `complaints`.
    LocalAds(stage::Clip root, SceneShelf& shipped, std::filesystem::path playersFolder, std::ostream& complaints);

    void showBanner(const std::string& unit) override;
    void load(Kind kind, const std::string& unit) override;
    bool loaded(Kind kind) const override;
    void show(Kind kind) override;

private:
    struct Slot {
        stage::Timer loading;
        SharedScene ready;
    };

    // A scene whose root is the unit's clip; null if there is none.
    SharedScene fetch(const std::string& unit, bool needsClose);
    Result<SharedScene> sceneNamed(const std::string& name);

    stage::Clip root_;
    SceneShelf& shipped_;
    std::filesystem::path playersFolder_;
    std::ostream& complaints_;
    std::map<Kind, Slot> slots_;
    std::set<std::string> reported_;
};

} // namespace platform
