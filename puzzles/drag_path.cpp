/*
 * Follows one finger from press to release in a shared `Lane`. `begin` puts the marker under the
 * finger and starts the drag, each `move` adds a piece of line and tests checkpoints and fences,
 * and `release` either succeeds or rolls the marker back and ends in `putAway`. `count` decides
 * how far the lead has come; the checkpoints' frames only show it.
 */
#include "puzzles/drag_path.h"

#include <memory>

namespace puzzles {
namespace {

constexpr int passedFrame = 2;
constexpr int ledFrame = 2;
// A failed lead rolls back to the start piece in this time before it is put away, so the way back is seen.
constexpr Duration returnTime = 250ms;

struct Lane {
    Level& level;
    DragPath rules;
    Clip puzzle;
    Clip start;
    Clip marker;
    Clip layer;
    Pieces checkpoints;
    Clip goal;
    Pieces fences;
    stage::Point home{}; // where the marker waits, hidden
    int count = 0;       // checkpoints passed in order
    stage::Point pen{};

    void begin(const std::shared_ptr<Lane>& self) {
        marker.animate({}, {}); // a new lead stops the last one rolling back
        layer.clearLines();
        pen = layer.toLocal(start.finger());
        // Placed before it is shown, so that it is not seen jumping from its waiting place.
        follow(start.finger());
        marker.show();
        if (start.frames() >= ledFrame) start.go(ledFrame);
        start.drag({.move = [self](stage::Point finger) { self->move(finger); },
                    .release = [self](stage::Point finger) { self->release(self, finger); }});
    }

    void follow(stage::Point finger) const {
        // Shifts the marker so that the centre of its box, not its origin, lies under the finger.
        // At 10 with its centre at 25, a finger at 100 sends it to 85.
        const Clip holder = marker.parent();
        const stage::Point to = holder.toLocal(finger);
        const stage::Point from = holder.toLocal(marker.box().centre());
        const stage::Point at = marker.position();
        marker.setPosition({at.x + to.x - from.x, at.y + to.y - from.y});
    }

    void move(stage::Point finger) {
        follow(finger);
        const stage::Point to = layer.toLocal(finger);
        layer.drawLine({.from = pen, .to = to, .thickness = rules.lineWidth, .colour = rules.lineColour});
        pen = to;
        for (const Clip& checkpoint : checkpoints) {
            // Only the next one counts: with `count` 1, touching number 3 alone does nothing. As
            // the loop runs in number order, one move may pass 2 and then 3.
            if (checkpoint.number() == count + 1 && marker.overlaps(checkpoint)) {
                ++count;
                checkpoint.go(passedFrame);
            }
        }
        for (const Clip& fence : fences) {
            // Tested after the checkpoints, so a fence wins over a checkpoint touched in the same
            // move. The drag goes on, and the player can start again from number 1 without letting
            // go.
            if (marker.overlaps(fence)) setBack();
        }
    }

    void release(const std::shared_ptr<Lane>& self, stage::Point finger) {
        follow(finger);
        if (count == rules.checkpoints && marker.overlaps(goal)) {
            marker.hide();
            start.stopListening();
            succeed(level, puzzle, rules.success);
            return;
        }
        setBack();
        marker.animate({.x = home.x, .y = home.y}, returnTime, [self] { self->putAway(); });
    }

    void putAway() const {
        marker.hide();
        marker.setPosition(home);
        layer.clearLines();
        start.go(1);
    }

    void setBack() {
        count = 0;
        for (const Clip& checkpoint : checkpoints) checkpoint.go(1);
    }
};

} // namespace

Effect dragPath(Level& level, DragPath path) {
    return [&level, rules = std::move(path)](const Clip& puzzle) {
        const auto lane = std::make_shared<Lane>(Lane{
            .level = level,
            .rules = rules,
            .puzzle = puzzle,
            .start = puzzle[rules.start],
            .marker = puzzle[rules.marker],
            .layer = puzzle[rules.layer],
            .checkpoints = Pieces(puzzle, rules.checkpoint, static_cast<std::size_t>(rules.checkpoints)),
            .goal = puzzle.child(rules.checkpoint, rules.checkpoints + 1),
            .fences = Pieces(puzzle, rules.fence, static_cast<std::size_t>(rules.fences)),
        });
        // Read before a lead moves the marker, since `putAway` returns it here.
        lane->home = lane->marker.position();
        lane->marker.hide();
        afterOrNow(puzzle, rules.startDelay, [lane] { lane->start.onPress([lane] { lane->begin(lane); }); });
    };
}

} // namespace puzzles
