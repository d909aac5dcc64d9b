// The strongman's chest and high striker, the sea lion and the monkey's booth, each of which gives what the next needs.
#include "levels/level14/level14.h"

namespace levels {

using namespace engine;

namespace {

// Slow enough for every turn of an act to be followed.
constexpr Duration actPace = 75ms;

} // namespace

void level14::declareActs() {
    prop("chest").shows(2, chestOpen);

    use(mallet, {.target = 12, .view = "zoom19", .sets = bellRung}, goTo(2));
    use(dart, {.target = 13, .view = "bg1", .sets = balloonBurst}, goTo(58));
    prop("place12")
        .shows(57, bellRung)
        .shows(72, balloonBurst)
        .runs(2, 57, actPace)
        .blocks(Block::Room, 2, 55)
        .runs(58, 72, 2 * actPace)
        .blocks(Block::Room, 58, 70)
        .at(72, [this] { clip("hit12").show(); })
        .click("zss1", leadTo("zoom24"));

    use(fish, {.target = 14, .view = "zoom25", .sets = sealFed}, goTo(2));
    prop("place14")
        .shows(42, sealFed)
        .runs(2, 42, actPace)
        .blocks(Block::Room, 2, 40)
        .click("zss1", leadTo("zoom29"))
        .click("zss2", leadTo("zoom30"));

    // On frame 6 the prize case is open, and on frame 7 the monkey has dozed off.
    use(ticket, {.target = 15, .view = "zoom32", .sets = boothOpen}, goTo(2));
    prop("place15")
        .shows(5, boothOpen)
        .shows(6, cupsWon)
        .runs(2, 5, beat)
        .blocks(Block::Room, 2, 4)
        .click("zss1", {.on = 6, .needs = taken(wheel)}, goTo(7))
        .click("zss1", leadTo("zoom34"));
    prop("pc").shows(2, cupsWon);
}

} // namespace levels
