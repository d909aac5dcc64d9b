// The two ends of the arcade and the ways between their views.
#include "levels/level01/level1.h"

namespace levels {

using namespace engine;

void level1::declareViews() {
    // The machines.
    wall("pg1")
        .hotspot(1, "s18", {.when = grabberMended})
        .hotspot(2, "s19", {.when = grabberMended})
        .hotspots(1, {"s16", "s17", "s12", "s1", "s3", "s9", "s21", "s5", "s13"})
        .jump("backbutton", "pg2", {.dropsSelection = true});
    views({"s1", "s4", "s5", "s8", "s12", "s13", "s16", "s17", "s18", "s19", "s21"}, {.parent = "pg1"});
    view("s3", {.parent = "pg1"}).jump("hitac", "s4", {.until = tuneSet});
    view("s9", {.parent = "pg1"}).jump("hits9", "s8", {.until = smileyOpen});

    // The way out. "s10" and "s14" are declared with their tiles.
    wall("pg2")
        .hotspot(1, "s11", {.when = trainInOrder})
        .hotspots(1, {"s10", "s20", "s6", "s7"})
        .hotspot(5, "s14", {.until = ducksInOrder})
        .hotspots(6, {"s2", "s22", "s15"})
        .jump("pre_btn", "pg1")
        .onEnter([this] {
            if (!doorOpen) return;
            block(Block::Room, root());
            clip("pre_btn").hide();
            finish({});
        });
    views({"s2", "s6", "s11", "s15", "s22"}, {.parent = "pg2"});
    view("s7", {.parent = "pg2"}).onEnter([this] { ballzm = true; });
    view("s20", {.parent = "pg2"}).onEnter([this] { fortuneTold = true; });
}

} // namespace levels
