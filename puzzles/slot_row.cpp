/*
 * Builds a slot fill from a row of slots that share one item, and cues each slot's clip through
 * its move. The loop derives a target, flag, holder and marker from the slot number, and the
 * finished fill is declared after it.
 */
#include "puzzles/slot_row.h"

#include "engine/names.h"
#include "puzzles/slot_fill.h"

namespace puzzles {
namespace {

constexpr int moving = 2;
constexpr int lifted = 3;
constexpr int settled = 5;

} // namespace

void slotRow(Level& level, SlotRow row) {
    SlotFill fill{.spends = engine::Spend::Icon, .success = std::move(row.success)};
    fill.success.spends.push_back(row.item);
    for (int slot = 1; slot <= row.count; ++slot) {
        const int target = row.firstTarget + slot - 1;
        // `row.filled` is null by default, so the caller has to set it.
        bool& done = row.filled->at(static_cast<std::size_t>(target));
        const std::string holder = engine::numbered(row.holders, slot);
        const std::string marker = engine::numbered(row.markers, slot);
        // With a count of 4, slots 1 to 3 start on frame 2 and play the rise, while slot 4 starts
        // on frame 4 by default and only settles.
        fill.slots.push_back({target, {row.item}, done, {holder}, slot == row.count ? row.lastStartsAt : moving});
        level.prop(marker).hiddenOnce(done);
        // The handler runs after this function has returned, so it keeps its own copies of the
        // item and the marker's name.
        level.prop(holder)
            .shows(settled, done)
            .runs(moving, lifted, row.rise)
            .at(lifted, engine::nextFrame())
            .runs(lifted + 1, settled, row.settle)
            .at(settled, [&level, item = row.item, marker] {
                level.inventory().showIcon(item, true);
                level.clip(marker).hide();
            });
    }
    slotFill(level, std::move(fill));
}

} // namespace puzzles
