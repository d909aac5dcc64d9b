/*
 * Finds the bar by its name among the level's direct children, then reads the item numbers that
 * `Inventory::placeobj` leaves as tags on the slots.
 */
#include "engine/held_items.h"

#include "engine/manner.h"

namespace engine {

Clip barOf(const Clip& level) {
    for (const Clip& child : level.children()) {
        if (child.name() == manners::standard.bar.bar || child.name() == manners::pages.bar.bar) return child;
    }
    return {};
}

std::vector<int> heldItems(const Clip& level) {
    std::vector<int> items;
    for (const Clip& child : barOf(level).children()) {
        if (child.tag() == 0) continue;
        // Skipped slots become 0: tags 4 and 9 on slots 1 and 3 give 4, 0, 9.
        items.resize(static_cast<std::size_t>(child.number()));
        items.back() = child.tag();
    }
    return items;
}

} // namespace engine
