// The front and the back of the tent, and the ways between their views.
#include "levels/level06/level6.h"

namespace levels {

using namespace engine;

void level6::declareViews() {
    // The front of the tent, with the gate out.
    wall("bg1")
        .hotspots(1, {"zoom3", "zoom4", "zoom6", "zoom24", "zoom8", "zoom12", "zoom17", "zoom22", "zoom35", "zoom36"})
        .jump("bt1", "zoom2")
        // The parade poster hangs whole in this view, its order as legible as in its own close view.
        .onEnter([this] { paradeSeen = true; });
    views({"zoom3", "zoom6", "zoom12", "zoom17", "zoom22", "zoom24", "zoom35"}, {.parent = "bg1"});
    view("zoom8", {.parent = "bg1"});
    view("zoom36", {.parent = "bg1"}).onEnter([this] { bananasSeen = true; });

    // The keeper's cabinet: the parrot's cage, the lamp drawer and the picture box.
    view("zoom4", {.parent = "bg1"})
        .jump("zss1", "zoom5", {.until = parrotFed})
        .jump("zss2", "zoom9", {.until = lampDrawerOpen})
        .jump("zss3", "zoom10", {.until = lionWhole});
    views({"zoom5", "zoom9", "zoom10"}, {.parent = "zoom4"});

    // The back of the tent, with the beast wagon.
    wall("zoom2").hotspot(11, "zoom43").jump("bt2", "bg1");
    views({"zoom18", "zoom28"}, {.parent = "zoom2"});
    // Reached through the back of the monkey's cage, it stands by the back wall.
    view("zoom37", {.parent = "zoom2"}).onEnter([this] { tallySeen = true; });

    view("zoom26", {.parent = "zoom2"})
        .jump("zss1", "zoom29")
        .jump("zss2", "zoom32")
        .jump("zss3", "zoom38")
        .jump("zss4", "zoom40");
    // The feed tray close: its three reel locks lead on to their own views, as from the bay.
    view("zoom29", {.parent = "zoom26"}).jump("zss2", "zoom32").jump("zss3", "zoom38").jump("zss4", "zoom40");
    views({"zoom32", "zoom38", "zoom40"}, {.parent = "zoom26"});

    view("zoom43", {.parent = "zoom2"}).jump("zss1", "zoom44", {.until = lockerOpen});
    view("zoom44", {.parent = "zoom43"});
}

} // namespace levels
