// The two halls and the ways between their views.
#include "levels/level08/level8.h"

namespace levels {

using namespace engine;

void level8::declareViews() {
    // The first hall.
    wall("bg1")
        .hotspots(1, {"zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "zoom10", "zoom17", "zoom18", "zoom22", "zoom28",
                      "zoom29", "zoom38"})
        .jump("bt1", "zoom2");
    views({"zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "zoom18", "zoom28", "zoom29", "zoom38"}, {.parent = "bg1"});
    view("zoom10", {.parent = "bg1"}).jump("zss1", "zoom12", {.until = casketOpen});
    view("zoom12", {.parent = "zoom10"});
    view("zoom17", {.parent = "bg1"}).onEnter([this] { mirrorSeen = true; });
    view("zoom22", {.parent = "bg1"}).onEnter([this] { posterSeen = true; });

    // The far gallery.
    wall("zoom2").hotspots(13, {"zoom24", "zoom36", "zoom37", "zoom39", "zoom40"}).jump("bt2", "bg1");
    views({"zoom36", "zoom37", "zoom39", "zoom40"}, {.parent = "zoom2"});
    view("zoom24", {.parent = "zoom2"}).jump("zss1", "zoom26", {.until = mosaicWhole});
    view("zoom26", {.parent = "zoom24"});

    // The dancer is stopped as the player goes, whatever her whirl was at.
    const auto stillDancer = [this] {
        if (!keyWound) return;
        const Clip dancer = clip("place11");
        if (!dancer) return;
        dancer.stop();
        dancer["man"].go(1);
    };
    onBack([this, stillDancer] {
        if (currentView() == "zoom29") stillDancer();
    });
    onHotspot([this, stillDancer] {
        if (currentView() == "bg1") stillDancer();
    });
}

} // namespace levels
