// What all the clips of one stage share. Private to stage/.
#pragma once

#include "stage/instance.h"
#include "stage/schedule.h"

#include <memory>
#include <vector>

namespace stage {

struct Finger {
    Point position;
    bool down = false;
    // Those that were listening for a click under the finger when it came down, innermost first.
    std::vector<std::shared_ptr<Instance>> clickers;
    std::shared_ptr<Instance> dragOwner;
    Drag drag;
};

struct World {
    Node rootNode;
    std::shared_ptr<Instance> root;
    Schedule schedule;
    Finger finger;
    float tilt = 0;
    // Clips that left the stage during this event. Their handlers may still be running.
    std::vector<std::shared_ptr<Instance>> departed;

    // Between events: lets go of all that belonged to the departed.
    void sweep();
};

} // namespace stage
