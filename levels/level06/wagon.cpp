// The beast wagon at the back of the tent. Its winch winds up one shutter after another, and each bay holds the way
// to what the next needs: the rat hole, the feed tray, the crank that jams the winch, and the spindle of the last bay.
#include "levels/level06/level6.h"

namespace levels {

using namespace engine;

void level6::declareWagon() {
    prop("place14")
        .shows(ratBayUp, winchFitted)
        .shows(feedBayUp, feedBayOpen)
        .shows(crankBayUp, crankBayOpen)
        .shows(lastBayUp, lastBayOpen)
        .shows(handbillBared, knobFitted)
        .blocks(Block::Room, 2, ratBayUp - 1)
        .blocks(Block::Room, ratBayUp + 1, feedBayUp - 1)
        .blocks(Block::Room, feedBayUp + 1, crankBayUp - 1)
        .blocks(Block::Room, crankBayUp + 1, lastBayUp - 1)
        .stopsAt({ratBayUp, feedBayUp, crankBayUp, lastBayUp})
        .runs(knobTurning, handbillBared, knobTurns)
        // The crank, pushed through the staple, bars the last shutter until it is taken.
        .click("zs1", {.on = ratBayUp, .sets = feedBayOpen}, playOn())
        .click("zs1", {.on = feedBayUp, .sets = crankBayOpen}, playOn())
        .click("zs1", {.on = crankBayUp, .needs = taken(crank), .sets = lastBayOpen}, playOn())
        // The freed last shutter answers a tap of its own, so that its star socket is not hidden behind one more turn.
        .click("zs4", {.on = crankBayUp, .needs = taken(crank), .sets = lastBayOpen}, playOn())
        .click("zsk1", leadTo("zoom18"))
        .click("zss1", leadTo("zoom26"))
        .click("zsb2", leadTo("zoom28"));
    prop("place14.rat").shows(2, ratTaken);
}

} // namespace levels
