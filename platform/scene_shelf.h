// The baked scenes of one folder, loaded by name when they are first wanted.
#pragma once

#include "platform/result.h"
#include "platform/scene_file.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SceneShelf {
public:
    // The game lets a level's pictures go with the level; a program that makes game after game keeps them.
    enum class Keep { WhileInUse, ForGood };

    explicit SceneShelf(std::filesystem::path folder, Keep keep = Keep::WhileInUse);

    // "level7" is the file `level7.scene`.
    Result<SharedScene> get(const std::string& name);
    bool has(const std::string& name) const;

private:
    std::filesystem::path fileOf(const std::string& name) const;

    std::filesystem::path folder_;
    Keep keep_;
    std::map<std::string, std::weak_ptr<const stage::Scene>> loaded_;
    std::vector<SharedScene> kept_;
};

} // namespace platform
