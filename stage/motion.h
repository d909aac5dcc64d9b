// Key poses: how a part of a picture moves along its clip's timeline.
#pragma once

#include "stage/geometry.h"

#include <vector>

namespace stage {

enum class Easing { Even, In, Out, InOut };

// How far along its way a movement is when `t` of its time has passed, both from 0 to 1.
float ease(Easing easing, float t);

struct Pose {
    float x = 0;
    float y = 0;
    float rotation = 0; // degrees, clockwise
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;
};

struct Key {
    int frame = 1;
    Pose pose;
    Easing easing = Easing::Even; // of the way to this key
};

struct Motion {
    Matrix placement; // from the keyed element's own coordinates to those around it, at rest
    Point pivot;
    std::vector<Key> keys; // at least one, by rising frame

    // `time` counts in frames and may lie between two. The first and the last key hold beyond the ends.
    Pose poseAt(float time) const;
    // `placement` with the pose applied inside it.
    Matrix transform(const Pose& pose) const;
};

} // namespace stage
