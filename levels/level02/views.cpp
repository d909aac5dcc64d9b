// The stall and the ways between its views. Back always leads to the whole stall.
#include "levels/level02/level2.h"

namespace levels {

using namespace engine;

void level2::declareViews() {
    wall("bg1")
        .hotspot(1, "s1")
        .hotspot(2, "s2", {.until = [this] { return pcount == clownCount; }})
        .hotspots(3, {"s4", "s5", "s7", "s8", "s9", "s10", "s12", "s13", "s15", "s16", "s17", "s20", "s11", "s19"});
    views({"s1", "s2", "s3", "s4", "s6", "s7", "s9", "s10", "s11", "s12", "s14", "s15", "s16", "s17", "s22"},
          {.parent = "bg1"});

    // The wider views lead on to the closer views of what they show, as the whole stall does.
    view("s8", {.parent = "bg1"}).hotspots(1, {"s4", "s19"});
    view("s19", {.parent = "bg1"}).hotspots(1, {"s8", "s4", "s17", "s20"});

    view("s5", {.parent = "bg1"}).jump("hitg1", "s6", {.until = safeOpen});
    view("s13", {.parent = "bg1"}).jump("hitg2", "s14", {.until = chestOpen});
    view("s20", {.parent = "bg1"}).hotspots(1, {"s17", "s5", "s16", "s15"}, {.until = rocketFired}).onEnter([this] {
        if (rocketFired) hideBack();
    });
}

} // namespace levels
