// The furniture that moves, and what it shows from the flags.
#include "levels/level07/level7.h"

namespace levels {

using namespace engine;

namespace {

constexpr Duration falseBackWaits = 400ms; // while the last thing flies to the bar
// The card cabinet's frames on which the false back turns on its left hinge, cabinet and all: 700 ms.
constexpr int falseBackSwings = 5;
constexpr int falseBackSwung = 26;

} // namespace

void level7::declareProps() {
    // The top hat: each wave of the wand plays on to the next trick.
    prop("place4").shows(83, wandLaid).click("zs1", playOn()).stopsAt({22, 37, 56, 83}).blocks(Block::Back, 2, 81);

    prop("box24.cu1").shows(2, trunkOpen);

    // The card cabinet, close to and seen from afar.
    for (const char* path : {"cu1", "gate28.cu1"}) {
        prop(path).shows(2, padlockOff).shows(3, cabinetOpen).shows(4, pairsFound);
    }
    prop("cu1").click("zss1", {.on = 2, .sets = cabinetOpen}, goTo(3)).click("zss1", {.on = 3}, leadTo("zoom32"));
    prop("gate28").shows(2, cabinetEmptied()).click("zss1", leadTo("zoom2"));
    // Up close, the card cabinet goes with the false back when it swings away.
    prop("cu1")
        .hiddenOnce(cabinetEmptied())
        .runs(falseBackSwings, falseBackSwung)
        .at(falseBackSwung, [](const Clip& cabinet) { cabinet.hide(); });
    for (const Item item : {scissors, corkscrew}) {
        onPickUp(item, [this] {
            if (cabinetEmptied().holds()) swingFalseBack();
        });
    }

    // The shrouded picture: `ca` is the falling sheet, `cu2` the picture and `cu1` the niche below.
    prop("place6.ca").at(18, send("place6.cu2", 2)).stopsAt({19});
    prop("place6.cu2").shows(2, cordCut).shows(3, pictureWhole);
    prop("place6.cu1").shows(2, pictureWhole);

    prop("box39.cu1").shows(2, cupboardOpen);

    prop("place7").shows(2, bulbFitted);
    prop("openswitch").shows(2, lanternLit).click("zs1", {.needs = bulbFitted, .sets = lanternLit}, goTo(2));

    prop("door").shows(2, doorOpen).at(2, [this] {
        block(Block::Everything, root());
        finish({.delay = wayOutSeen});
    });
}

// The card cabinet's last thing is taken in its close view: the false back swings away, cabinet and all, on the
// moonlit back room, in front of the player.
void level7::swingFalseBack() {
    const Clip cabinet = clip("cu1");
    cabinet.after(falseBackWaits, [this, cabinet] {
        clip("gate28").go(2);
        cabinet.go(falseBackSwings);
    });
}

} // namespace levels
