// Reads the attributes of elements as values. What cannot be read is reported, and stands as its default.
#pragma once

#include "stage/scene.h"
#include "tools/bake/drawing.h"
#include "tools/bake/sources.h"
#include "tools/bake/syntax.h"

#include <map>
#include <optional>

namespace bake {

// A nested `<svg>` or a `<symbol>`.
struct Camera {
    stage::Rect port;     // in the coordinates around it
    stage::Matrix inward; // from its content to those coordinates
    stage::Rect viewBox;  // what percentages inside it refer to
    bool crops = true;

    Wrapper wrapper() const;
};

// Whether the element is drawn where it stands, unlike a gradient or a `<defs>`.
bool isDrawn(Element element);
bool is(Element element, std::string_view tag);

class Reader {
public:
    explicit Reader(Sources& sources) : sources_(sources) {}

    // What a container draws, or the target of a `<use>`.
    std::vector<Element> content(Element element) const;
    // Whether the element, or anything that it draws, has an `m:` attribute.
    bool isStructure(Element element);
    bool holdsStructure(Element element);

    // A percentage is of `whole`.
    float length(Element element, const char* name, float fallback = 0, float whole = 0);
    // Exactly `count` numbers, if the attribute is there.
    std::optional<std::vector<float>> numbers(Element element, const char* name, std::size_t count);
    std::optional<stage::Rect> rectangle(Element element, const char* name);
    stage::Matrix transform(Element element);
    // `use` is what shows the element, if anything, and may give it another size.
    Camera camera(Element element, Element use, const stage::Rect& around);

    // `frames` is how many the clip around the element has.
    stage::FrameSet on(Element element, int frames);
    std::optional<stage::Motion> motion(Element element, int frames);
    // A clip with all that the element says of it, but with no place or children yet.
    stage::Node clip(Element element);

private:
    template <typename T>
    T valueOr(Result<T> result, T fallback, Element element, const char* name);
    Element bearer(Element element, const char* name) const;
    int frames(Element element);
    int rounds(Element element);

    Sources& sources_;
    std::map<Element, bool> holdsStructure_;
};

} // namespace bake
