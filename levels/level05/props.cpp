// The furniture of the tent that moves, and what it shows from the flags.
#include "levels/level05/level5.h"

namespace levels {

using namespace engine;

void level5::declareProps() {
    // The wheel of fortune turns on its own hub, and behind it lies the star key.
    prop("wheel")
        .shows(3, wheelTurned)
        .click("zs1", {.on = 1, .sets = wheelTurned}, goTo(2))
        .runs(2, 3, beat)
        .click("zss1", {.on = 3}, leadTo("zoom2"));

    prop("place").shows(5, casketOpened).runs(2, 5, beat);

    // The crystal ball: the star fitted into its stand from close by, which leads back to the ball; then the star
    // is turned and the drawer under the ball slides out. `par` is the ball's cloud, which clears.
    prop("place1").in({"zoom6"}).at(2, leadTo("zoom5", {.by = beat, .droppedWithFrame = true}));
    prop("place1")
        .in({"bg1", "zoom5", "zoom8", "zoom14", "zoom15"})
        .shows(3, starFitted)
        .shows(4, ballDrawerOpen)
        .click("zs2", {.on = 3, .sets = ballDrawerOpen}, goTo(4));
    prop("par").hiddenOnce(starFitted);

    prop("place2").shows(7, tokenFed).runs(2, 7, beat).blocks(Block::Room, 2, 6);

    // The parrot is wound, its cage door swings open, and fed it picks its card.
    prop("place4").shows(4, parrotWound).shows(7, parrotFed).runs(2, 4, beat).runs(5, 7, beat);
    prop("place4").blocks(Block::Room, 2, 3);

    prop("place6").shows(4, sealMelted).runs(2, 4, beat);
    prop("place7").shows(5, drawerUnlocked).runs(2, 5, beat);

    // The star cabinet's shutters roll up in jerks, and the hollows of the three charms show behind them.
    prop("place12").in({"zoom22"}).shows(10, shuttersCranked).blocks(Block::Room, 2, 9);
    for (int frame = 2; frame < 10; ++frame) {
        prop("place12").in({"zoom22"}).runs(frame, frame + 1, frame % 2 == 0 ? shutterRoll : shutterCatch);
    }
    // Its copies beside the cage and the clock show the shutters up too.
    prop("place12")
        .in({"bg1", "zoom10", "zoom11", "zoom21"})
        .shows(10, shuttersCranked)
        .shows(14, charmsLaid())
        .shows(15, all(taken(ringPouch), taken(scarf)));

    prop("box").shows(2, trunkLatched).shows(3, trunkOpen).click("zs282", {.on = 2, .sets = trunkOpen}, goTo(3));

    prop("cup1").shows(2, switchboardSet);
    prop("puz1").shows(2, switchboardSet);
    prop("cup2").shows(2, teaChestOpen);
    prop("clock").shows(2, clockSet);
}

// The Seer's Eye over the door takes the three gems, and then shows the lever that lifts the door's bar.
void level5::declareDoor() {
    struct Gem {
        Item item;
        int rule;
        const char* picture;
    };
    for (const Gem gem :
         {Gem{ruby, 13, "place13.im.r1"}, Gem{emerald, 14, "place13.im.r2"}, Gem{sapphire, 15, "place13.im.r3"}}) {
        bool& set = used.at(static_cast<std::size_t>(gem.rule));
        prop(gem.picture).onAppear([&set](const Clip& picture) { picture.setAlpha(set ? 1 : 0); });
        use(gem.item, {.target = 13, .sets = set}, [this, gem](const Clip& eye) {
            clip(gem.picture).setAlpha(1);
            if (!gemsSet().holds()) return;
            eye.go(2);
            if (gem.item != sapphire) interAdFun();
        });
    }
    prop("place13").shows(2, gemsSet());
    prop("place13.switch1")
        .shows(2, doorBarLifted)
        .click("zs28", {.on = 1, .sets = doorBarLifted},
               inTurn(goTo(2), leadTo("bg1", {.by = beat, .droppedWithFrame = true})));

    prop("fdoor").shows(2, doorBarLifted).click("zss5", {.on = 2}, leadTo("zoom25"));
    prop("fdoor").in({"zoom24"}).runs(3, 4, beat);
    prop("gla").at(2, leadTo("zoom24", {.by = beat, .droppedWithFrame = true}));
}

} // namespace levels
