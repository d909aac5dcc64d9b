// Frames: which children a clip has, and the order in which their scripts run.
#include "stage/world.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace stage {

Instance::Instance(World& world, const Node& node, Instance* parent, Production* production)
    : world(&world), node(&node), parent(parent), production(production), name(node.name), placement(node.placement),
      alpha(node.alpha), visible(!node.hidden) {}

// Makes the whole of the new frame before any script runs, so that a script finds its later siblings.
void Instance::buildParts() {
    // Clips that stay are moved out of this list, so what remains in it at the end has to leave.
    std::vector<Part> old = std::exchange(parts, {});
    for (const Node& child : node->children) {
        if (!child.on[static_cast<std::size_t>(frame - 1)]) continue;
        Part& part = parts.emplace_back(Part{&child, nullptr});
        if (child.kind != Node::Kind::Clip) continue;

        // Matched by the node's address: a child on frames 1 to 5 keeps its clip and state from 3
        // to 4, but is made anew after an absence.
        if (const auto kept = std::ranges::find(old, &child, &Part::node); kept != old.end()) {
            part.clip = std::move(kept->clip);
        } else {
            part.clip = std::make_shared<Instance>(*world, child, this, production);
            part.clip->buildParts();
        }
    }
    for (Part& part : old) {
        if (!part.clip) continue;
        // An added scene is not among the node's children, so it is carried over here and ends up
        // above them.
        if (part.clip->ownProduction) {
            parts.push_back(std::move(part));
        } else {
            part.clip->leaveStage();
        }
    }
}

namespace {

// Any of these scripts may send the clip elsewhere; the rest of the entry is then dropped.
void runScripts(Instance& clip) {
    const std::uint64_t entry = clip.entries;
    const auto waits = [](const Part& part) { return part.clip && !part.clip->started; };
    while (clip.alive && clip.entries == entry) {
        // Searched afresh each time, as a script may have rebuilt the parts. Children run first,
        // bottom to top, then the clip's own script.
        const auto child = std::ranges::find_if(clip.parts, waits);
        if (child == clip.parts.end()) {
            // Runs a copy, since the script may replace itself through onFrame().
            if (const Script script = clip.frameScript) script(clip.handle());
            return;
        }
        child->clip->start();
    }
}

} // namespace

void Instance::start() {
    // Marked before anything runs, because the wiring may call go() or play(), which come back
    // here.
    if (std::exchange(started, true)) return;
    // Before the wiring, so that the wiring can stop it.
    if (node->plays) playOn();
    if (production->wire) production->wire(handle());
    // If the wiring has already sent the clip to another frame, enter() has run the scripts.
    if (entries == 0) runScripts(*this);
}

void Instance::enter(int target) {
    frame = target;
    // Raised before the scripts run: it ends an outer runScripts() still at work on the previous
    // frame, and delays set to end with that frame no longer stand.
    ++entries;
    buildParts();
    runScripts(*this);
}

void Instance::playOn() {
    nextFrame.cancel();
    frameBegan = world->schedule.now();
    const auto turn = [this] {
        // Only rounds that end while the clip is shown are counted. With rounds at 0 the count, at
        // least 1 by then, never matches and the clip loops.
        if (frame == node->frames && handle().shown() && ++roundsSeen == node->rounds) return;
        // The next turn is set before the frame is entered, so that a script on that frame can
        // stop it. Of 5 frames, 2 leads to 3 and 5 to 1.
        playOn();
        enter(frame % node->frames + 1);
    };
    nextFrame = world->schedule.add({.owner = shared_from_this(), .wait = pace, .action = turn, .turnsFrame = true});
}

void Instance::leaveStage() {
    alive = false;
    for (const Part& part : parts) {
        if (part.clip) part.clip->leaveStage();
    }
    // The list keeps the clip in memory until the next sweep, even if its own script is what
    // removed it.
    world->departed.push_back(shared_from_this());
}

bool Instance::glides() const {
    // At the normal pace or faster, a motion has no steps between frames to show.
    return pace > frameTime && nextFrame.pending() &&
           std::ranges::any_of(parts, [](const Part& part) { return !part.node->motions.empty(); });
}

bool Instance::playsUnnoticed() const {
    const auto isClip = [](const Node& child) { return child.kind == Node::Kind::Clip; };
    // A script or a child clip could have effects beyond the picture, so such a clip is never put
    // off.
    if (frameScript || std::ranges::any_of(node->children, isClip)) return false;
    const Instance* clip = this;
    while (clip != nullptr && clip->visible) clip = clip->parent;
    return clip != nullptr;
}

float Instance::time() const {
    const auto shown = static_cast<float>(frame);
    if (pace <= frameTime || !nextFrame.pending()) return shown;
    // With a pace of 400, 100 units into frame 3, this gives 3.25.
    return shown + std::chrono::duration<float>(world->schedule.now() - frameBegan) / pace;
}

int Clip::frame() const {
    return live() ? instance_->frame : 0;
}

int Clip::frames() const {
    return live() ? instance_->node->frames : 0;
}

const std::string& Clip::label() const {
    static const std::string none;
    if (!live() || instance_->node->labels.empty()) return none;
    return instance_->node->labels[static_cast<std::size_t>(instance_->frame - 1)];
}

bool Clip::playing() const {
    return live() && instance_->nextFrame.pending();
}

void Clip::go(int frame) const {
    if (live()) instance_->start();
    // Asked again, because the scripts run by start() may have removed the clip.
    Instance* clip = live();
    if (!clip) return;
    clip->nextFrame.cancel();
    frame = std::clamp(frame, 1, clip->node->frames);
    // Going to the current frame only stops the clip; its scripts do not run again.
    if (frame != clip->frame) clip->enter(frame);
}

void Clip::go(std::string_view label) const {
    Instance* clip = live();
    if (!clip) return;
    const auto& labels = clip->node->labels;
    const auto found = std::ranges::find(labels, label);
    if (found == labels.end()) throw std::logic_error("no frame \"" + std::string(label) + "\" in " + path());

    // Clips that exist on a single frame are dropped so that enter() makes them afresh, even when
    // the label is that of the current frame. Clips spanning several frames and added scenes keep
    // their state.
    std::erase_if(clip->parts, [](const Part& part) {
        const bool ownToFrame = part.clip && !part.clip->ownProduction && part.node->on.count() == 1;
        if (ownToFrame) part.clip->leaveStage();
        return ownToFrame;
    });
    clip->nextFrame.cancel();
    clip->enter(static_cast<int>(found - labels.begin()) + 1);
}

void Clip::play(int from, Duration pace) const {
    if (live()) instance_->start();
    Instance* clip = live();
    if (!clip) return;
    clip->pace = pace;
    // Set going before the frame is entered, so that a script there may call stop(). The pace also
    // holds for later turns.
    clip->playOn();
    from = std::clamp(from, 1, clip->node->frames);
    if (from != clip->frame) clip->enter(from);
}

void Clip::stop() const {
    if (live()) instance_->nextFrame.cancel();
}

void Clip::onFrame(Script script) const {
    // Set by the wiring, it still runs for the first frame; set after a frame's scripts have run,
    // it waits for the next entry.
    if (live()) instance_->frameScript = std::move(script);
}

} // namespace stage
