// The wagon, and the ways between its views.
#include "levels/level12/level12.h"

namespace levels {

using namespace engine;

void level12::declareViews() {
    wall("bg1").hotspots(
        1, {"zoom2", "zoom5", "zoom9", "zoom18", "zoom19", "zoom29", "zoom31", "zoom32", "zoom34", "zoom36", "zoom9"});
    views({"zoom9", "zoom19", "zoom29", "zoom32", "zoom34"}, {.parent = "bg1"});
    // The shadow lantern's view shows the hoop beside it, large: a press on the hoop goes to it.
    view("zoom2", {.parent = "bg1"}).jump("zss1", "zoom9");

    // The dresser: the trunk on it, and the shelf above with the cash box.
    // The furled parasol, seen large from the dresser and the door, leads to its own view, where its strap is undone.
    view("zoom5", {.parent = "bg1"})
        .jump("zss1", "zoom3", {.until = trunkOpen})
        .jump("zss2", "zoom11")
        .jump("zss3", "zoom32", {.until = parasolOpen});
    view("zoom36", {.parent = "bg1"}).jump("zss1", "zoom32", {.until = parasolOpen});
    view("zoom3", {.parent = "zoom5"});
    view("zoom11", {.parent = "zoom5"}).jump("zss1", "zoom10", {.until = cashBoxOpen});
    view("zoom10", {.parent = "zoom11"});

    // Through the burnt hoop.
    view("zoom6", {.parent = "zoom9"});
    // Down by the bars, the lion's ball chute.
    view("zoom25", {.parent = "zoom29"});

    view("zoom18", {.parent = "bg1"}).jump("zss1", "zoom17", {.until = hatBoxOpen});
    view("zoom17", {.parent = "zoom18"});

    view("zoom31", {.parent = "bg1"}).jump("zss1", "zoom30", {.until = cabinetOpen});
    view("zoom30", {.parent = "zoom31"});
}

} // namespace levels
