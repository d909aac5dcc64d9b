// The tent and the ways between its views.
#include "levels/level11/level11.h"

namespace levels {

using namespace engine;

void level11::declareViews() {
    // The toolbox, the crate, the tiger board, the trapeze, the prop cabinet, the dovecote, the high perch, the gate,
    // the cage wagon, the hoop lane, the flat ball and the drum.
    wall("bg1").hotspots(1, {"zoom2", "zoom3", "zoom6", "zoom8", "zoom10", "zoom11", "zoom17", "zoom19", "zoom21",
                             "zoom24", "zoom25", "zoom30"});
    views({"zoom2", "zoom3", "zoom8", "zoom11", "zoom17", "zoom21", "zoom25"}, {.parent = "bg1"});

    // Each of these has a closer look, which is gone once what it holds is done.
    view("zoom6", {.parent = "bg1"}).jump("zss1", "zoom5", {.until = boardWhole});
    view("zoom5", {.parent = "zoom6"});

    view("zoom10", {.parent = "bg1"}).jump("zss1", "zoom9", {.until = cabinetOpen});
    view("zoom9", {.parent = "zoom10"});

    view("zoom19", {.parent = "bg1"}).jump("zss1", "zoom18", {.until = chestUnlocked});
    view("zoom18", {.parent = "zoom19"});

    view("zoom24", {.parent = "bg1"}).jump("zss1", "zoom31", {.until = tigerHome});
    view("zoom31", {.parent = "zoom24"});

    view("zoom30", {.parent = "bg1"}).jump("zss1", "zoom29", {.until = claspUndone});
    view("zoom29", {.parent = "zoom30"});
}

} // namespace levels
