// The furniture that moves, and what it shows from the flags.
#include "levels/level04/level4.h"

#include <utility>

namespace levels {

using namespace engine;

void level4::declareProps() {
    // The hatbox, the portrait, and the coat's pocket.
    prop("music1")
        .shows(2, hatboxUnstrapped)
        .shows(4, hatboxOpen)
        .click("zs1", {.on = 1, .sets = hatboxUnstrapped}, goTo(2))
        .click("zs2", {.on = 2, .sets = hatboxOpen}, goTo(3))
        .runs(3, 4, beat);
    prop("frame").shows(2, portraitAside).click("zs34", {.on = 1, .sets = portraitAside}, goTo(2));
    prop("color").shows(2, pocketPicked);
    prop("zss51").click("", [this] {
        clip("color").go(2);
        if (!std::exchange(pocketPicked, true)) inventory().slipIn(playbill);
    });

    // The bureau's drawer and cupboard, and the gramophone on top.
    prop("cup4").shows(3, drawerUnlocked).runs(2, 3, beat);
    prop("cup").shows(2, cupboardOpen);
    prop("gramph1").shows(3, firstRecordPlayed).shows(4, taken(roundMedal)).runs(2, 3, beat);
    prop("gramph1").shows(6, secondRecordPlayed).shows(7, taken(diamondMedal)).runs(5, 6, beat);
    prop("gramph1").shows(9, thirdRecordPlayed).runs(8, 9, beat);

    // The safe, the flap over its lock, and the clock.
    prop("music").shows(3, safeOpen).runs(2, 3, beat);
    prop("atg_477").click("zs323", {.on = 1}, goTo(2));
    prop("cloc").shows(2, clockOpen);

    // The dresser's lantern, which shows its lever as soon as that is found, and the casket.
    prop("cup1").shows(2, lanternLit);
    prop("cup1.l1.lever").shows(2, taken(lever));
    onPickUp(lever, send("cup1.l1.lever", 2));
    prop("cup7").shows(2, ballsBalanced());

    // The sideboard's ice box and drawer, and the curtain that hides the tubs until the playbill is open.
    prop("cup3")
        .shows(2, iceBoxOpen)
        .shows(6, iceMelted)
        .click("zs3", {.on = 1, .sets = iceBoxOpen}, goTo(2))
        .runs(3, 6, beat);
    prop("cup6").shows(2, ringFilled());
    prop("ringCurtain").shows(2, playbillUnfolded);

    prop("cake").shows(8, cakeCut).runs(2, 8, beat).blocks(Block::Room, 2, 6);

    prop("fdoor")
        .shows(5, doorUnlocked)
        .runs(2, 5, beat)
        .blocks(Block::Room, 2, 4)
        .click("zss12", {.on = 5, .sets = steppedOut}, goTo(6))
        .at(6, leadTo("bg1", {.by = beat, .droppedWithFrame = true}));
}

// `tv` is the toy theatre's curtain, and `place` the cannon act behind it.
void level4::declareTheatre() {
    prop("tv").in({"bg1", "zoom13"}).shows(4, curtainUp);
    prop("tv")
        .in({"zoom11"})
        .shows(3, curtainUp)
        .shows(4, cannonFired)
        .runs(2, 3, beat)
        .runs(3, 4, beat)
        .at(2, [this](const Clip& curtain) { block(Block::Room, curtain); }) // not on a return, which starts at 3
        .at(4, [this](const Clip& curtain) { unblock(Block::Room, curtain); });

    // The cannon can be loaded from across the room too. There it is in the way of the hotspot, so it takes a press
    // only while the cannonball is in hand.
    const auto offerCannon = [this] {
        if (currentView() == "bg1") clip("place.hitstobj7").show(curtainUp && inventory().selected() == cannonball);
    };
    onSelect([offerCannon](Item) { offerCannon(); });
    prop("place").in({"bg1"}).at(1, offerCannon).runs(2, 5, beat);

    prop("place").click("zss53", leadTo("zoom14"));
    prop("place").in({"bg1", "zoom11"}).shows(5, cannonFired);
    prop("place")
        .in({"zoom13"})
        .shows(6, cannonFired)
        .runs(2, 5, beat)
        .blocks(Block::Room, 2, 3)
        .at(5, leadTo("zoom14", {.by = beat, .droppedWithFrame = true}));
}

} // namespace levels
