// One view of a level: where its back button leads, the ways on from it, and what entering it does.
#pragma once

#include "engine/words.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct Way {
    // Of several ways on one clip, the first whose `when` holds at the touch is taken.
    When when;
    // The clip is hidden if this holds as the view is entered.
    When until = never();
    // Taking it drops the selection, and leaves the glows as they are.
    bool dropsSelection = false;
    // Taking it leaves the faint mark on the icon that was pressed last.
    bool marksIcon = false;
};

class View {
public:
    struct Place {
        std::string parent; // where back leads; a wall has none, and no back button
    };

    View(std::string_view label, Place place) : label_(label), parent_(std::move(place.parent)) {}

    // The navigation hotspot `hit<number>`, which reacts on the press.
    View& hotspot(int number, std::string_view to, Way way = {});
    // A run of them, from `hit<first>` on, all taken the same way.
    View& hotspots(int first, std::initializer_list<std::string_view> to, const Way& way = {});
    // A jump hotspot at a path in the level, which reacts as the level's manner says.
    View& jump(std::string path, std::string_view to, Way way = {});
    // Runs on every entry, after the view's clips have set themselves. The effect is run on the level's clip.
    View& onEnter(Effect effect);

private:
    friend class Level;

    struct Exit {
        std::string path;
        std::string to;
        Way way;
        bool isHotspot = false;
    };

    std::string label_;
    std::string parent_;
    std::vector<Exit> exits_;
    std::vector<Effect> onEnter_;
};

} // namespace engine
