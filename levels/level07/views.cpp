// The two rooms and the ways between their views.
#include "levels/level07/level7.h"

namespace levels {

using namespace engine;

// Sets out the views as two trees, one under each room's wall. A jump leads further in by a press,
// and one with .until works only while its condition is false, so the way to a solved lock closes.
void level7::declareViews() {
    // The front store.
    wall("bg1").hotspots(1, {"zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "zoom10", "zoom24", "zoom28"});
    // Hotspots are numbered in list order, so hit1 opens zoom3 and hit8 opens zoom28; the back
    // room goes on with hit9 for zoom33.
    views({"zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "zoom10"}, {.parent = "bg1"});

    view("zoom24", {.parent = "bg1"}).jump("zss1", "zoom26", {.until = trunkOpen});
    view("zoom26", {.parent = "zoom24"});

    // Once both things are out, a press on the cabinet leads through to the back room instead.
    view("zoom28", {.parent = "bg1"}).jump("zss1", "zoom29", {.until = cabinetEmptied()});
    view("zoom29", {.parent = "zoom28"});
    view("zoom32", {.parent = "zoom29"});

    // The back room.
    wall("zoom2").hotspots(9, {"zoom33", "zoom39", "zoom44", "zoom46", "zoom47", "zoom48"}).jump("zss1", "bg1");
    views({"zoom44", "zoom46", "zoom47"}, {.parent = "zoom2"});

    view("zoom33", {.parent = "zoom2"}).jump("zss1", "zoom35", {.until = pictureWhole});
    view("zoom35", {.parent = "zoom33"});

    view("zoom39", {.parent = "zoom2"}).jump("zss1", "zoom40", {.until = cupboardOpen});
    view("zoom40", {.parent = "zoom39"});

    view("zoom48", {.parent = "zoom2"}).jump("zss1", "zoom49");
    view("zoom49", {.parent = "zoom48"});
}

} // namespace levels
