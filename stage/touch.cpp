// The finger: which clip a press goes to, clicks, and drags.
#include "stage/stage.h"
#include "stage/world.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stage {
namespace {

using Chain = std::vector<std::shared_ptr<Instance>>;

// The nearest clip, going up, that takes presses, and whether it is pressed on its pictures or only on its areas.
struct Taker {
    Instance* clip = nullptr;
    bool byPictures = false;
};

// Goes down with the taker found so far, passed by value so that what a nested clip changes does
// not reach its siblings. The result is often an ancestor of the clip whose part was hit.
Instance* hitTest(Instance& clip, const Matrix& toStage, Point point, Taker taker) {
    if (clip.node->window && !toStage.apply(*clip.node->window).contains(point)) return nullptr;
    // A solid clip takes the press even without handlers, so it does not go through to what lies
    // behind. Once the taker has an area, pictures no longer count, not even those in nested clips
    // that take no presses themselves.
    if (clip.listens() || clip.node->solid) taker = {&clip, !clip.hasArea()};

    // Backwards, so that of two overlapping parts the later one gets the press.
    for (auto part = clip.parts.rbegin(); part != clip.parts.rend(); ++part) {
        if (part->clip) {
            if (!part->clip->visible || !part->clip->enabled) continue;
            Instance* hit = hitTest(*part->clip, toStage * place(clip, *part).transform, point, taker);
            if (hit) return hit;
        } else if (taker.byPictures || (taker.clip == &clip && part->node->kind == Node::Kind::Area)) {
            // Testing in the part's own coordinates keeps a turned box turned. Clear pixels inside
            // the box count as hits.
            const Point local = (toStage * place(clip, *part).transform).inverse().apply(point);
            if (part->node->box.contains(local)) return taker.clip;
        }
    }
    return nullptr;
}

Instance* hitTest(const World& world, Point point) {
    return wholeStage.contains(point) ? hitTest(*world.root, {}, point, {}) : nullptr;
}

bool holds(const Instance& ancestor, const Instance* clip) {
    while (clip && clip != &ancestor) clip = clip->parent;
    return clip != nullptr;
}

// Taken before any handler runs, so that one added during the event does not get it.
Chain listenersFrom(Instance* clip, Action Instance::*handler) {
    // Shared pointers, so that a clip which a handler takes off the stage still exists when its
    // turn comes and can be skipped as not alive.
    Chain chain;
    for (; clip; clip = clip->parent) {
        if (clip->*handler) chain.push_back(clip->shared_from_this());
    }
    return chain;
}

void bubble(const Chain& chain, Action Instance::*handler) {
    for (const auto& clip : chain) {
        if (!clip->alive) continue;
        // A copy, since the handler may replace itself.
        if (const Action action = (*clip).*handler) action();
    }
}

void collectListeners(Instance& clip, std::vector<Clip>& found) {
    if (!clip.visible || !clip.enabled) return;
    if (clip.listens()) found.push_back(clip.handle());
    for (const Part& part : clip.parts) {
        if (part.clip) collectListeners(*part.clip, found);
    }
}

// Whole-numbered points over a box, from the middle outwards.
std::vector<Point> probes(const Rect& box) {
    // Seven rings round the centre make 15 by 15 points. For a width of 145 the stride is 10, so
    // the outermost lie 70 from the centre, inside the edge at 72.5.
    constexpr int rings = 7;
    const Point centre = box.centre();
    const Point stride{box.width / (2 * rings + 0.5F), box.height / (2 * rings + 0.5F)};
    std::vector<Point> points;
    for (int ring = 0; ring <= rings; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // The top and bottom rows of a ring are walked in full, the rows between touch just
            // its two sides. Ring 0 takes the step of 1, as a step of 0 would not end.
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                points.push_back({std::floor(centre.x + stride.x * static_cast<float>(column)),
                                  std::floor(centre.y + stride.y * static_cast<float>(row))});
            }
        }
    }
    return points;
}

} // namespace

bool Instance::hasArea() const {
    return std::ranges::any_of(parts, [](const Part& part) { return part.node->kind == Node::Kind::Area; });
}

void Stage::down(Point finger) {
    // A drag still under way gets its release at the last known position, before the finger's
    // state is overwritten.
    if (world_->finger.dragOwner) up(world_->finger.position);
    Instance* hit = hitTest(*world_, finger);
    // Set before the press handlers run, because Clip::drag does nothing unless the finger is
    // down.
    world_->finger = {.position = finger, .down = true, .clickers = listenersFrom(hit, &Instance::click)};
    bubble(listenersFrom(hit, &Instance::press), &Instance::press);
    world_->sweep();
}

void Stage::move(Point finger) {
    world_->sweep();
    world_->finger.position = finger;
    // A copy, since the handler may start another drag and so replace the one it is running from.
    if (const auto follow = world_->finger.drag.move) follow(finger);
    world_->sweep();
}

void Stage::up(Point finger) {
    world_->sweep();
    {
        // The state is cleared before handlers run, so a drag begun from a release or click is
        // ignored. The block lets go of the lifted clips and drag before the last sweep.
        Finger lifted = std::exchange(world_->finger, {.position = finger});
        const Instance* hit = hitTest(*world_, finger);
        // Pressing one child of a button and lifting over another still clicks the button, but not
        // the first child. The hit is found before the release handler can move anything.
        std::erase_if(lifted.clickers, [hit](const auto& clip) { return !holds(*clip, hit); });
        if (lifted.drag.release) lifted.drag.release(finger);
        bubble(lifted.clickers, &Instance::click);
    }
    world_->sweep();
}

Clip Stage::clipAt(Point point) const {
    Instance* hit = hitTest(*world_, point);
    return hit ? hit->handle() : Clip();
}

bool Stage::handCursorAt(Point point) const {
    const Instance* hit = hitTest(*world_, point);
    return hit && hit->handCursor;
}

std::vector<Clip> Stage::listeners() const {
    std::vector<Clip> found;
    collectListeners(*world_->root, found);
    return found;
}

Rect Stage::pressBox(const Clip& clip) const {
    if (!clip.hasArea()) return clip.box();
    const Instance& instance = *clip.instance_;
    const Matrix toStage = instance.toStage();
    Rect box;
    for (const Part& part : instance.parts) {
        if (part.node->kind != Node::Kind::Area) continue;
        box = hull(box, (toStage * place(instance, part).transform).apply(part.node->box));
    }
    return box;
}

// Looks for a point where a press goes to the clip itself, and settles for one on a nested clip,
// from which the press bubbles up.
std::optional<Point> Stage::reach(const Clip& clip) const {
    if (!clip.listens() || !clip.shown()) return std::nullopt;
    const Rect box = intersection(pressBox(clip), wholeStage);
    if (box.empty()) return std::nullopt;

    std::optional<Point> throughChild;
    for (const Point point : probes(box)) {
        const Instance* hit = hitTest(*world_, point);
        if (hit == clip.instance_.get()) return point;
        if (!throughChild && holds(*clip.instance_, hit)) throughChild = point;
    }
    return throughChild;
}

void Clip::onPress(Action handler) const {
    if (!live()) return;
    instance_->press = std::move(handler);
    // Overrides an earlier setHandCursor, so a different cursor has to be set after the handlers.
    instance_->handCursor = instance_->listens();
}

void Clip::onClick(Action handler) const {
    if (!live()) return;
    instance_->click = std::move(handler);
    instance_->handCursor = instance_->listens();
}

void Clip::stopListening() const {
    onPress({});
    onClick({});
}

bool Clip::listens() const {
    return live() && instance_->listens();
}

bool Clip::hasArea() const {
    return live() && instance_->hasArea();
}

void Clip::setHandCursor(bool hand) const {
    if (live()) instance_->handCursor = hand;
}

void Clip::setEnabled(bool enabled) const {
    if (live()) instance_->enabled = enabled;
}

Point Clip::finger() const {
    return live() ? instance_->world->finger.position : Point{};
}

// Replaces a drag under way without calling its release.
void Clip::drag(Drag drag) const {
    if (!live() || !instance_->world->finger.down) return;
    instance_->world->finger.dragOwner = instance_;
    instance_->world->finger.drag = std::move(drag);
}

float Clip::tilt() const {
    return live() ? instance_->world->tilt : 0;
}

} // namespace stage
