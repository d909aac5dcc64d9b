// The one room and the ways between its views.
#include "levels/level04/level4.h"

#include <utility>

namespace levels {

using namespace engine;

void level4::declareViews() {
    wall("bg1")
        .hotspots(1, {"zoom1", "zoom2", "zoom3", "zoom5", "zoom8", "zoom10", "zoom11", "zoom12"})
        .hotspot(9, "zoom13", {.until = no(curtainUp)})
        .hotspots(10, {"zoom15", "zoom17", "zoom18", "zoom19", "zoom20", "zoom23", "zoom16"})
        .onEnter([this] {
            if (!steppedOut) return;
            clip("fdoor").go(7);
            block(Block::Room, root());
            finish({});
        });
    views({"zoom1", "zoom3", "zoom10", "zoom12", "zoom13", "zoom14", "zoom16", "zoom17", "zoom18", "zoom19", "zoom23"},
          {.parent = "bg1"});

    view("zoom2", {.parent = "bg1"}).jump("zss1", "zoom4", {.until = cupboardOpen});
    view("zoom4", {.parent = "zoom2"});

    view("zoom5", {.parent = "bg1"}).jump("zss2", "zoom6", {.until = safeOpen}).onEnter([this] {
        if (safeOpen && !std::exchange(cl1, true)) clip("music").go(2);
    });
    view("zoom6", {.parent = "zoom5"}).jump("zss3", "zoom7");
    view("zoom7", {.parent = "zoom6"});

    view("zoom8", {.parent = "bg1"}).jump("zss4", "zoom9", {.until = clockOpen});
    view("zoom9", {.parent = "zoom8"});

    // The stage is in plain sight once the curtain is up, so it can be gone up to from here as well.
    view("zoom11", {.parent = "bg1"}).hotspot(9, "zoom13", {.when = curtainUp});

    view("zoom15", {.parent = "bg1"}).jump("zss5", "zoom22", {.until = ballsBalanced()});
    view("zoom22", {.parent = "zoom15"});

    view("zoom20", {.parent = "bg1"}).jump("zss6", "zoom21");
    view("zoom21", {.parent = "zoom20"});
}

} // namespace levels
