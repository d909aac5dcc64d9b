/*
 * Hands out scenes by name, reading a file only when no earlier copy is still held by someone.
 */
#include "platform/scene_shelf.h"

#include <system_error>
#include <utility>

namespace platform {

SceneShelf::SceneShelf(std::filesystem::path folder, Keep keep, Fetch fetch)
    : folder_(std::move(folder)), keep_(keep), fetch_(std::move(fetch)) {}

Result<SharedScene> SceneShelf::get(const std::string& name) {
    if (SharedScene scene = loaded_[name].lock()) return scene;

    // Nothing is remembered here, so the next `get` looks in the folder again.
    if (fetch_ && !has(name)) return fetch_(fileOf(name));
    Result<SharedScene> scene = loadScene(fileOf(name));
    if (scene) {
        // A weak reference: without `kept_` the scene goes with its last user.
        loaded_[name] = *scene;
        if (keep_ == Keep::ForGood) kept_.push_back(*scene);
    }
    return scene;
}

bool SceneShelf::has(const std::string& name) const {
    std::error_code error;
    return std::filesystem::exists(fileOf(name), error);
}

std::filesystem::path SceneShelf::fileOf(const std::string& name) const {
    return folder_ / (name + ".scene");
}

} // namespace platform
