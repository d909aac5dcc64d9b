// The four locks, and what each opens.
#include "levels/level02/level2.h"

#include "puzzles/dial_lock.h"
#include "puzzles/press_sequence.h"

namespace levels {

using namespace puzzles;

namespace {

// Sets the picture of a row of dials, as other views show it.
void showFaces(const Clip& row, const std::vector<int>& faces) {
    // Dials are counted from 1, so the number goes up before it is used: {2, 1, 3} puts dial 1 on
    // frame 2, dial 2 on frame 1 and dial 3 on frame 3.
    int number = 0;
    for (const int face : faces) row.child("face", ++number).go(face);
}

} // namespace

void level2::declareDials() {
    constexpr Duration startDelay = 1s;

    // A glass slides off each lock's dials for as long as they cannot be turned.
    prop("visor").runs(1, 11, startDelay / 10);

    // The lock and the `swimmers` row share this list, so the two cannot disagree. The row's
    // handler takes a copy, because it runs long after this function has returned.
    const std::vector<int> procession{2, 1, 3};
    const Success cupboard{.delay = 0ms, .opens = cupboardOpen, .spends = {ticket}, .then = send("green", 2)};
    prop("diff1").onAppear(
        dialLock(*this, {.solution = procession, .needs = ph2, .startDelay = startDelay, .success = cupboard}));
    prop("green").shows(2, cupboardOpen);
    prop("swimmers").onAppear([this, procession](const Clip& row) {
        if (cupboardOpen) showFaces(row, procession);
    });

    const Success safe{.delay = 200ms, .opens = safeOpen, .leadsTo = "s5"};
    prop("diff2").onAppear(dialLock(
        *this, {.stem = "m", .solution = {4}, .needs = theatreLit, .startDelay = startDelay, .success = safe}));
    prop("teddytable.roundpuzz").shows(2, safeOpen);

    // The answer depends on the order in which the player finds the treats, so no faces can be
    // listed here and `dials` gives the length of the row.
    const DialLock mouseLock{.stem = "q",
                             .solution = pusharr.asSolution(),
                             .dials = 3,
                             .startDelay = startDelay,
                             .success = {.delay = 100ms,
                                         .opens = mouseHouseOpen,
                                         .spends = {popgun, token, banknote},
                                         .then = send("mouse1.mouse2", 2)}};
    prop("diff3").onAppear(dialLock(*this, mouseLock));
    prop("mouse1.mouse2").shows(2, mouseHouseOpen);
    prop("mouse1.treats").onAppear([this](const Clip& row) {
        if (mouseHouseOpen) showFaces(row, pusharr.code());
    });
}

// The crank sends `redpuzz` to frame 2, it runs on to frame 6, where `th2` is set, and 400 ms
// later it returns to frame 1. The buttons need `th2`, so the tune must have played once before it
// can be repeated.
void level2::declareChime() {
    // The crank stays in the bar until the tune is played back, so it can be heard again.
    const PressSequence tune{
        .buttons = "numhit",
        .lights = "boom",
        .order = {2, 4, 1, 3},
        .needs = th2,
        .resetDelay = 200ms,
        .litGlows = true,
        .success = {.delay = 0ms, .opens = chestOpen, .spends = {crank}, .leadsTo = "s13", .ad = false}};
    const auto offerSocket = [this] { clip("redpuzz.hitobj10").show(inventory().selected() == crank); };
    onSelect([offerSocket](Item) { offerSocket(); });
    use(crank, {.target = 10, .spends = engine::Spend::Nothing}, engine::goTo(2));
    prop("redpuzz")
        .at(1, pressSequence(*this, tune))
        .at(1, offerSocket)
        .runs(2, 6, 400ms)
        .blocks(engine::Block::Back, 2, 5)
        .sets(6, th2)
        .at(6, [this](const Clip& chime) {
            // The crank is not spent, so it would still be in hand on frame 1 and `offerSocket`
            // would show the socket at once. Putting it down first makes the player take it up
            // again for another hearing.
            inventory().deselect();
            chime.step(400ms, [chime] { chime.go(1); });
        });
    prop("redpuzz.wound").shows(2, th2);
    prop("redbox").shows(2, chestOpen);
}

} // namespace levels
