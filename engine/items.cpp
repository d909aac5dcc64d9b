// How items get into the bar: things that are picked up, and counter items that are put together from parts.
#include "engine/level.h"

#include "engine/names.h"

#include <algorithm>
#include <utility>

namespace engine {

// The first condition declared for an item stands, since emplace does not replace an entry; a
// second call for the same item changes nothing.
void Level::takeableOnce(Item item, When condition) {
    takeable_.emplace(item.number, std::move(condition));
}

void Level::wireThing(const Clip& thing) {
    const Item item{thing.number()};
    if (taken(item)) thing.hide();
    if (!thing.hasArea()) return;

    const auto addstoragefunction = [this, thing, item] {
        // Asked at the press and not at wiring, so a condition that comes true while the view is
        // on show counts at once.
        if (!takeable_[item.number].holds()) return;
        thing.hide();
        give(item);
    };
    thing.onPress(addstoragefunction);
}

void Level::give(Item item) {
    if (markTaken(item)) inventory_.addstorage(item);
}

void Level::slipIn(Item item) {
    if (markTaken(item)) inventory_.slipIn(item);
}

bool Level::markTaken(Item item) {
    // The flag goes up before the hooks run, so a hook that gives the same item again ends here
    // instead of going round for ever.
    if (std::exchange(th_.at(static_cast<std::size_t>(item.number)), true)) return false;
    for (auto [hook, end] = onPickUp_.equal_range(item.number); hook != end; ++hook) hook->second();
    return true;
}

When Level::reached(std::string path, int frame) const {
    // The clip is looked up at each check, since the one that stands at this path changes as views
    // are rebuilt.
    return [this, path = std::move(path), frame] { return clip(path).frame() >= frame; };
}

When Level::iconShows(Item item, int frame) const {
    return [this, item, frame] { return inventory_.iconState(item).frame() == frame; };
}

Effect Level::iconFollows(Item item) {
    return [this, item](const Clip& content) {
        const Clip state = inventory_.iconState(item);
        // With the content on frame 3 and an icon of two frames, the icon stays as it is.
        if (content.frame() <= state.frames()) state.go(content.frame());
    };
}

void Level::counter(Item item, Counter counter) {
    counters_.push_back({item, std::move(counter)});
}

When Level::collected(std::string part) const {
    return [this, part = std::move(part)] { return collected_.contains(part); };
}

bool Level::wirePart(const Clip& part, const std::string& path) {
    for (Count& counter : counters_) {
        for (const std::string& name : counter.row.parts) {
            if (!pathEndsIn(path, name)) continue;
            if (collected_.contains(name)) part.hide();
            // The handler keeps references into counters_, a vector, so no counter may be added
            // once parts are wired.
            if (part.hasArea()) part.onPress([this, &counter, &name, part] { addfun(counter, name, part); });
            return true;
        }
    }
    return false;
}

void Level::addfun(Count& counter, const std::string& name, const Clip& part) {
    part.hide();
    // The set lets a name count once, even if another copy of the part is pressed.
    if (!collected_.insert(name).second) return;
    ++counter.count;
    if (counter.row.text.empty()) inventory_.icon(counter.item).child("obj", part.number()).setAlpha(1);
    showCount(counter);
    if (counter.count == std::ssize(counter.row.parts)) counter.row.completes.set();
    if (counter.row.onPart) counter.row.onPart();
    // This goes straight to the bar and not through markTaken, so the counter item's taken flag
    // and pick-up hooks are left alone.
    inventory_.addstorage(counter.item);
}

void Level::showCount(const Count& counter) const {
    if (counter.row.text.empty()) return;
    inventory_.icon(counter.item)[counter.row.text].setText(std::to_string(counter.count));
}

// From a count of 2, the first call leaves 1 and the second leaves 0 and frees the item. An item
// without a counter row is passed over.
void Level::spendUnit(Item item) {
    for (Count& counter : counters_) {
        if (counter.item != item) continue;
        --counter.count;
        showCount(counter);
        if (counter.count == 0) spend(item);
    }
}

} // namespace engine
