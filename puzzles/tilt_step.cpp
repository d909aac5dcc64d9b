/*
 * Builds the tilt handler, which keeps no count of its own: the clip's current frame decides
 * whether a reading beyond the threshold still steps it.
 */
#include "puzzles/tilt_step.h"

namespace puzzles {
namespace {

constexpr float threshold = 0.3F; // g

} // namespace

std::function<void(float)> tiltStep(const Level& level, TiltStep step) {
    return [&level, step = std::move(step)](float aX) {
        const bool tilted = aX < -threshold || (step.eitherWay && aX > threshold);
        const Clip clip = level.clip(step.clip);
        // The step taken from frame `last` leaves the clip on `last` + 1.
        if (tilted && step.first <= clip.frame() && clip.frame() <= step.last && !step.until.holds()) clip.next();
    };
}

} // namespace puzzles
