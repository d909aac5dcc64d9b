// The wagon, and the ways between its views.
#include "levels/level13/level13.h"

namespace levels {

using namespace engine;

void level13::declareViews() {
    wall("bg1").hotspots(1, {"zoom2", "zoom3", "zoom6", "zoom8", "zoom10", "zoom11", "zoom17", "zoom19", "zoom24",
                             "zoom25", "zoom29", "zoom31", "zoom33", "zoom36", "zoom38", "zoom39"});
    views({"zoom2", "zoom3", "zoom8", "zoom11", "zoom17", "zoom19", "zoom25", "zoom29", "zoom31", "zoom33", "zoom38",
           "zoom39"},
          {.parent = "bg1"});

    // Behind the meter's cover: its hour counter.
    view("zoom40", {.parent = "zoom3"});

    // Each box with a lock, and the lock close to.
    view("zoom6", {.parent = "bg1"}).jump("zss1", "zoom5", {.until = strongboxOpen});
    view("zoom5", {.parent = "zoom6"});
    view("zoom10", {.parent = "bg1"}).jump("zss1", "zoom9", {.until = fuseCaseOpen});
    view("zoom9", {.parent = "zoom10"});
    view("zoom24", {.parent = "bg1"}).jump("zss1", "zoom21", {.until = lockerOpen});
    view("zoom21", {.parent = "zoom24"});
    view("zoom36", {.parent = "bg1"}).jump("zss1", "zoom35", {.until = buttonBoxOpen});
    view("zoom35", {.parent = "zoom36"});

    // The lit sign over the door, however the player came to it.
    view("zoom34", {.parent = "bg1"}).onEnter([this] { marqueeRead = true; });
}

} // namespace levels
