// The baked scenes of one folder, loaded by name when they are first wanted.
#pragma once

#include "platform/result.h"
#include "platform/scene_file.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SceneShelf {
public:
    // The game lets a level's pictures go with the level; a program that makes game after game keeps them.
    enum class Keep { WhileInUse, ForGood };

    // Sets about bringing a scene's file into the folder when it is wanted and is not there, and says why it is not:
    // in a browser each level's art is fetched when the level is first chosen, and the choice is made again once it
    // has arrived.
    using Fetch = std::function<Failure(const std::filesystem::path& file)>;

    explicit SceneShelf(std::filesystem::path folder, Keep keep = Keep::WhileInUse, Fetch fetch = {});

    // "level7" is the file `level7.scene`.
    Result<SharedScene> get(const std::string& name);
    bool has(const std::string& name) const;

private:
    std::filesystem::path fileOf(const std::string& name) const;

    std::filesystem::path folder_;
    Keep keep_;
    Fetch fetch_;
    std::map<std::string, std::weak_ptr<const stage::Scene>> loaded_;
    std::vector<SharedScene> kept_;
};

} // namespace platform
