// Elements lifted out of the scene, together with what their ancestors do to them, to be rendered on their own.
#pragma once

#include "tools/bake/sources.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace bake {

// What is left of an ancestor: its transform, style, clip path and so on.
struct Wrapper {
    std::string open;
    std::string close;
    Ids references;
    std::shared_ptr<const Wrapper> uncropped; // of a camera: the same, but letting all of its content show
};

using Wrappers = std::vector<std::shared_ptr<const Wrapper>>; // outermost first

// A group with the element's style and transform, followed by `moreTransform`.
Wrapper groupLike(Element element, const std::string& moreTransform = "");

class Drawing {
public:
    // Puts the markup on top. Wrappers that it shares with the last addition stay open, so a group stays one.
    void add(const Wrappers& wrappers, const Markup& markup);

    // In the coordinates of the stage.
    std::string svg(const Sources& sources) const;
    Digest digest(const Sources& sources) const;

private:
    Markup body_;
    Wrappers open_;
};

} // namespace bake
