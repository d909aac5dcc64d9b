// Using the selected item on a target.
#include "engine/level.h"

#include "engine/names.h"

#include <algorithm>

namespace engine {

// Number and string targets both become the end of a path here, so the other methods compare
// strings alone. This comes before `use` is moved from, as `number` points into it.
void Level::use(Item item, Use use, Effect effect) {
    const int* number = std::get_if<int>(&use.target);
    std::string target = number ? numbered(manner_.target, *number) : std::get<std::string>(use.target);
    rules_.push_back({item, std::move(use), std::move(target), std::move(effect)});
}

void Level::wireTarget(const Clip& target, const std::string& path) {
    if (std::ranges::none_of(rules_, [&path](const Rule& rule) { return pathEndsIn(path, rule.target); })) return;
    if (target.hasArea()) target.onPress([this, target, path] { hitobject(target, path); });
    // The rules may already be done when the clip is wired. Retiring it must follow onPress, or a
    // finished target would listen again.
    retireTarget(target, path);
}

void Level::retireTarget(const Clip& target, const std::string& path) const {
    // One unfinished rule is enough to keep the target listening. A rule without a flag never
    // counts as set, so its target is never retired.
    bool allDone = true;
    for (const Rule& rule : rules_) {
        if (!pathEndsIn(path, rule.target)) continue;
        if (rule.row.sets.isSet() && rule.row.hidesTarget) target.hide();
        allDone = allDone && rule.row.sets.isSet();
    }
    if (allDone) target.stopListening();
}

void Level::hitobject(const Clip& target, const std::string& path) {
    const std::optional<Item> item = inventory_.selected();
    if (!item) return;
    // Rows are tried in the order of declaration, and the first that fits is taken.
    const auto rule = std::ranges::find_if(rules_, [&](const Rule& each) {
        const Use& row = each.row;
        return each.item == item && pathEndsIn(path, each.target) && !row.sets.isSet() &&
               (row.view.empty() || row.view == currentView()) && row.needs.holds();
    });
    if (rule == rules_.end()) {
        const bool ignored = std::ranges::any_of(
            rules_, [&path](const Rule& each) { return each.row.missKeepsGlows && pathEndsIn(path, each.target); });
        if (ignored) return;
        switch (manner_.miss) {
        case Miss::Deselects: stobjfixed(); break;
        case Miss::ClearsGlows: inventory_.fillnull(); break;
        case Miss::KeepsSelection: break;
        }
        return;
    }

    // `item` is a copy, so it still names what to spend once the selection is gone.
    stobjfixed();
    // The flag is set first, as retireTarget reads it.
    rule->row.sets.set();
    retireTarget(target, path);
    switch (rule->row.spends) {
    case Spend::Item: spend(*item); break;
    case Spend::Icon: inventory_.showIcon(*item, false); break;
    case Spend::Unit: spendUnit(*item); break;
    case Spend::Nothing: break;
    }
    // The effect runs on the clip around the target: the record used on `gramph.gramph` sends
    // `gramph` to frame 2.
    rule->effect.runOn(target.parent());
    if (rule->row.ad) interAdFun();
}

// Ends a use attempt.
void Level::stobjfixed() {
    inventory_.fillnull();
    inventory_.deselect();
}

} // namespace engine
