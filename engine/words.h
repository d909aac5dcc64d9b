// The small words in which a level's tables are written: items, flags, conditions and effects.
#pragma once

#include "stage/clip.h"

#include <array>
#include <concepts>
#include <functional>
#include <utility>

namespace engine {

using stage::Action;
using stage::Clip;
using stage::Duration;

// The thing in the room, the icon in the bar and the taken flag all go by this number.
struct Item {
    int number = 0;

    bool operator==(const Item&) const = default;
};

// A numbered family of flags, counted from 1.
using Flags = std::array<bool, 41>;
// A numbered family of whole numbers, counted from 1, for state that has more than two values.
using Numbers = std::array<int, 41>;

// A question about the level's state, asked anew each time: a flag, a function, or by default always true.
class When {
public:
    When() = default;
    When(const bool& flag) : test_([&flag] { return flag; }) {}
    When(bool&&) = delete; // `a && b` would be worked out once, as the table is read; write `all(a, b)`
    template <std::predicate Test>
    When(Test test) : test_(std::move(test)) {}

    bool holds() const { return !test_ || test_(); }

private:
    std::function<bool()> test_;
};

inline When never() {
    return [] { return false; };
}

inline When no(When condition) {
    return [condition = std::move(condition)] { return !condition.holds(); };
}

// Whole-number state as a condition, read each time it is asked.
inline When is(const int& number, int value) {
    return [&number, value] { return number == value; };
}

inline When atLeast(const int& number, int value) {
    return [&number, value] { return number >= value; };
}

template <typename... Conditions>
When all(Conditions&&... conditions) {
    return [... each = When(std::forward<Conditions>(conditions))] { return (each.holds() && ...); };
}

template <typename... Conditions>
When any(Conditions&&... conditions) {
    return [... each = When(std::forward<Conditions>(conditions))] { return (each.holds() || ...); };
}

// The flag, if any, that a table's row sets.
class Sets {
public:
    Sets() = default;
    Sets(bool& flag) : flag_(&flag) {}

    void set() const {
        if (flag_) *flag_ = true;
    }
    bool isSet() const { return flag_ && *flag_; }

private:
    bool* flag_ = nullptr;
};

// Something that happens to a clip. The function may take that clip or do without it.
class Effect {
public:
    Effect() = default;
    template <std::invocable<const Clip&> Function>
    Effect(Function function) : script_(std::move(function)) {}
    template <std::invocable Function>
    Effect(Function function) : script_([function = std::move(function)](const Clip&) { function(); }) {}

    void runOn(const Clip& clip) const {
        if (script_) script_(clip);
    }

private:
    stage::Script script_;
};

// Effects run one after another on the same clip.
template <typename... Effects>
Effect inTurn(Effects... effects) {
    return [... each = Effect(std::move(effects))](const Clip& clip) { (each.runOn(clip), ...); };
}

inline Effect goTo(int frame) {
    return [frame](const Clip& clip) { clip.go(frame); };
}

inline Effect nextFrame() {
    return [](const Clip& clip) { clip.next(); };
}

inline Effect playOn() {
    return [](const Clip& clip) { clip.play(clip.frame() + 1); };
}

// When a delayed step arrives: after `by`, wherever the player is then, or, if it is to be dropped, only if the clip
// that it is run on still shows the frame that set it off.
struct Later {
    Duration by{};
    bool droppedWithFrame = false;
};

// A frame that a clip shows once a condition holds. In a list of them, the last that holds wins.
struct Look {
    int frame = 1;
    When once;
};

enum class Gesture { Press, Click };

inline void listen(const Clip& clip, Gesture gesture, Action handler) {
    if (gesture == Gesture::Press) {
        clip.onPress(std::move(handler));
    } else {
        clip.onClick(std::move(handler));
    }
}

} // namespace engine
