/*
 * Collects a view's exits and entry effects in the order of declaration, which decides between
 * several ways on one clip. Each method returns the view, so that calls can be chained.
 */
#include "engine/view.h"

#include "engine/names.h"

namespace engine {

View& View::hotspot(int number, std::string_view to, Way way) {
    exits_.push_back({numbered("hit#", number), std::string(to), std::move(way), true});
    return *this;
}

View& View::hotspots(int first, std::initializer_list<std::string_view> to, const Way& way) {
    // From 6, three labels become `hit6`, `hit7` and `hit8`.
    for (const std::string_view label : to) hotspot(first++, label, way);
    return *this;
}

View& View::jump(std::string path, std::string_view to, Way way) {
    exits_.push_back({std::move(path), std::string(to), std::move(way)});
    return *this;
}

View& View::onEnter(Effect effect) {
    onEnter_.push_back(std::move(effect));
    return *this;
}

} // namespace engine
