/*
 * Reads the marks and geometry of single elements and turns them into clips, motions, frame sets
 * and cameras. What cannot be read is reported to the sources and then replaced by a fallback or
 * left out, so one run can find several mistakes. What a use element shows counts as its content,
 * so marks are found through it, but a named target keeps its marks to itself. Whether an element
 * holds marks is remembered, as the walk asks about the same elements at several levels.
 */
#include "tools/bake/reader.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace bake {
namespace {

using namespace std::string_view_literals;
using stage::Matrix;
using stage::Rect;

// How `preserveAspectRatio` fits a view box into a port.
Matrix fit(const Rect& viewBox, const Rect& port, std::string_view rule) {
    // The rule is searched for words, so one without any of them means centred and fitted inside.
    // A box of 100 x 50 in a port of 200 x 200 could scale by 2 or 4: it takes 2 and moves down by
    // 50, while slice takes 4 and moves it left by 100. The view box must not be empty, since its
    // sides are divisors.
    const auto says = [rule](std::string_view word) { return rule.find(word) != std::string_view::npos; };
    float scaleX = port.width / viewBox.width;
    float scaleY = port.height / viewBox.height;
    if (!says("none")) scaleX = scaleY = says("slice") ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
    const float alignX = says("xMin") ? 0 : says("xMax") ? 1 : 0.5F;
    const float alignY = says("YMin") ? 0 : says("YMax") ? 1 : 0.5F;
    return Matrix::translation(port.x + alignX * (port.width - viewBox.width * scaleX),
                               port.y + alignY * (port.height - viewBox.height * scaleY)) *
           Matrix::scaling(scaleX, scaleY) * Matrix::translation(-viewBox.x, -viewBox.y);
}

} // namespace

Wrapper Camera::wrapper() const {
    const auto tags = [this](bool cropped) {
        std::ostringstream open;
        // Enough digits for a float to be read back exactly.
        open.precision(std::numeric_limits<float>::max_digits10);
        // The outer svg crops to the port and puts the origin at its corner, so the port's
        // position is taken off the matrix again. The innermost one gives percentages the size of
        // the view box and crops nothing.
        open << "<svg x='" << port.x << "' y='" << port.y << "' width='" << port.width << "' height='" << port.height
             << "' overflow='" << (cropped ? "hidden" : "visible") << "'><g transform='matrix(" << inward.a << " 0 0 "
             << inward.d << ' ' << inward.tx - port.x << ' ' << inward.ty - port.y << ")'><svg width='" << viewBox.width
             << "' height='" << viewBox.height << "' overflow='visible'>";
        return Wrapper{open.str(), "</svg></g></svg>"};
    };
    Wrapper wrapper = tags(crops);
    // Context::startMoving() swaps this version in for things that move.
    wrapper.uncropped = std::make_shared<const Wrapper>(tags(false));
    return wrapper;
}

bool is(Element element, std::string_view tag) {
    return element.name() == tag;
}

// A symbol is not in the list, as it is reached through a use element and not as a child.
bool isDrawn(Element element) {
    constexpr std::array tags{"g"sv,       "use"sv,  "svg"sv,     "path"sv,     "rect"sv, "circle"sv,
                              "ellipse"sv, "line"sv, "polygon"sv, "polyline"sv, "text"sv, "image"sv};
    return std::ranges::find(tags, element.name()) != tags.end();
}

std::vector<Element> Reader::content(Element element) const {
    // A target is the whole content, whatever its tag.
    if (const Element target = sources_.target(element)) return {target};
    std::vector<Element> drawn;
    std::ranges::copy_if(element.children(), std::back_inserter(drawn), isDrawn);
    return drawn;
}

// Together with holdsStructure() this looks to any depth, also through use elements, so one mark
// makes structure of everything above it.
bool Reader::isStructure(Element element) {
    for (const auto attribute : element.attributes())
        if (std::string_view(attribute.name()).starts_with("m:")) return true;
    return holdsStructure(element);
}

bool Reader::holdsStructure(Element element) {
    if (const auto known = holdsStructure_.find(element); known != holdsStructure_.end()) return known->second;
    const bool holds = std::ranges::any_of(content(element), [this](Element inner) { return isStructure(inner); });
    // The entry is looked up anew, as the recursion may have added others since the first look.
    return holdsStructure_[element] = holds;
}

template <typename T>
T Reader::valueOr(Result<T> result, T fallback, Element element, const char* name) {
    if (result) return std::move(*result);
    sources_.complain(element, name + (": " + result.failure().why));
    return fallback;
}

float Reader::length(Element element, const char* name, float fallback, float whole) {
    if (!element.attribute(name)) return fallback;
    std::string_view text = element.attribute(name).value();
    // Percentages need a whole: 50% of 400 is 50 * 400 / 100 = 200. Without one the sign stays in
    // the text that parseNumber() gets.
    const bool isShare = whole > 0 && text.ends_with('%');
    text.remove_suffix(isShare ? 1 : text.ends_with("px") ? 2 : 0);
    return valueOr(parseNumber(text), fallback, element, name) * (isShare ? whole / 100 : 1);
}

// A missing list and a wrong one both give nothing, but only the wrong one is reported.
std::optional<std::vector<float>> Reader::numbers(Element element, const char* name, std::size_t count) {
    if (!element.attribute(name)) return std::nullopt;
    if (auto list = parseNumbers(element.attribute(name).value()); list && list->size() == count) return *list;
    sources_.complain(element, name + (": needs " + std::to_string(count) + " numbers"));
    return std::nullopt;
}

std::optional<Rect> Reader::rectangle(Element element, const char* name) {
    const auto list = numbers(element, name, 4);
    if (!list) return std::nullopt;
    // A rectangle that is returned has an area, which fit() needs.
    if (const Rect box{(*list)[0], (*list)[1], (*list)[2], (*list)[3]}; !box.empty()) return box;
    sources_.complain(element, name + std::string(": the rectangle is empty"));
    return std::nullopt;
}

Matrix Reader::transform(Element element) {
    const Matrix matrix = valueOr(parseTransform(element.attribute("transform").value()), {}, element, "transform");
    // Placements in the outline are made from inverses, so a matrix that has none is replaced by
    // the identity.
    if (matrix.determinant() != 0) return matrix;
    sources_.complain(element, "transform: scales to nothing");
    return {};
}

Camera Reader::camera(Element element, Element use, const Rect& around) {
    const auto side = [&](const char* name, float whole) {
        // The use element's width and height go before the camera's own. With neither, the side is
        // the whole of what is around.
        return length(use.attribute(name) ? use : element, name, whole, whole);
    };
    Camera camera;
    camera.port = {length(element, "x", 0, around.width), length(element, "y", 0, around.height),
                   side("width", around.width), side("height", around.height)};
    // Without a view box, a unit inside the camera is as large as one outside.
    camera.viewBox = rectangle(element, "viewBox").value_or(Rect{0, 0, camera.port.width, camera.port.height});
    camera.crops = element.attribute("overflow").value() != "visible"sv;
    // An empty port leaves the inward matrix as the identity, where fit() would give a scale of 0.
    if (camera.port.empty())
        sources_.complain(element, "the camera has no size");
    else
        camera.inward = fit(camera.viewBox, camera.port, element.attribute("preserveAspectRatio").value());
    return camera;
}

stage::FrameSet Reader::on(Element element, int frames) {
    const auto text = element.attribute("m:on");
    // A list that cannot be read leaves no frames, which makes the element absent.
    return text ? valueOr(parseFrames(text.value(), frames), {}, element, "m:on") : frameRange(1, frames);
}

std::optional<stage::Motion> Reader::motion(Element element, int frames) {
    const auto text = element.attribute("m:keys");
    if (!text) return std::nullopt;
    // Unreadable keys become a single default one. The placement is left for
    // Walker::enterCoordinates() to fill in.
    stage::Motion motion{.keys = valueOr(parseKeys(text.value(), frames), {stage::Key{}}, element, "m:keys")};
    if (const auto pivot = numbers(element, "m:pivot", 2)) motion.pivot = {pivot->front(), pivot->back()};
    return motion;
}

// The element if it has the attribute, or else the unnamed drawing that it uses.
Element Reader::bearer(Element element, const char* name) const {
    // The search ends at the mark, at the end of the chain or before a named target. The empty
    // element is a usable answer: it has no attributes, so length() gives its fallback.
    if (!element || element.attribute(name)) return element;
    const Element target = sources_.target(element);
    return target.attribute("m:name") ? Element{} : bearer(target, name);
}

// A clip that does not say how many frames it has takes the number from the unnamed drawings in it.
int Reader::frames(Element element) {
    if (!element.attribute("m:frames")) {
        int most = 1;
        // Named drawings count their own frames and are passed over. Unnamed ones of 4 and 6
        // frames give the clip 6.
        for (const Element inner : content(element))
            if (!inner.attribute("m:name") && isStructure(inner)) most = std::max(most, frames(inner));
        return most;
    }
    const float count = length(element, "m:frames", 1);
    // Turns away 2.5 as well as 0.
    if (count >= 1 && count <= stage::maxFrames && count == std::floor(count)) return static_cast<int>(count);
    sources_.complain(element, "m:frames: must be a whole number from 1 to " + std::to_string(stage::maxFrames));
    return stage::maxFrames;
}

int Reader::rounds(Element element) {
    // A missing mark and an empty one both give 0, and clip() tells them apart by the plays field.
    if (*element.attribute("m:plays").value() == '\0') return 0;
    const float count = length(element, "m:plays", 1);
    if (count >= 1 && count <= stage::maxRounds && count == std::floor(count)) return static_cast<int>(count);
    sources_.complain(element,
                      "m:plays: must be empty or a whole number from 1 to " + std::to_string(stage::maxRounds));
    return 1;
}

// Alpha, hidden, solid and plays may come from an unnamed drawing behind a use element, while name
// and window count only on the element itself. Its frames in the parent, its motions and its
// placement are set by Walker::enterClip().
stage::Node Reader::clip(Element element) {
    const auto says = [&](const char* name) { return !bearer(element, name).empty(); };
    stage::Node clip{.name = element.attribute("m:name").value(),
                     .frames = frames(element),
                     .alpha = length(bearer(element, "m:alpha"), "m:alpha", 1),
                     .hidden = says("m:hidden"),
                     .solid = says("m:solid"),
                     .plays = says("m:plays"),
                     .rounds = rounds(bearer(element, "m:plays")),
                     .window = rectangle(element, "m:window")};
    if (clip.alpha < 0 || clip.alpha > 1) sources_.complain(element, "m:alpha: must be from 0 to 1");
    return clip;
}

} // namespace bake
