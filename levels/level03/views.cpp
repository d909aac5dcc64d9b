// The room and the ways between its views.
#include "levels/level03/level3.h"

namespace levels {

using namespace engine;

void level3::declareViews() {
    // Where `hit1` to `hit17` lead.
    constexpr std::array bg1array{"z13", "z2",  "z4",  "z5",  "z9",  "z7",  "z10", "z11", "z15",
                                  "z16", "z17", "z18", "z19", "z12", "z20", "z6",  "z22"};
    constexpr int sealLock = 5;

    // Once the dummy is dressed, only the door is left.
    View& room = wall("bg1").hotspot(18, "z21", {.until = no(dummyDressed)});
    for (int number = 1; const std::string_view label : bg1array) {
        room.hotspot(number, label, {.until = number == sealLock ? sealsSet : dummyDressed});
        ++number;
    }
    wall("z21");

    views({"z4", "z5", "z7", "z8", "z9", "z10", "z11", "z12", "z14", "z15", "z16", "z17", "z18", "z19", "z20", "z22"},
          {.parent = "bg1"});

    view("z13", {.parent = "bg1"}).jump("m_hit", "z1", {.until = taken(moustache)});
    view("z1", {.parent = "z13"});

    view("z2", {.parent = "bg1"}).jump("draw_hit1", "z3");
    view("z3", {.parent = "z2"});

    view("z6", {.parent = "bg1"})
        .jump("pzhit1", "z8", {.until = masksSet})
        .hotspot(sealLock, "z9", {.until = sealsSet});
}

} // namespace levels
