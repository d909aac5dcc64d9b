/*
 * Keeps a clock that jumps from one due delay to the next. A delay shares a flag with its Timer,
 * so cancelling only clears the flag and prune() drops the entry later. An animation is a tween
 * that each jump evaluates anew, tied to an ordinary delay that marks its end.
 */
#include "stage/schedule.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

// Only values set in `to` are touched; `from` must hold those too, and animate() fills in all
// four.
void blend(Instance& clip, const Tween& from, const Tween& to, float share) {
    if (to.x) clip.placement.tx = std::lerp(*from.x, *to.x, share);
    if (to.y) clip.placement.ty = std::lerp(*from.y, *to.y, share);
    if (to.alpha) clip.alpha = std::lerp(*from.alpha, *to.alpha, share);
    if (to.scale) clip.scale = std::lerp(*from.scale, *to.scale, share);
}

} // namespace

bool Schedule::Waiting::stands() const {
    return *pending && delay.owner->alive && (!delay.endsWithFrame || delay.owner->entries == entry);
}

std::optional<Duration> Schedule::idleFor() const {
    const auto runs = [](const Animation& animation) { return animation.clip->alive && animation.end.pending(); };
    if (std::ranges::any_of(animations_, runs)) return Duration::zero();

    std::optional<Duration> idle;
    for (const Waiting& waiting : waiting_) {
        if (!waiting.stands()) continue;
        // Unseen frame turns do not count as something to wait for; advance() catches up on them
        // later.
        if (waiting.delay.turnsFrame && waiting.delay.owner->playsUnnoticed()) continue;
        if (waiting.delay.owner->glides()) return Duration::zero();
        idle = std::min(idle.value_or(Duration::max()), waiting.due - now_);
    }
    return idle;
}

Timer Schedule::add(Delay delay) {
    auto pending = std::make_shared<bool>(true);
    const Duration due = now_ + delay.wait;
    const std::uint64_t entry = delay.owner->entries;
    waiting_.push_back({std::move(delay), due, entry, pending});
    return Timer(std::move(pending));
}

void Schedule::animate(const std::shared_ptr<Instance>& clip, const Tween& to, Duration duration, Action done) {
    // A clip has one running animation at most. Cancelling the old end also drops its `done`, and
    // values the new tween does not name stay where they had got to.
    for (Animation& running : animations_) {
        if (running.clip == clip) running.end.cancel();
    }
    const Tween from{clip->placement.tx, clip->placement.ty, clip->alpha, clip->scale};
    if (duration <= Duration::zero()) {
        blend(*clip, from, to, 1);
        if (done) done();
        return;
    }
    const Timer end = add({.owner = clip, .wait = duration, .action = std::move(done)});
    animations_.push_back({clip, from, to, now_, duration, end});
}

bool Schedule::runNext(Duration limit) {
    prune();
    // Of equal due times this finds the earliest entry, so ties run in the order set.
    const auto first = std::ranges::min_element(waiting_, {}, &Waiting::due);
    if (first == waiting_.end() || first->due > limit) {
        moveClock(limit);
        return false;
    }
    moveClock(first->due);

    // Taken out before it runs: the action may set and cancel delays.
    Waiting due = std::move(*first);
    waiting_.erase(first);
    if (due.delay.repeats) {
        // Counted from the due time, not from the end of the action, so intervals do not drift:
        // 300 with a wait of 100 becomes 400. The flag stays true, so the action can cancel its
        // own interval.
        due.due += due.delay.wait;
        waiting_.push_back(due);
    } else {
        *due.pending = false;
    }
    if (due.delay.action) due.delay.action();
    return true;
}

void Schedule::prune() {
    // Flags are written first, because the animations below are judged by them.
    for (const Waiting& waiting : waiting_) *waiting.pending = waiting.stands();
    std::erase_if(waiting_, [](const Waiting& waiting) { return !*waiting.pending; });
    std::erase_if(animations_, [](const Animation& animation) { return !animation.end.pending(); });
}

void Schedule::moveClock(Duration time) {
    now_ = time;
    for (const Animation& animation : animations_) {
        const float t = std::chrono::duration<float>(now_ - animation.began) / animation.duration;
        // Ends on exactly 1 before `done` runs. Halfway, t = 0.5 gives a share of 0.75.
        blend(*animation.clip, animation.from, animation.to,
              now_ >= animation.began + animation.duration ? 1 : ease(Easing::Out, t));
    }
}

} // namespace stage
