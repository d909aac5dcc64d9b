// How a clip of a level behaves: what it shows when it appears, what its frames do, and what a touch does to it.
// It holds for every copy of the clip, in whichever view.
#pragma once

#include "engine/blockers.h"
#include "engine/words.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Touch {
    int on = 0; // only while the prop shows this frame; 0 for any
    When needs;
    Sets sets;
};

class Prop {
public:
    explicit Prop(std::string path) : path_(std::move(path)) {}

    // All that this declaration says holds in these views only.
    Prop& in(std::initializer_list<std::string_view> views);

    // On appearing, it goes straight to the last of these frames whose condition holds.
    Prop& shows(int frame, When once);
    Prop& hiddenOnce(When condition);
    // On appearing, it shows the frame that the number gives, if that is 1 or more.
    Prop& follows(const int& number);
    // Runs each time it appears, after the above.
    Prop& onAppear(Effect effect);

    // These run on entering a frame, in the order declared.
    Prop& at(int frame, Effect effect);
    Prop& onEveryFrame(Effect effect);
    Prop& sets(int frame, bool& flag);
    Prop& stopsAt(std::initializer_list<int> frames);
    // On reaching `first` it plays on to `last`, a frame at every `pace`.
    Prop& runs(int first, int last, Duration pace = stage::frameTime);
    // On reaching `first` it plays `first` to `last` round and round, a frame at every `pace`, for as long as it
    // shows. Frame 1 and its script are never come back to.
    Prop& loops(int first, int last, Duration pace = stage::frameTime);
    // An animation in two parts, of which the second waits for the next visit. Appearing with `used` set, it plays on
    // from `from` to `final` once, setting `resumed` as it starts; from then on it appears on `final`.
    Prop& resumes(int from, int final, const bool& used, bool& resumed, Duration pace = stage::frameTime);
    // Holds a blocker while it shows any of the frames `first` to `last`.
    Prop& blocks(Block what, int first, int last);

    // A touch on a child, or with "" on the prop itself. The effect is run on the prop. Of several rows for one
    // child, the first that fits is taken.
    Prop& press(std::string child, Touch touch, Effect effect = {});
    Prop& press(std::string child, Effect effect) { return press(std::move(child), {}, std::move(effect)); }
    Prop& click(std::string child, Touch touch, Effect effect = {});
    Prop& click(std::string child, Effect effect) { return click(std::move(child), {}, std::move(effect)); }

private:
    friend class Level;

    struct Span {
        Block what;
        int first;
        int last;
    };

    struct Reaction {
        std::string child;
        Gesture gesture;
        Touch touch;
        Effect effect;

        bool worksOn(int frame) const { return touch.on == 0 || touch.on == frame; }
    };

    std::vector<std::string> pathsUsed() const;
    bool standsIn(std::string_view view) const;
    void appear(const Clip& clip) const;
    void enterFrame(const Clip& clip, Blockers& blockers) const;
    void wireReactions(const Clip& clip) const;
    void react(const Clip& clip, std::string_view child) const;

    std::string path_;
    std::vector<std::string_view> views_;
    std::vector<Look> looks_;
    std::vector<Effect> onAppear_;
    std::vector<Effect> onFrame_;
    std::vector<Span> spans_;
    std::vector<Reaction> reactions_;
};

// Sends a clip to the last of the looks that holds, if any does.
void showLatest(const Clip& clip, const std::vector<Look>& looks);

} // namespace engine
