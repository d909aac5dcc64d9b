// The pens and furniture that move, and what they show from the flags.
#include "levels/level06/level6.h"

namespace levels {

using namespace engine;

void level6::declareProps() {
    // The parrot takes the biscuit and carries the peanut tin out of its cage onto the cabinet.
    prop("place1").shows(74, parrotFed).blocks(Block::Room, 2, 72).at(73, leadTo("zoom4")).stopsAt({74});
    prop("perch").shows(2, parrotFed);
    prop("drawer9").shows(2, lampDrawerOpen);
    prop("box10").shows(2, lidUnscrewed).shows(3, lionWhole);
    prop("place3").shows(2, lidUnscrewed);

    // The lamplighter climbs the gate post and lights the lamps over the gate on the way.
    prop("place2")
        .shows(161, lamplighterWound)
        .blocks(Block::Room, 2, 159)
        .at(151, inTurn(send("fdoor.li1", 2), send("fdoor.li2", 2), send("fdoor.li3", 2)))
        .stopsAt({161});
    for (const char* lamp : {"fdoor.li1", "fdoor.li2", "fdoor.li3"}) prop(lamp).shows(2, lamplighterWound);

    // The hay bale springs apart once its wire is cut.
    prop("place4").shows(25, wireCut).blocks(Block::Room, 2, 23).stopsAt({25});

    // A beast frightened by the rat sends the player back to the gate; it is calm on the next visit.
    prop("place5")
        .blocks(Block::Everything, 2, 85)
        .at(30, leadTo("bg1"))
        .resumes(31, 86, elephantStartled, elephantSettled);
    prop("place6").blocks(Block::Everything, 2, 94).at(22, leadTo("bg1")).resumes(23, 95, ostrichStartled, ostrichGone);
    // Seen from elsewhere, each beast stands where the fright left it, from the moment it bolted.
    prop("elephant").shows(86, elephantStartled);
    prop("ostrich").shows(95, ostrichStartled);
    prop("monkey").shows(54, monkeySwung);
    // The monkey snatches the coconut; on the next visit he has swung up and the back of his cage stands open.
    prop("place8")
        .blocks(Block::Everything, 5, 53)
        .at(4, leadTo("bg1"))
        .resumes(5, 54, monkeyFed, monkeySwung)
        .click("zss1", {.on = 54}, leadTo("zoom37"));

    // The feed tray, wherever it is seen: its first well is padlocked, the others latched by the locks before them.
    for (const std::string tray : {"cup", "place14.cup"}) {
        prop(tray + ".cu1")
            .shows(4, firstWellUnlocked)
            .shows(5, all(firstWellUnlocked, taken(watch)))
            .blocks(Block::Room, 2, 3)
            .runs(2, 4, padlockBeat);
        prop(tray + ".cu2").shows(2, watchWellOpen).shows(3, all(watchWellOpen, taken(barrelOrgan)));
        prop(tray + ".cu3").shows(2, bananaWellOpen).shows(3, all(bananaWellOpen, taken(token)));
        prop(tray + ".cu4").shows(2, tallyWellOpen).shows(3, all(tallyWellOpen, taken(handbill)));
    }
    const auto empties = [this](const char* well, int frame) {
        return [this, well, frame] {
            for (const std::string tray : {"cup.", "place14.cup."}) clip(tray + well).go(frame);
        };
    };
    onPickUp(watch, empties("cu1", 5));
    onPickUp(barrelOrgan, empties("cu2", 3));
    onPickUp(token, empties("cu3", 3));
    onPickUp(handbill, empties("cu4", 3));

    prop("rat").shows(2, ratTaken).click("zss1", {.on = 1, .sets = ratTaken}, [this](const Clip& hole) {
        give(rat);
        hole.go(2);
    });

    prop("locker").shows(2, lockerOpen);

    // The gate: unlocked, it takes five taps to draw its bolts and swing open.
    prop("fdoor").shows(2, gateUnlocked).click("zs1", nextFrame()).at(7, [this] {
        block(Block::Everything, root());
        finish({.delay = wayOutSeen});
    });
}

} // namespace levels
