/*
 * Tells what of a drawing can come into the picture while the motions around it play. A motion is
 * sampled as matrices; shows carries a box outward through them, and reach carries the picture
 * inward.
 */
#include "tools/bake/sight.h"

namespace bake {
namespace {

// Poses glide, so those between two frames count too.
constexpr int posesPerFrame = 4;

} // namespace

void Sight::crop(const stage::Rect& camera) {
    picture_ = intersection(picture_, camera);
}

void Sight::add(const stage::Motion& motion, const stage::Matrix& toStage) {
    const stage::Matrix fromRest = (toStage * motion.placement).inverse();
    Sweep sweep;
    // Keys at frames 1 and 3 give steps 4 to 12, nine poses with both ends.
    for (int step = motion.keys.front().frame * posesPerFrame; step <= motion.keys.back().frame * posesPerFrame; ++step)
        sweep.push_back(toStage * motion.transform(motion.poseAt(static_cast<float>(step) / posesPerFrame)) * fromRest);
    sweeps_.push_back(std::make_shared<const Sweep>(std::move(sweep)));
}

bool Sight::shows(stage::Rect box) const {
    for (std::size_t depth = sweeps_.size(); depth-- > 0;) {
        stage::Rect swept;
        for (const stage::Matrix& pose : *sweeps_[depth]) swept = hull(swept, pose.apply(box));
        box = swept;
    }
    return !intersection(box, picture_).empty();
}

stage::Rect Sight::reach() const {
    stage::Rect box = picture_;
    for (const auto& sweep : sweeps_) {
        stage::Rect swept;
        // A pose that shrinks almost to nothing has a huge inverse, so the box is kept within
        // bounds.
        for (const stage::Matrix& pose : *sweep)
            swept = hull(swept, intersection(pose.inverse().apply(box), everywhere));
        box = swept;
    }
    return box;
}

} // namespace bake
