// What the puzzle kinds share. Most kinds are an effect that starts the puzzle afresh on the clip that holds its
// pieces: `prop("spv1").onAppear(dialLock(*this, {...}))`.
#pragma once

#include "engine/level.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace puzzles {

using namespace std::chrono_literals;
using engine::Action;
using engine::Clip;
using engine::Duration;
using engine::Effect;
using engine::Item;
using engine::Level;
using engine::When;

// What solving a puzzle does: the ad request at once, and after the delay the rest, in this order.
struct Success {
    Duration delay = 300ms;
    engine::Sets opens;
    std::vector<Item> spends;
    std::string leadsTo; // a view
    Effect then;         // run on the puzzle's clip, which may be gone by then
    bool ad = true;
    // As a rule the effect arrives even if the player has left the puzzle meanwhile.
    bool droppedOnLeaving = false;
};

void succeed(Level& level, const Clip& puzzle, const Success& success);

// A row of frames: fixed as declared, or asked for each time, so that it may follow the level's state.
class Frames {
public:
    Frames() = default;
    Frames(std::initializer_list<int> fixed) : fixed_(fixed) {}
    Frames(std::vector<int> fixed) : fixed_(std::move(fixed)) {}
    template <typename Ask>
    requires std::is_invocable_r_v<std::vector<int>, Ask> Frames(Ask ask) : ask_(std::move(ask)) {}

    std::vector<int> now() const { return ask_ ? ask_() : fixed_; }
    bool empty() const { return !ask_ && fixed_.empty(); }

private:
    std::vector<int> fixed_;
    std::function<std::vector<int>()> ask_;
};

// A numbered family of a puzzle's children, `s1` to `s4` say, whose frames are their state.
class Pieces {
public:
    Pieces(const Clip& puzzle, std::string_view stem, std::size_t count);

    auto begin() const { return clips_.begin(); }
    auto end() const { return clips_.end(); }
    // Counted from 1, as in their names.
    const Clip& operator[](int number) const { return clips_.at(static_cast<std::size_t>(number - 1)); }

    std::vector<int> frames() const;
    void show(const std::vector<int>& frames) const;
    void onPress(const std::function<void(const Clip& piece)>& handler) const;
    void stopListening() const;

private:
    std::vector<Clip> clips_;
};

// Runs `action` after a delay that ends with the puzzle's frame, or at once if there is none.
void afterOrNow(const Clip& puzzle, Duration delay, Action action);

} // namespace puzzles
