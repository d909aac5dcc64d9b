/*
 * Keeps a list of which clip holds which blocker, and works out from it what is shown. Every
 * change ends in `refresh`, which first drops holders that are gone.
 */
#include "engine/blockers.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int clearFrame = 1;
constexpr int dimFrame = 2;

} // namespace

void Blockers::attach(const Clip& level, const Manner& manner) {
    back_ = level[manner.backButton];
    room_ = level[manner.panelBlocker];
    if (!manner.stopBlocker.empty()) everything_ = level[manner.stopBlocker];
}

void Blockers::hold(Block what, const Clip& holder, bool held) {
    // Erased first, so a clip that holds twice has one entry and one release ends it. Another
    // clip's hold on the same blocker stays.
    std::erase(holds_, Hold{what, holder});
    if (held) holds_.push_back({what, holder});
    refresh();
}

void Blockers::offerBack(bool offered) {
    backOffered_ = offered;
    refresh();
}

void Blockers::setPanelOpen(bool open) {
    panelOpen_ = open;
    refresh();
}

void Blockers::refresh() {
    std::erase_if(holds_, [](const Hold& hold) { return !hold.holder; });
    const auto held = [this](Block what) { return std::ranges::find(holds_, what, &Hold::what) != holds_.end(); };
    back_.show(backOffered_ && !held(Block::Back));
    room_.show(panelOpen_ || held(Block::Room));
    room_.go(panelOpen_ ? dimFrame : clearFrame);
    everything_.show(held(Block::Everything));
}

} // namespace engine
