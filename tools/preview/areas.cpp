/*
 * Walks a scene's nodes and its live clips side by side: the nodes say which areas exist, the
 * clips say which frame is showing and where. Each window met on the way down narrows what can be
 * seen, and the part of an area left inside it is reported in stage coordinates.
 */
#include "tools/preview/areas.h"

namespace preview {
namespace {

using stage::Clip;
using stage::Matrix;
using stage::Node;
using stage::Rect;

// Recovers the clip's matrix from three points. If (0, 0) lands on (10, 20) and (1, 0) on (12,
// 20), the x column is (2, 0) and the shift is (10, 20).
Matrix toStage(const Clip& clip) {
    const stage::Point origin = clip.toStage({0, 0});
    const stage::Point across = clip.toStage({1, 0});
    const stage::Point down = clip.toStage({0, 1});
    return {across.x - origin.x, across.y - origin.y, down.x - origin.x, down.y - origin.y, origin.x, origin.y};
}

Matrix toParent(const Node& node, int frame) {
    Matrix moved;
    for (const stage::Motion& motion : node.motions) {
        moved = moved * motion.transform(motion.poseAt(static_cast<float>(frame)));
    }
    return moved * node.placement;
}

void collect(const Node& node, const Clip& clip, Rect window, std::vector<Area>& areas) {
    if (!clip.visible()) return;
    if (node.window) window = intersection(window, toStage(clip).apply(*node.window));
    for (const Node& child : node.children) {
        // Frames count from 1, but the bits of `on` count from 0.
        if (!child.on.test(clip.frame() - 1)) continue;
        if (child.kind == Node::Kind::Clip) {
            collect(child, clip[child.name], window, areas);
        } else if (child.kind == Node::Kind::Area) {
            const Rect box = intersection(window, (toStage(clip) * toParent(child, clip.frame())).apply(child.box));
            if (!box.empty()) areas.push_back({clip.path(), box});
        }
    }
}

} // namespace

std::vector<Area> shownAreas(const Node& node, const Clip& clip) {
    std::vector<Area> areas;
    collect(node, clip, stage::wholeStage, areas);
    return areas;
}

} // namespace preview
