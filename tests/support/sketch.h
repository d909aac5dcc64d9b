// Scenes built by hand, without pictures, for tests of what lies under the levels.
#pragma once

#include "stage/scene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// A clip's node. It exists on all its parent's frames until told otherwise.
struct Sketch : stage::Node {
    explicit Sketch(std::string clipName, int frameCount = 1, const std::vector<Sketch>& parts = {}) {
        name = std::move(clipName);
        frames = frameCount;
        children.assign(parts.begin(), parts.end());
        on.set();
    }

    Sketch& during(int first, int last) {
        on.reset();
        for (int frame = first; frame <= last; ++frame) on.set(static_cast<std::size_t>(frame - 1));
        return *this;
    }
    Sketch& at(float x, float y) {
        placement = stage::Matrix::translation(x, y);
        return *this;
    }
    Sketch& area(stage::Rect rect) {
        stage::Node& part = children.emplace_back();
        part.kind = Kind::Area;
        part.on.set();
        part.box = rect;
        return *this;
    }
    Sketch& blocking() {
        solid = true;
        return *this;
    }
    Sketch& labelled(std::vector<std::string> frameLabels) {
        labels = std::move(frameLabels);
        return *this;
    }

    std::shared_ptr<const stage::Scene> scene() const {
        return std::make_shared<const stage::Scene>(stage::Scene{.root = *this});
    }
};

} // namespace testing_support
