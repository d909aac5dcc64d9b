// Pressing an item, and the close-up panel that it may open.
#include "engine/level.h"

#include "engine/names.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Duration tiltInterval = 100ms;

} // namespace

void Level::closeUp(Item item, CloseUp closeUp) {
    // Panel 0 stands for the item's own number: item 7 with panel 0 opens panel 7.
    if (closeUp.panel == 0) closeUp.panel = item.number;
    panels_.emplace(item.number, Panel{std::move(closeUp)});
}

void Level::attachPanels() {
    const PanelManner& manner = manner_.panels;
    for (auto& [number, panel] : panels_) {
        panel.clip = clip(numbered(manner.panel, panel.row.panel));
        // The place in the art is where the panel slides in to, so it is read before the panel is
        // moved out.
        panel.in = panel.clip.position();
        panel.clip.hide();
        if (manner.out) panel.clip.setPosition(*manner.out);
        listen(panel.clip[numbered(manner.closeButton, panel.row.panel)], manner.closeGesture,
               [this, item = Item{number}, &closing = panel] { closePanel(item, closing); });
    }
}

// Selects the item first, then opens its close-up if it has one, no other is open and its needs
// are met. The mark depends on the item's number: with a limit of 5, item 5 is marked after the
// glow and item 6 before it.
void Level::selectfun(Item item) {
    const bool markAfter = item.number <= manner_.markOutlastsGlowUpTo;
    const PreviousMark mark = !manner_.selectionMarksPrevious ? PreviousMark::None
                              : markAfter                     ? PreviousMark::AfterGlow
                                                              : PreviousMark::BeforeGlow;
    inventory_.select(item, mark);
    // The hooks run before the needs are checked, so what they change counts for this press.
    for (const auto& hook : onSelect_) hook(item);
    const auto panel = panels_.find(item.number);
    if (panel != panels_.end() && !panelvar1_ && panel->second.row.needs.holds()) openPanel(item, panel->second);
}

void Level::openPanel(Item item, const Panel& panel) {
    const PanelManner& manner = manner_.panels;
    panelvar1_ = item;
    // `at` throws if the item's number is outside the flags.
    lookedAt_.at(static_cast<std::size_t>(item.number)) = true;
    services_->showOphide(true);
    blockers_.setPanelOpen(true);
    if (!manner.keepsSelection) inventory_.deselect();
    inventory_.showIcon(item, false);

    panel.clip.show();
    panel.clip.setEnabled(true);
    panel.clip.animate({.x = panel.in.x, .y = panel.in.y}, manner.slide);
    // The readings repeat until `closePanel` cancels them. They refer to `panel`, so the entry has
    // to stay where it is meanwhile.
    if (panel.row.onTilt) {
        tiltReadings_ = root_.every(tiltInterval, [this, &panel] { panel.row.onTilt(root_.tilt()); });
    }
    panel.row.onOpen.runOn(panel.clip);
}

// Undoes what `openPanel` did, then decides whether the item is used up.
void Level::closePanel(Item item, const Panel& panel) {
    const PanelManner& manner = manner_.panels;
    panelvar1_.reset();
    tiltReadings_.cancel();
    services_->showOphide(false);
    blockers_.setPanelOpen(false);

    // On its way out it takes no more touches: its close button would shut the next panel's blockers.
    panel.clip.setEnabled(false);
    if (manner.out) {
        panel.clip.animate({.x = manner.out->x, .y = manner.out->y}, manner.slide);
    } else {
        panel.clip.hide();
    }

    if (!manner.keepsSelection) inventory_.deselect();
    if (!manner.leavesIconGlow) inventory_.fillnull();
    inventory_.clearSlotGlows();
    inventory_.icon(item).setGlow({});
    // `showIcon` shows only an item that is still held, so one lost while the panel was open stays
    // hidden.
    inventory_.showIcon(item, true);
    if (!panel.row.icon.empty()) showLatest(inventory_.iconState(item), panel.row.icon);
    panel.row.onClose.runOn(panel.clip);
    // `all_of` is true for an empty list, so without the first test an item that holds nothing
    // would be spent when its panel first closes.
    const bool emptied =
        !panel.row.holds.empty() && std::ranges::all_of(panel.row.holds, [this](Item inside) { return taken(inside); });
    // Comes after `onClose`, whose effects may be what completes the condition.
    if (emptied || panel.row.spentOnce.holds()) spend(item);
}

} // namespace engine
