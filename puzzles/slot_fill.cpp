/*
 * Turns each pairing of a slot with an item that it takes into a use rule on the level. The rules
 * share one `Filling`, which records the frame each slot was given, and the returned `FilledSlots`
 * reads the same record. The use that leaves no slot empty succeeds. Clips that appear later are
 * brought up to date from the record.
 */
#include "puzzles/slot_fill.h"

#include <algorithm>

namespace puzzles {

struct Filling {
    SlotFill fill;
    std::vector<int> frames; // for each slot, the frame that it was given, or 0
    std::optional<Item> last;

    bool complete() const { return std::ranges::count(frames, 0) == 0; }

    // Looks only at unfilled slots that take this item and no other. It counts on `filled` being
    // set already for the slot just used, which would otherwise still seem to need the item.
    bool stillNeeds(Item item) const {
        return std::ranges::any_of(
            fill.slots, [item](const Slot& slot) { return !slot.filled.isSet() && slot.takes == std::vector{item}; });
    }
};

int FilledSlots::frame(int number) const {
    return filling_ ? filling_->frames.at(static_cast<std::size_t>(number - 1)) : 0;
}

std::optional<Item> FilledSlots::last() const {
    return filling_ ? filling_->last : std::nullopt;
}

namespace {

void declare(Level& level, const std::shared_ptr<Filling>& filling, std::size_t index, Item item, int frame) {
    const SlotFill& fill = filling->fill;
    const Slot& slot = fill.slots[index];
    // An item wanted by several slots must last until the final one, so the rule spends nothing
    // and the handler spends the item when no slot still needs it.
    const bool spendsWhole = fill.spends == engine::Spend::Item;
    const When itsTurn = [filling, index] {
        return !filling->fill.inOrder || index == 0 || filling->frames[index - 1] != 0;
    };

    const engine::Use use{.target = slot.target,
                          .view = fill.view,
                          .needs = engine::all(fill.needs, itsTurn),
                          .sets = slot.filled,
                          .spends = spendsWhole ? engine::Spend::Nothing : fill.spends,
                          .hidesTarget = fill.hidesTargets};
    // `slot` refers into `filling`, which the captured pointer keeps alive.
    level.use(item, use, [&level, &slot, filling, index, item, frame, spendsWhole](const Clip& holder) {
        filling->frames[index] = frame;
        if (spendsWhole && !filling->stillNeeds(item)) level.spend(item);
        for (const std::string& path : slot.shownBy) level.clip(path).go(frame);
        if (!filling->complete()) return;
        filling->last = item;
        succeed(level, holder, filling->fill.success);
    });
}

} // namespace

FilledSlots slotFill(Level& level, SlotFill fill) {
    // Taken before `fill` is moved from.
    const std::size_t count = fill.slots.size();
    const auto filling = std::make_shared<Filling>(Filling{std::move(fill), std::vector<int>(count), {}});
    for (std::size_t index = 0; index < count; ++index) {
        const Slot& slot = filling->fill.slots[index];
        int frame = slot.frame;
        // Items get frames in turn: with `slot.frame` 4 the first shows 4 and the second 5. None
        // may come to 0, which marks an empty slot.
        for (const Item item : slot.takes) declare(level, filling, index, item, frame++);
        for (const std::string& path : slot.shownBy) {
            // Only ever forwards: several slots may be frames of one clip, which may have gone on since.
            level.prop(path).onAppear([filling, index](const Clip& clip) {
                if (filling->frames[index] > clip.frame()) clip.go(filling->frames[index]);
            });
        }
    }
    return FilledSlots(filling);
}

} // namespace puzzles
