// The furniture that moves, and what it shows from the flags.
#include "levels/level01/level1.h"

#include "engine/names.h"

namespace levels {

using namespace engine;

void level1::declareProps() {
    prop("firstdr").shows(2, e1);
    prop("firstdr").in({"s1"}).press("", {.sets = e1}, goTo(2));

    // The gramophone plays on frame 3, and has the music in its horn on frame 4.
    prop("gramph").shows(2, recordOn).shows(4, recordPlayed).runs(3, 4, 300ms);
    prop("gramph").in({"pg2", "s2"}).press("stand", {.on = 2, .sets = recordPlayed}, goTo(3));

    prop("accor").shows(2, bellowsDrawn).shows(3, tuneSet).shows(4, lidOpen);
    prop("accor").in({"s4"}).press("", {.on = 1, .sets = bellowsDrawn}, goTo(2));
    prop("accor").in({"pg1", "s3"}).press("hitacco", {.on = 3, .sets = lidOpen}, [this](const Clip& accordion) {
        accordion.go(4);
        clip("grille").go(2);
    });
    prop("grille").shows(2, lidOpen);

    for (const char* path : {"stand2", "standlt", "balls"}) prop(path).shows(2, footlightLit);
    prop("balls").sets(2, ballsShown);

    // The blinds over the two clues that count only when read close to.
    prop("balls.blinds").in({"s7"}).runs(1, 12);
    prop("seerblind").in({"s20"}).runs(1, 12);

    prop("smileyberow").shows(2, smileyOpen);
    prop("berowstick").shows(2, trainInOrder);
    prop("capberow").shows(2, ducksInOrder);

    for (int duck = 1; duck <= 4; ++duck) {
        bool& flipped = ph.at(11 + static_cast<std::size_t>(duck));
        const std::string target = numbered("ump#", duck);
        prop(target).shows(2, flipped);
        prop(target).in({duck <= 2 ? "s12" : "s13"}).press("", {.sets = flipped}, goTo(2));
    }

    // The door, from afar and close to.
    prop("hit7").in({"pg2"}).shows(2, doorUnlocked).shows(4, doorOpen);
    prop("drdr").shows(2, doorUnlocked).shows(3, doorOpen);
    prop("drdr").in({"s22"}).press("dr2", {.on = 2, .sets = doorOpen}, inTurn(goTo(3), leadTo("pg2", {.by = 300ms})));
}

} // namespace levels
