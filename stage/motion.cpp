/*
 * Turns a moment on a timeline into a pose between two keys, and that pose into the matrix by
 * which a part's transform is multiplied.
 */
#include "stage/motion.h"

#include <algorithm>
#include <cmath>

namespace stage {

float ease(Easing easing, float t) {
    switch (easing) {
    case Easing::In: return t * t;
    case Easing::Out: return t * (2 - t);
    case Easing::InOut: return t * t * (3 - 2 * t);
    case Easing::Even: break;
    }
    return t;
}

Pose Motion::poseAt(float time) const {
    // The first key strictly later than the time. With keys at 1 and 11, time 6 gives t = 0.5,
    // which Easing::In turns into a share of 0.25.
    const auto to = std::ranges::find_if(keys, [time](const Key& key) { return static_cast<float>(key.frame) > time; });
    if (to == keys.begin()) return to->pose;
    const Key& from = *std::prev(to);
    if (to == keys.end()) return from.pose;

    const float t = (time - static_cast<float>(from.frame)) / static_cast<float>(to->frame - from.frame);
    const auto mix = [&, share = ease(to->easing, t)](float Pose::*value) {
        return std::lerp(from.pose.*value, to->pose.*value, share);
    };
    return {mix(&Pose::x),      mix(&Pose::y),      mix(&Pose::rotation),
            mix(&Pose::scaleX), mix(&Pose::scaleY), mix(&Pose::alpha)};
}

Matrix Motion::transform(const Pose& pose) const {
    // The rightmost factor acts first: the pivot goes to the origin, so scaling and rotation leave
    // it in place.
    return placement * Matrix::translation(pivot.x + pose.x, pivot.y + pose.y) * Matrix::rotation(pose.rotation) *
           Matrix::scaling(pose.scaleX, pose.scaleY) * Matrix::translation(-pivot.x, -pivot.y);
}

} // namespace stage
