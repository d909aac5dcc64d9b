// The cabinets and machines of the two halls, and what they show from the flags.
#include "levels/level08/level8.h"

namespace levels {

using namespace engine;

namespace {

constexpr Duration drawerSlides = 300ms; // the fortune mirror's drawer, after the token drops
constexpr Duration keyFalls = 17ms;      // a frame of the cut key's drop to the niche's floor, twice the usual pace
// The cannon: the fuse fizzes on frames 4 to 10, and on the next visit it fires on frames 11 to 104.
constexpr int fuseBurnt = 10, cannonFires = 11, ballGone = 103, cannonCold = 104;
// The mirror ball bursts through the pier glass on frames 2 to 51, and the glass shows frame 52 from then on.
constexpr int glassBursts = 2, glassOpens = 51, glassBroken = 52;

} // namespace

void level8::declareProps() {
    // The mosaic cabinet opens on the matches, the mirror ball and the winding key.
    prop("cabinet").shows(2, mosaicWhole);

    // The fortune mirror takes the token, and its drawer slides out with the powder and the lantern.
    prop("place12").shows(3, tokenPaid).runs(2, 3, drawerSlides);

    // The lighthouse lamp: five turns of its mirror bring the beam round to the taper, which catches. The mirror stays
    // as it was turned, up close and from across the gallery.
    prop("place13")
        .follows(lampTurnedTo)
        .click("zs1", nextFrame())
        .onEveryFrame([this](const Clip& lamp) {
            if (lamp.frame() >= 2) lampTurnedTo = lamp.frame();
        })
        .at(7, [this](const Clip& lamp) {
            if (taperCaught) {
                lamp["sty"].go(37);
            } else {
                taperCaught = true;
                lamp["sty"].play(2);
            }
        });
    prop("place13.strike").runs(2, 24).blocks(Block::Room, 2, 23);
    prop("place13.sty").runs(2, 37).blocks(Block::Room, 2, 35);

    // The cannon: loaded, it fizzes and the player is sent out of the way; it fires on the next visit. From across
    // the hall its touch-hole can be seen fizzing until then.
    prop("fizz").shows(2, all(taperSet, no(cannonFired)));
    prop("place14")
        .shows(2, ballLoaded)
        .shows(3, powderPoured)
        .at(fuseBurnt, leadTo("bg1"))
        .resumes(cannonFires, cannonCold, taperSet, cannonFired)
        .blocks(Block::Everything, cannonFires, ballGone)
        .at(ballGone, leadTo("zoom2"));

    // The far gallery's pier glass: the ball bursts through it, once, in front of the player.
    prop("blast")
        .onAppear([this](const Clip& blast) {
            if (!cannonFired) return;
            if (glassBurst) {
                blast.go(glassBroken);
            } else {
                glassBurst = true;
                blast.play(glassBursts);
            }
        })
        .blocks(Block::Everything, glassBursts, glassOpens - 1)
        .at(glassOpens, send("pla", 2))
        .stopsAt({glassBroken});
    prop("pla").in({"zoom2"}).shows(2, glassBurst).shows(3, shutterOpen).shows(4, cordCut).shows(5, taken(doorKey));

    // Up close, behind the broken glass: a shutter, and the key hung on a cord.
    prop("pla")
        .in({"zoom39"})
        .shows(2, glassBurst)
        .shows(3, shutterOpen)
        .shows(41, cordCut)
        .click("zs1", {.sets = shutterOpen}, goTo(3))
        .runs(4, 41, keyFalls)
        .blocks(Block::Room, 4, 39);

    // The mirror door: it swings open, and the level ends on the far gallery once the open door has been seen there.
    prop("place19").in({"zoom40"}).blocks(Block::Everything, 2, 24).at(23, leadTo("zoom2"));
    prop("place19").in({"zoom2"}).shows(24, doorUnlocked).at(24, [this] { finish({.delay = wayOutSeen}); });
}

// The music box of the mirror dancer. Wound, it opens and she rises (frames 2 to 61), then whirls round and round
// (62 to 88) until her ribbon is cut, and from then on she stands where she was.
void level8::declareDancer() {
    constexpr int whirlStarts = 62, whirlEnds = 88;
    use(windingKey, {.target = 11, .view = "zoom29", .sets = keyWound}, [](const Clip& box) { box.play(2); });
    prop("place11")
        .blocks(Block::Room, 2, whirlStarts - 2)
        .loops(whirlStarts, whirlEnds)
        .onAppear([this](const Clip& box) {
            if (ribbonCut) {
                box.go(dancerStoppedAt);
                box.stop();
            } else if (keyWound) {
                box.play(whirlStarts + 1);
            }
        });
    prop("place11.man").loops(2, 25).onAppear([this](const Clip& dancer) {
        if (!ribbonCut) dancer.play(2);
    });
    prop("place11.man.mm").shows(16, ribbonCut).stopsAt({16});

    // On the whirl's last frame she is already turning back to its first, and the scissors miss.
    use(scissors,
        {.target = 30,
         .view = "zoom29",
         .needs = all(reached("place11", whirlStarts), no(reached("place11", whirlEnds))),
         .sets = ribbonCut,
         .spends = Spend::Nothing},
        [this] {
            const Clip box = clip("place11");
            box.stop();
            dancerStoppedAt = box.frame();
            box["man"].go(1);
            box["man.mm"].play(2);
            if (cordCut) spend(scissors);
        });
}

} // namespace levels
