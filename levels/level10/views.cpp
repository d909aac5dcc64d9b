// The two sides of the wagon and the ways between their views.
#include "levels/level10/level10.h"

namespace levels {

using namespace engine;

void level10::declareViews() {
    const Way turnsPage{.dropsSelection = true, .marksIcon = true};

    // The band side: the machines of the parade.
    wall("pg1")
        .hotspots(1, {"s1", "s4", "s11", "s7", "s16", "s15", "s18", "s17", "s21"})
        .jump("backbutton", "pg2", turnsPage);
    views({"s1", "s4", "s7", "s11", "s16", "s17", "s18"}, {.parent = "pg1"});
    view("s15", {.parent = "pg1"})
        .jump("hits1", "s14", {.until = lockB})
        .jump("hits2", "s12", {.until = lockF})
        .jump("hits3", "s13", {.until = lockE});

    // The tail, with the door to the lion's cage.
    wall("pg2")
        .hotspot(1, "s22", {.when = lionFed})
        .hotspot(1, "s3")
        .hotspots(2, {"s2", "s6", "s8", "s5"})
        .hotspot(6, "s10", {.when = boxOpen})
        .hotspots(6, {"s9", "s19"})
        .jump("pre_btn", "pg1", turnsPage);
    views({"s2", "s3", "s5", "s6", "s10", "s19", "s20"}, {.parent = "pg2"});
    view("s8", {.parent = "pg2"}).onEnter([this] { postersSeen = true; });

    view("s22", {.parent = "pg2"}).onEnter([this] { finish({.delay = 400ms}); });
}

} // namespace levels
