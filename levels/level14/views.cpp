// The ring and the ways between its views.
#include "levels/level14/level14.h"

namespace levels {

using namespace engine;

// Sets up the ring, bg1, with its numbered hotspots, and gives each close-up the parent that Back
// returns to. So zoom10, though entered from zoom9, goes straight back to the ring.
void level14::declareViews() {
    // Each list counts on from its first number: hit7 to hit10 all lead to zoom25, and hit11 to
    // zoom32.
    wall("bg1")
        .hotspots(1, {"zoom2", "zoom3", "zoom5", "zoom9", "zoom11", "zoom19"})
        .hotspots(7, {"zoom25", "zoom25", "zoom25", "zoom25", "zoom32"})
        .hotspot(12, "zoom24", {.until = no(balloonBurst)})
        .hotspots(13, {"zoom35", "zoom38"});
    views({"zoom2", "zoom3", "zoom5", "zoom8", "zoom9", "zoom10", "zoom24", "zoom25", "zoom32", "zoom35", "zoom38"},
          {.parent = "bg1"});

    view("zoom11", {.parent = "bg1"}).jump("zss1", "zoom6", {.until = chestOpen});
    view("zoom6", {.parent = "zoom11"});

    view("zoom19", {.parent = "bg1"}).jump("zss1", "zoom18");
    view("zoom18", {.parent = "zoom19"});

    views({"zoom29", "zoom30"}, {.parent = "zoom25"});

    view("zoom34", {.parent = "zoom32"}).jump("zss1", "zoom33", {.until = cupsWon});
    view("zoom33", {.parent = "zoom34"});

    // Only the raised grille leads here, and entering ends the game.
    wall("zoom39").onEnter(
        [this] { finish({.delay = 900ms, .screen = shell::gameCompleteScreen, .storesScore = false}); });
}

} // namespace levels
