// What the bake makes of a folder of SVG. A failure has one line for each thing that is wrong with the art.
#pragma once

#include "platform/result.h"
#include "stage/scene.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

// The scene's own folder, followed by those that only lend their ids.
using Folders = std::vector<std::filesystem::path>;

struct Baked {
    stage::Scene scene;
    int freshPictures = 0; // how many were not in the cache
};

platform::Result<Baked> bakeScene(const Folders& folders, const std::filesystem::path& cacheFile);

// One element as a square PNG, fitted by its `viewBox` if it has one and else by its ink.
platform::Result<std::string> renderIcon(const Folders& folders, const std::string& id, int size);

// The scene as one SVG that needs no other file.
platform::Result<std::string> mergeScene(const Folders& folders);

} // namespace bake
