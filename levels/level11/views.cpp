// The tent and the ways between its views.
#include "levels/level11/level11.h"

#include <string>
#include <string_view>

namespace levels {

using namespace engine;

void level11::declareViews() {
    // The toolbox, the crate, the tiger board, the trapeze, the prop cabinet, the dovecote, the high perch, the gate,
    // the cage wagon, the hoop lane, the flat ball and the drum.
    wall("bg1").hotspots(1, {"zoom2", "zoom3", "zoom6", "zoom8", "zoom10", "zoom11", "zoom17", "zoom19", "zoom21",
                             "zoom24", "zoom25", "zoom30"});
    views({"zoom2", "zoom3", "zoom8", "zoom11", "zoom17", "zoom21", "zoom25"}, {.parent = "bg1"});

    // Each of these has a closer look, which is gone once what it holds is done: the tiger board, the prop cabinet,
    // the meat chest, the hoop lane and the drum.
    struct Closer {
        std::string_view view;
        std::string_view closer;
        When goneOnce;
    };
    const Closer closers[] = {{"zoom6", "zoom5", boardWhole},
                              {"zoom10", "zoom9", cabinetOpen},
                              {"zoom19", "zoom18", chestUnlocked},
                              {"zoom24", "zoom31", tigerHome},
                              {"zoom30", "zoom29", claspUndone}};
    for (const auto& [outer, inner, goneOnce] : closers) {
        view(outer, {.parent = "bg1"}).jump("zss1", inner, {.until = goneOnce});
        view(inner, {.parent = std::string(outer)});
    }
}

} // namespace levels
