// The two sides of the bandstand and the ways between their views.
#include "levels/level09/level9.h"

#include "engine/names.h"

namespace levels {

using namespace engine;

void level9::declareViews() {
    // The front, from the lawn.
    wall("bg1").hotspots(1, {"zoom3", "zoom4", "zoom6", "zoom10", "zoom18", "zoom44"}).jump("bt1", "zoom2");
    views({"zoom3", "zoom18", "zoom44"}, {.parent = "bg1"});

    view("zoom4", {.parent = "bg1"})
        .jump("zss1", "zoom5", {.until = lyreLockerOpen})
        .jump("zss2", "zoom22", {.until = monkeyLockerOpen})
        .jump("zss3", "zoom41", {.until = lampLockerOpen});
    views({"zoom5", "zoom22", "zoom41"}, {.parent = "zoom4"});

    view("zoom6", {.parent = "bg1"})
        .jump("zss1", "zoom12", {.until = drumLoosened})
        .jump("zss2", "zoom17", {.until = gongStruck})
        .jump("zss3", "zoom42", {.until = posterWhole});
    views({"zoom12", "zoom17", "zoom42"}, {.parent = "zoom6"});

    // The back, in the night. The steps are seen from both sides, and back from them leads here.
    wall("zoom2")
        .hotspots(7, {"zoom10", "zoom24", "zoom26", "zoom28", "zoom29", "zoom36", "zoom37", "zoom38", "zoom39",
                      "zoom40", "zoom43"})
        .jump("bt2", "bg1");
    views(
        {"zoom10", "zoom24", "zoom26", "zoom28", "zoom29", "zoom36", "zoom37", "zoom38", "zoom39", "zoom40", "zoom43"},
        {.parent = "zoom2"});

    // The lanterns and the music stands' sheets are stilled as they are left.
    onHotspot([this] {
        if (currentView() != "zoom2") return;
        for (int lantern = 1; lantern <= 9; ++lantern) {
            const Clip swaying = clip(numbered("sr#", lantern));
            swaying.go(1);
            swaying.stop();
        }
    });
    onBack([this] {
        const std::string& view = currentView();
        if (view != "zoom24" && view != "zoom28" && view != "zoom37" && view != "zoom40") return;
        const Clip sheet = clip("sr");
        sheet.go(1);
        sheet.stop();
    });
}

} // namespace levels
