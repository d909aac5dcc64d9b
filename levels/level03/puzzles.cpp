// The sideboard's two locks, the mirror, the red drawer and the dummy.
#include "levels/level03/level3.h"

#include "engine/names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/shown_sequence.h"
#include "puzzles/slot_fill.h"

namespace levels {

using namespace engine;
using namespace puzzles;

void level3::declareLocks() {
    // The rosette round a switch is only an outline until that many have been found.
    const auto rosetteRound = [this](int place) { return place <= std::ssize(array1.code()) ? 2 : 1; };
    // The solution is the order of finding, so only the number of dials is fixed. With one rosette
    // found, the mark at place 1 is on frame 2 and the one at place 2 still on frame 1.
    const DialLock rosetteLock{
        .solution = array1.asSolution(),
        .dials = 2,
        .startDelay = 100ms,
        .marks = rosetteRound,
        .success = {.delay = {}, .opens = masksSet, .spends = {rosette, prizeCase}, .leadsTo = "z6"}};
    prop("puzzle1").onAppear(dialLock(*this, rosetteLock));
    // The switches take the solved faces only once the lock is open, but their rosettes are
    // brought up to date at every appearance, because a rosette may have been found in between.
    prop("dr1").shows(2, masksSet).onAppear([this, rosetteRound](const Clip& cupboard) {
        const Pieces switches(cupboard, "s", 2);
        if (masksSet) switches.show(array1.code());
        for (const Clip& each : switches) each["hh"].go(rosetteRound(each.number()));
    });

    // These values are both the lock's faces and the frames of `f1` and `f2`, so the sideboard
    // shows what was dialled.
    constexpr int star = 3;
    constexpr int umbrella = 4;
    const DialLock sealLock{.stem = "f",
                            .solution = {star, umbrella},
                            .startDelay = 100ms,
                            .success = {.delay = {}, .opens = sealsSet, .leadsTo = "z6"}};
    prop("puzzle3").onAppear(dialLock(*this, sealLock));
    prop("dr2").shows(2, sealsSet);
    prop("f1").shows(star, sealsSet);
    prop("f2").shows(umbrella, sealsSet);
}

// The fitted bulb runs from frame 2 to 3 and there starts the sequence on the mirror. Repeating
// the lights sets `lightsRepeated`, which leaves the solved picture standing and turns bulb 3 into
// the way to z14.
void level3::declareMirror() {
    // Bulb 1 is an empty socket on frame 1, goes in on 2 and rests on 3. Bulb 3 is false, and open on frame 3.
    constexpr Light first{.dark = 6, .lit = 4};
    const std::vector<int> solved{first.lit, 2, 3, 2, 2, 2, 2};
    for (const char* bulbs : {"mirror.b#", "mirror1.b#"}) {
        // The resting frame is ruled out once the lights have been repeated, because the list then
        // wants bulb 1 on its lit frame, 4.
        prop(numbered(bulbs, 1)).shows(3, all(bulbFitted, no(lightsRepeated)));
        for (int number = 1; const int frame : solved) prop(numbered(bulbs, number++)).shows(frame, lightsRepeated);
    }
    prop("bulb3").onAppear(goTo(3));

    // The view is already on stage when the bulb goes in, so `vhit1`, hidden while the socket was
    // empty, has to be shown by hand.
    use(bulb, {.target = "bulb_hit", .view = "z13", .sets = bulbFitted, .hidesTarget = true}, [this] {
        clip("vhit1").show();
        clip("mirror.b1").go(2);
    });
    prop("vhit1").hiddenOnce(no(bulbFitted));

    // Needed both when `vhit3` appears and straight after the solution, when it is already on
    // stage. Before that the check leaves it as a plain button of the sequence.
    const auto offerFalseBulb = [this] {
        if (lightsRepeated) clip("vhit3").onPress([this] { go("z14"); });
    };
    prop("vhit3").onAppear(offerFalseBulb);

    const auto showSolved = [solved, offerFalseBulb](const Clip& mirror) {
        Pieces(mirror, "b", solved.size()).show(solved);
        offerFalseBulb();
    };
    const Effect startfunn =
        shownSequence(*this, {.buttons = "vhit",
                              .lights = "b",
                              .order = {1, 5, 7, 4, 2, 6, 3},
                              .oddLights = {{1, first}},
                              .cue = "cue",
                              .success = {.delay = {}, .opens = lightsRepeated, .then = showSolved, .ad = false}});
    // The handler is given the bulb, but the sequence runs on the whole mirror, hence the parent.
    const auto classfun = [startfunn](const Clip& fitted) { startfunn.runOn(fitted.parent()); };
    prop("mirror.b1").in({"z13"}).runs(2, 3, 200ms).blocks(Block::Back, 2, 2).at(3, classfun);
}

void level3::declareRedDrawer() {
    // Runs when the drawer appears in z18 and again when the last socket is filled, so that it can
    // be opened without leaving the view. It does nothing while a button is missing or once the
    // drawer is open.
    const auto openfun = [this] {
        const Clip drawer = clip("reddraw_mc");
        if (!buttonedUp || redDrawerOpen) return;
        drawer["unlocked"].show();
        drawer.onPress([drawer] { drawer.go(5); });
    };
    prop("reddraw_mc").shows(5, redDrawerOpen).sets(5, redDrawerOpen);
    prop("reddraw_mc").in({"z18"}).onAppear(openfun).at(5, [](const Clip& drawer) { drawer.stopListening(); });

    SlotFill sockets{
        .view = "z18", .hidesTargets = true, .success = {.delay = {}, .opens = buttonedUp, .then = openfun}};
    // The reference matters: a copy would leave `buttonIn` unset. Socket `bl1` goes with element 0
    // and with `ca1`, and each socket takes any of the three buttons.
    for (int number = 1; bool& filled : buttonIn) {
        sockets.slots.push_back({.target = numbered("bl#", number),
                                 .takes = {yellowButton, greenButton, blueButton},
                                 .filled = filled,
                                 .shownBy = {numbered("reddraw_mc.ca#", number)}});
        ++number;
    }
    slotFill(*this, sockets);
}

// Frames 2 to 7 dress it, on 8 and 9 it wakes, and back in the room it rides aside up to frame 12.
void level3::declareDummy() {
    // `dummyDressed` stays true after `dummyAside` is set, so both conditions hold at the end and
    // frame 12 has to prevail.
    prop("finaltrq").shows(9, dummyDressed).shows(12, dummyAside);
    prop("finaltrq").in({"z21"}).onAppear(goTo(12)); // even for a player who did not wait to see it go
    prop("pinned_chart").shows(2, chartRead);
    prop("finaltrq")
        .in({"z20"})
        .runs(7, 9, 400ms)
        .blocks(Block::Back, 7, 9)
        .at(9, leadTo("bg1", {.by = 400ms, .droppedWithFrame = true}));
    const auto setOff = [](const Clip& dummy) { dummy.play(9, 200ms); };
    prop("finaltrq").in({"bg1"}).at(9, setOff).runs(10, 12, 300ms).sets(12, dummyAside);

    // All the pieces are used on the same target, so `inOrder` is what keeps them to the sequence
    // of the list below.
    SlotFill costume{.view = "z20", .needs = chartRead, .inOrder = true, .success = {.delay = {}, .spends = {chart}}};
    constexpr std::size_t firstFlag = 13;
    for (const Item item : {greasepaint, lipstick, wig, bowTie, hat, nose}) {
        // The count before the push gives both the flag and the frame. The greasepaint has 0, so
        // flag 13 and frame 2; the nose has 5, so flag 18, which is `dummyDressed`, and frame 7,
        // where the waking run starts. Adding or moving a piece shifts these.
        const std::size_t worn = costume.slots.size();
        costume.slots.push_back({.target = "makeup_hit",
                                 .takes = {item},
                                 .filled = b.at(firstFlag + worn),
                                 .shownBy = {"finaltrq"},
                                 .frame = static_cast<int>(worn) + 2});
    }
    slotFill(*this, costume);
}

} // namespace levels
