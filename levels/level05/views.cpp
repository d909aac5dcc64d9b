// The tent and the ways between its views.
#include "levels/level05/level5.h"

namespace levels {

using namespace engine;

void level5::declareViews() {
    wall("bg1").hotspots(1, {"zoom1",  "zoom3",  "zoom4",  "zoom5",  "zoom7",  "zoom8",  "zoom9",
                             "zoom10", "zoom11", "zoom13", "zoom14", "zoom15", "zoom16", "zoom17",
                             "zoom19", "zoom20", "zoom21", "zoom23", "zoom24", "zoom26", "zoom27"});
    views({"zoom3", "zoom7", "zoom9", "zoom10", "zoom13", "zoom14", "zoom15", "zoom16", "zoom17", "zoom18", "zoom19",
           "zoom20", "zoom23", "zoom26", "zoom27"},
          {.parent = "bg1"});

    // The back wall: what stands round the wheel is looked at from here, and back from it leads to the room.
    view("zoom1", {.parent = "bg1"})
        .jump("zss21", "zoom18")
        .jump("zss211", "zoom19")
        .jump("zss212", "zoom23")
        .jump("zss213", "zoom13");
    view("zoom2", {.parent = "zoom1"});

    view("zoom4", {.parent = "bg1"}).jump("zss22", "zoom28", {.until = switchboardSet});
    view("zoom28", {.parent = "zoom4"});

    // The jar and the table's drawer are seen beside the crystal ball and the automaton, and walked up to from there
    // until the ball's own drawer slides out over the table's; the rest of that corner from the automaton too.
    view("zoom8", {.parent = "bg1"})
        .jump("to_wheel", "zoom1")
        .jump("to_casket", "zoom3")
        .jump("to_ball", "zoom5")
        .jump("to_fish", "zoom18", {.until = taken(fish)})
        .jump("to_matches", "zoom13", {.until = taken(matches)})
        .jump("to_jar", "zoom14")
        .jump("to_drawer", "zoom15", {.until = ballDrawerOpen});
    view("zoom5", {.parent = "bg1"})
        .jump("zss2", "zoom6", {.until = starFitted})
        .jump("to_jar", "zoom14")
        .jump("to_drawer", "zoom15", {.until = ballDrawerOpen});
    view("zoom6", {.parent = "zoom5"});

    view("zoom11", {.parent = "bg1"}).jump("zss3", "zoom12", {.until = clockSet});
    view("zoom12", {.parent = "zoom11"});

    // The star cabinet's corner: the board, the red box and the clock beside it are walked up to from here too.
    view("zoom21", {.parent = "bg1"})
        .jump("zss4", "zoom22", {.until = charmsLaid()})
        .jump("to_board", "zoom4")
        .jump("to_chest", "zoom16")
        .jump("to_clock", "zoom11");
    view("zoom22", {.parent = "zoom21"});

    // The door's lock is only to be reached once its bar is up, and unlocking it ends the level there and then.
    view("zoom24", {.parent = "bg1"}).onEnter([this] {
        if (!doorUnlocked) return;
        hideBack();
        clip("fdoor").go(3);
        finish({});
    });
    view("zoom25", {.parent = "zoom24"});

    // Thing 12 lies in the crystal ball's open drawer; it is not left behind by walking away.
    onBack([this] {
        if (ballDrawerOpen) slipIn(ruby);
    });
}

} // namespace levels
