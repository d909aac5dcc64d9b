/*
 * Stores what is declared about a clip as lists of rows, and plays them back when a copy of the
 * clip appears, enters a frame or is touched. The declaring calls only add to these lists, many of
 * them by way of onAppear and onEveryFrame. On each frame the blockers are settled first, then the
 * touch listeners, then the frame effects. A prop remembers nothing about a single copy; lasting
 * state sits in flags and numbers held by reference, which must outlive it.
 */
#include "engine/prop.h"

#include <algorithm>

namespace engine {

void showLatest(const Clip& clip, const std::vector<Look>& looks) {
    // The search starts from the end: if the rows for frames 2 and 3 both hold, 3 wins. If none
    // holds, the clip stays where it is.
    const auto latest = std::find_if(looks.rbegin(), looks.rend(), [](const Look& look) { return look.once.holds(); });
    if (latest != looks.rend()) clip.go(latest->frame);
}

Prop& Prop::in(std::initializer_list<std::string_view> views) {
    views_ = views;
    return *this;
}

Prop& Prop::shows(int frame, When once) {
    looks_.push_back({frame, std::move(once)});
    return *this;
}

Prop& Prop::hiddenOnce(When condition) {
    return onAppear([condition = std::move(condition)](const Clip& clip) {
        if (condition.holds()) clip.hide();
    });
}

Prop& Prop::follows(const int& number) {
    // The number is read afresh at each appearance, and 0 leaves the clip alone.
    return onAppear([&number](const Clip& clip) {
        if (number >= 1) clip.go(number);
    });
}

Prop& Prop::onAppear(Effect effect) {
    onAppear_.push_back(std::move(effect));
    return *this;
}

Prop& Prop::at(int frame, Effect effect) {
    return onEveryFrame([frame, effect = std::move(effect)](const Clip& clip) {
        if (clip.frame() == frame) effect.runOn(clip);
    });
}

Prop& Prop::onEveryFrame(Effect effect) {
    onFrame_.push_back(std::move(effect));
    return *this;
}

Prop& Prop::sets(int frame, bool& flag) {
    return at(frame, [&flag] { flag = true; });
}

Prop& Prop::stopsAt(std::initializer_list<int> frames) {
    for (const int frame : frames) at(frame, [](const Clip& clip) { clip.stop(); });
    return *this;
}

Prop& Prop::runs(int first, int last, Duration pace) {
    return at(first, [first, pace](const Clip& clip) { clip.play(first, pace); }).stopsAt({last});
}

Prop& Prop::loops(int first, int last, Duration pace) {
    at(first, [first, pace](const Clip& clip) { clip.play(first, pace); });
    // The last frame has its turn before the loop starts again; the step goes with the frame if the clip is sent on.
    return at(last, [first, pace](const Clip& clip) {
        clip.stop();
        // Entering the first frame again sets off the play rule above, which starts the next
        // round.
        clip.step(pace, [clip, first] { clip.go(first); });
    });
}

Prop& Prop::resumes(int from, int final, const bool& used, bool& resumed, Duration pace) {
    return onAppear([from, final, &used, &resumed, pace](const Clip& clip) {
               if (resumed) {
                   clip.go(final);
               } else if (used) {
                   // Set before playing, so that a player who leaves midway finds the final frame
                   // next time.
                   resumed = true;
                   clip.play(from, pace);
               }
           })
        .stopsAt({final});
}

Prop& Prop::blocks(Block what, int first, int last) {
    spans_.push_back({what, first, last});
    return *this;
}

Prop& Prop::press(std::string child, Touch touch, Effect effect) {
    reactions_.push_back({std::move(child), Gesture::Press, std::move(touch), std::move(effect)});
    return *this;
}

Prop& Prop::click(std::string child, Touch touch, Effect effect) {
    reactions_.push_back({std::move(child), Gesture::Click, std::move(touch), std::move(effect)});
    return *this;
}

std::vector<std::string> Prop::pathsUsed() const {
    std::vector<std::string> paths{path_};
    for (const Reaction& reaction : reactions_) paths.push_back(path_ + "." + reaction.child);
    return paths;
}

bool Prop::standsIn(std::string_view view) const {
    return views_.empty() || std::ranges::find(views_, view) != views_.end();
}

void Prop::appear(const Clip& clip) const {
    showLatest(clip, looks_);
    for (const Effect& effect : onAppear_) effect.runOn(clip);
}

void Prop::enterFrame(const Clip& clip, Blockers& blockers) const {
    const int frame = clip.frame();
    for (const Span& span : spans_) {
        // All spans for one blocker are asked together. With spans 2 to 4 and 8 to 9, frame 3 lies
        // outside the second, which would otherwise release what the first one holds.
        const bool held = std::ranges::any_of(spans_, [&](const Span& other) {
            return other.what == span.what && other.first <= frame && frame <= other.last;
        });
        blockers.hold(span.what, clip, held);
    }
    // This precedes the effects, since one of them may send the clip on, and the new frame then
    // wires its own touches.
    wireReactions(clip);
    for (const Effect& effect : onFrame_) {
        if (clip.frame() != frame) return; // an effect has moved it on, and that frame has had its turn
        effect.runOn(clip);
    }
}

void Prop::wireReactions(const Clip& clip) const {
    // A copy that is only a picture may lack the children that are touched.
    const auto touched = [&clip](const Reaction& row) { return clip.knows(row.child) ? clip[row.child] : Clip(); };
    // Clearing takes a pass of its own because rows may share a child. With one row for frame 1
    // and the next for frame 2, a single pass on frame 1 would wire the first and then clear it
    // again.
    for (const Reaction& row : reactions_) listen(touched(row), row.gesture, {});
    for (const Reaction& row : reactions_) {
        if (row.worksOn(clip.frame()))
            listen(touched(row), row.gesture, [this, clip, &row] { react(clip, row.child); });
    }
}

void Prop::react(const Clip& clip, std::string_view child) const {
    const auto row = std::ranges::find_if(reactions_, [&](const Reaction& each) {
        return each.child == child && each.worksOn(clip.frame()) && each.touch.needs.holds();
    });
    if (row == reactions_.end()) return;
    // The flags are set first, so that the effect already sees them.
    row->touch.sets.set();
    row->effect.runOn(clip);
}

} // namespace engine
