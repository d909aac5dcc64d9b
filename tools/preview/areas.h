// Finds the press areas that a scene shows, for an artist to check.
#pragma once

#include "stage/clip.h"
#include "stage/scene.h"

#include <string>
#include <vector>

namespace preview {

struct Area {
    std::string path; // of its clip
    stage::Rect box;  // as much of it as is on the stage
};

// `clip` is the one made from `node`.
std::vector<Area> shownAreas(const stage::Node& node, const stage::Clip& clip);

} // namespace preview
