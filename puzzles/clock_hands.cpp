/*
 * Turns a hand with the finger while it is dragged and judges it only when it is let go. A press
 * starts the drag, moves go to `turn`, and the end goes to `release`, which succeeds once both
 * hands count. The hands and their flags live in one shared `Clock`, made anew each time the
 * effect runs.
 */
#include "puzzles/clock_hands.h"

#include <cmath>
#include <numbers>

namespace puzzles {
namespace {

constexpr Duration startDelay = 100ms;
constexpr stage::Glow setGlow{.colour = 0xFFFF00, .alpha = 5, .blur = 5, .strength = 5};

struct Hand {
    Clip clip;
    Clip tip;
    Clip mark;
    Clip number;
    float offset = 0;
    bool counts = false;
};

struct Clock {
    Level& level;
    ClockHands rules;
    Clip puzzle;
    std::array<Hand, 2> hands;

    void turn(const Hand& hand, stage::Point finger) const {
        const stage::Point local = puzzle.toLocal(finger);
        // Rounded to whole degrees before the offset is added: a finger at (0, -10) gives -90, and
        // with an offset of 90 the rotation is 0.
        const float degrees = std::atan2(local.y, local.x) * 180 / std::numbers::pi_v<float>;
        hand.clip.setRotation(std::floor(degrees + 0.5F) + hand.offset);
    }

    void release(Hand& hand) {
        // Judged anew at each release; if `needs` comes true later, the hand must be let go on its
        // mark again to count.
        hand.counts = hand.tip.overlaps(hand.mark) && rules.needs.holds();
        hand.number.setGlow(hand.counts ? std::optional(setGlow) : std::nullopt);
        if (hand.counts) hand.mark.hide();
        if (!hands[0].counts || !hands[1].counts) return;
        for (const Hand& each : hands) each.clip.stopListening();
        succeed(level, puzzle, rules.success);
    }
};

void arm(const std::shared_ptr<Clock>& clock, Hand& hand) {
    // `hand` refers into the `Clock`, which the captured pointer keeps alive.
    hand.clip.onPress([clock, &hand] {
        hand.clip.drag({.move = [clock, &hand](stage::Point finger) { clock->turn(hand, finger); },
                        .release = [clock, &hand](stage::Point) { clock->release(hand); }});
    });
}

} // namespace

Effect clockHands(Level& level, ClockHands clock) {
    return [&level, rules = std::move(clock)](const Clip& puzzle) {
        const Hand big{puzzle["big"], puzzle["big.hit"], puzzle["hit1"], puzzle["r9"], rules.bigOffset};
        const Hand small{puzzle["small"], puzzle["small.kit"], puzzle["hit2"], puzzle["r3"], rules.smallOffset};
        puzzle.step(startDelay, [clock = std::make_shared<Clock>(Clock{level, rules, puzzle, {big, small}})] {
            for (Hand& hand : clock->hands) arm(clock, hand);
        });
    };
}

} // namespace puzzles
