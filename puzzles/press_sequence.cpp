/*
 * Checks each press against the next step of the order. One `Attempt` for each appearance holds
 * the progress, and all the buttons' handlers share it. A right press moves on; a wrong one sets
 * the progress to 0 at once and puts the lights out after the delay.
 */
#include "puzzles/press_sequence.h"

namespace puzzles {
namespace {

constexpr int dark = 1;
constexpr int lit = 2;
constexpr stage::Glow litGlow{.colour = 0xFFFF00, .blur = 4, .strength = 4};

struct Attempt {
    Level& level;
    PressSequence rules;
    Clip puzzle;
    Pieces lights;
    std::size_t progress = 0;

    void press(int button) {
        lights[button].go(lit);
        // The first test keeps the index in range once the order is complete. A wrong press does
        // not begin a new try: with the order 2, 1, pressing 2, 2 leaves the progress at 0.
        if (progress == rules.order.size() || rules.order[progress] != button || !rules.needs.holds()) {
            fail();
            return;
        }
        if (rules.litGlows) lights[button].setGlow(litGlow);
        if (++progress == rules.order.size()) succeed(level, puzzle, rules.success);
    }

    void fail() {
        progress = 0;
        afterOrNow(puzzle, rules.resetDelay, [lights = lights] {
            for (const Clip& light : lights) {
                light.go(dark);
                light.setGlow({});
            }
        });
    }
};

} // namespace

Effect pressSequence(Level& level, PressSequence sequence) {
    return [&level, rules = std::move(sequence)](const Clip& puzzle) {
        const std::size_t count = rules.order.size();
        const auto attempt =
            std::make_shared<Attempt>(Attempt{level, rules, puzzle, Pieces(puzzle, rules.lights, count)});
        Pieces(puzzle, rules.buttons, count).onPress([attempt](const Clip& button) {
            attempt->press(button.number());
        });
    };
}

} // namespace puzzles
