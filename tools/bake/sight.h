// What of a drawing can ever be seen, given the cameras and the key poses around it. All is in stage units, at rest.
#pragma once

#include "stage/motion.h"

#include <memory>
#include <vector>

namespace bake {

inline constexpr stage::Rect everywhere{-1e5F, -1e5F, 2e5F, 2e5F};

class Sight {
public:
    // Narrows the picture to a camera's rectangle.
    void crop(const stage::Rect& camera);
    // Adds a motion inside those so far. `toStage` leads from the coordinates around it to the stage.
    void add(const stage::Motion& motion, const stage::Matrix& toStage);

    // Whether some pose brings a part of the box into the picture.
    bool shows(stage::Rect box) const;
    // A box around all that some pose brings into the picture.
    stage::Rect reach() const;

private:
    using Sweep = std::vector<stage::Matrix>; // from rest to each of a motion's poses

    stage::Rect picture_ = stage::wholeStage;
    std::vector<std::shared_ptr<const Sweep>> sweeps_; // outermost first
};

} // namespace bake
