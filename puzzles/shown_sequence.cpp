/*
 * Shows the order light by light, then listens for its repetition. `visit` starts a chain in which
 * `showAfter` sets a timer for `show`, and `show` asks for the next, until the order is through
 * and the buttons are armed. `nextBeat_` holds the latest timer and `repeated_` the steps done;
 * both outlast a visit, as the effect owns the sequence.
 */
#include "puzzles/shown_sequence.h"

#include <algorithm>

namespace puzzles {
namespace {

constexpr Duration startDelay = 100ms;
constexpr Duration beat = 1s;
constexpr Duration listenDelay = 200ms;
constexpr Duration retryDelay = 300ms;

enum class Cue { Rest = 1, Watch, Repeat };

// Its delays belong to the puzzle's clip, so a showing ends when the player leaves.
class Sequence : public std::enable_shared_from_this<Sequence> {
public:
    Sequence(Level& level, ShownSequence rules) : level_(level), rules_(std::move(rules)) {}

    void visit(const Clip& puzzle) {
        puzzle_ = puzzle;
        showAfter(startDelay + beat, 0);
    }

private:
    Pieces buttons() const { return {puzzle_.parent(), rules_.buttons, rules_.order.size()}; }

    void light(int number, bool lit) const {
        const auto odd = rules_.oddLights.find(number);
        const Light frames = odd == rules_.oddLights.end() ? Light{} : odd->second;
        puzzle_.child(rules_.lights, number).go(lit ? frames.lit : frames.dark);
    }

    void cue(Cue frame) const {
        if (!rules_.cue.empty()) puzzle_[rules_.cue].go(static_cast<int>(frame));
    }

    void showAfter(Duration delay, std::size_t step) {
        cue(Cue::Watch);
        nextBeat_ = puzzle_.after(delay, [self = shared_from_this(), step] { self->show(step); });
    }

    void show(std::size_t step) {
        // Runs once more than there are steps: for the order 3, 1 step 0 lights 3, step 1 swaps it
        // for 1, and step 2 puts 1 out and goes on to listening.
        if (step > 0) light(rules_.order[step - 1], false);
        if (step < rules_.order.size()) {
            level_.block(engine::Block::Back, puzzle_);
            light(rules_.order[step], true);
            showAfter(beat, step + 1);
            return;
        }
        // Must come before the next timer is set, or it would cancel that one.
        endShowing();
        nextBeat_ = puzzle_.after(listenDelay, [self = shared_from_this()] {
            self->cue(Cue::Repeat);
            self->buttons().onPress([self](const Clip& button) { self->press(button.number()); });
        });
    }

    void endShowing() {
        nextBeat_.cancel();
        level_.unblock(engine::Block::Back, puzzle_);
    }

    void press(int number) {
        // Finds the first place of the number, so the order must name each light once. With the
        // order 3, 1, 2 and one step repeated, 3 is accepted again but adds nothing, 1 moves on
        // and 2 fails.
        const auto step = std::ranges::find(rules_.order, number) - rules_.order.begin();
        if (step > repeated_) {
            fail();
            return;
        }
        light(number, true);
        repeated_ = std::max(repeated_, step + 1);
        if (repeated_ < std::ssize(rules_.order)) return;
        // A repeated showing may still be running, as the buttons go on listening through it.
        endShowing();
        cue(Cue::Rest);
        buttons().stopListening();
        succeed(level_, puzzle_, rules_.success);
    }

    void fail() {
        repeated_ = 0;
        for (const int number : rules_.order) light(number, false);
        // Cancels a showing that the press cut into, so that two chains do not run together.
        endShowing();
        showAfter(retryDelay + beat, 0);
    }

    Level& level_;
    ShownSequence rules_;
    Clip puzzle_;
    stage::Timer nextBeat_;
    std::ptrdiff_t repeated_ = 0;
};

} // namespace

Effect shownSequence(Level& level, ShownSequence sequence) {
    return [running = std::make_shared<Sequence>(level, std::move(sequence))](const Clip& puzzle) {
        running->visit(puzzle);
    };
}

} // namespace puzzles
