// Moving between a level's views.
#include "engine/level.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

View& Level::view(std::string_view label, View::Place place) {
    // A deque leaves its elements in place as it grows at the end, so the references returned here
    // and those caught in enterView stay valid.
    return views_.emplace_back(label, place);
}

void Level::views(std::initializer_list<std::string_view> labels, View::Place place) {
    for (const std::string_view label : labels) view(label, place);
}

const View& Level::viewOnShow() const {
    const auto found = std::ranges::find(views_, currentView(), &View::label_);
    if (found == views_.end()) throw std::logic_error(root_.name() + " does not declare " + currentView());
    return *found;
}

void Level::go(std::string_view label) {
    // A delayed call may arrive after finish, and it must not move the level then.
    if (ended_ || !root_) return;
    for (const Action& hook : onViewChange_) hook();
    root_.go(label);
}

Effect Level::leadTo(std::string_view label, Later later) {
    return [this, label = std::string(label), later](const Clip& clip) {
        const auto lead = [this, label] { go(label); };
        if (later.by == Duration::zero()) {
            lead();
        } else if (later.droppedWithFrame) {
            clip.step(later.by, lead);
        } else {
            after(later.by, lead);
        }
    };
}

void Level::enterView() {
    if (inOpening()) return;
    const View& entered = viewOnShow();
    // This undoes a hideBack made in the view before. The entry effects run last, so a hideBack of
    // their own holds.
    showBack();
    for (const View::Exit& exit : entered.exits_) {
        const Clip hotspot = clip(exit.path);
        // The condition is read only on entry, so a hotspot whose condition comes true later stays
        // until the view is entered again.
        if (exit.way.until.holds()) hotspot.hide();
        listen(hotspot, exit.isHotspot ? Gesture::Press : manner_.jumpGesture,
               [this, &entered, &exit] { hitfun(entered, exit.path); });
    }
    for (const Effect& effect : entered.onEnter_) effect.runOn(root_);
}

void Level::hitfun(const View& view, const std::string& path) {
    // Several exits may share a path, and their conditions are read at the press. If the first row
    // fails and the second holds, the second one's view is entered; if none holds, nothing
    // happens.
    const auto exit = std::ranges::find_if(
        view.exits_, [&path](const View::Exit& each) { return each.path == path && each.way.when.holds(); });
    if (exit == view.exits_.end()) return;
    if (exit->isHotspot) {
        // The hooks run before the selection is dropped, so they still find it.
        for (const Action& hook : onHotspot_) hook();
    }
    if (exit->way.dropsSelection) inventory_.deselect();
    if (exit->way.marksIcon) inventory_.markLastPressed();
    go(exit->to);
}

// Back leads to the view's parent however the view was come to, so no trail of views needs keeping.
void Level::backfun() {
    for (const Action& hook : onBack_) hook();
    if (manner_.backDropsSelection) inventory_.deselect();
    if (manner_.backMarksIcon) inventory_.markLastPressed();
    go(viewOnShow().parent_);
}

} // namespace engine
