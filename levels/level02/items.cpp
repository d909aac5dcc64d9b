// The items that have a close-up: those that hold another item, and those that show a clue.
#include "levels/level02/level2.h"

#include "engine/names.h"
#include "puzzles/tilt_step.h"

#include <array>

namespace levels {

using namespace engine;

namespace {

struct Treat {
    Item item;
    int iconFrame;
    int face;          // where the mouse's dials have it
    const char* badge; // its rank, in its close-up
};

// The icon frames must agree with declareClues: the popgun's icon copies the gun's frame on
// closing, so it counts as found at 6, the end of the gun's run.
constexpr std::array treats{Treat{level2::token, 2, 1, "panel7_mc.token.badge"},
                            Treat{level2::popgun, 6, 2, "panel5_mc.gun.badge"},
                            Treat{level2::banknote, 2, 3, "panel10_mc.badge"}};

} // namespace

void level2::declareContainers() {
    // `reached` ties the icon to the close-up: once the doll has been opened to frame 2, closing
    // the panel sets the icon to 2 as well.
    closeUp(doll, {.panel = 1, .icon = {{2, reached("panel1_mc.doll", 2)}}, .holds = {key}});
    prop("panel1_mc.doll").press("ehit", goTo(2));

    // The later look wins, so the order matters: with the ribbon cut the icon shows 2, and once
    // `td` has also reached 4 it shows 5.
    closeUp(parcel, {.panel = 3, .icon = {{2, ribbonCut}, {5, reached("panel3_mc.td", 4)}}, .holds = {boot}});
    use(scissors, {.target = 5, .sets = ribbonCut}, goTo(2));
    prop("panel3_mc.td").runs(2, 4, 80ms);

    // The boot takes three stages: a press brings it to frame 2, tilting steps it between 2 and 5,
    // and `shoehit2` sends it to 6, the frame that its icon waits for.
    const puzzles::TiltStep tipping{.clip = "panel4_mc.obj10", .first = 2, .last = 5, .eitherWay = true};
    closeUp(boot, {.panel = 4,
                   .icon = {{6, reached("panel4_mc.obj10", 6)}},
                   .holds = {cork},
                   .onTilt = tiltStep(*this, tipping)});
    prop("panel4_mc.obj10").press("shoehit", goTo(2)).press("shoehit2", goTo(6));

    closeUp(book, {.panel = 8, .icon = {{3, reached("panel8_mc.book", 3)}}, .holds = {purse}});
    // The press shows frame 2 and the run carries it on to 3, so the icon changes only if the run
    // has got there.
    prop("panel8_mc.book").press("bookhit", goTo(2)).runs(2, 3, 100ms);

    closeUp(purse, {.panel = 9, .icon = {{2, reached("panel9_mc.purse", 2)}}, .holds = {banknote}});
    prop("panel9_mc.purse").press("prhit", goTo(2));

    closeUp(matchbox, {.panel = 11, .icon = {{2, reached("panel11_mc.matchbox", 2)}}, .holds = {match}});
    prop("panel11_mc.matchbox").press("gun2hit", goTo(2));

    closeUp(stable, {.panel = 12, .holds = {horse}});
}

void level2::declareClues() {
    closeUp(ticket, {.panel = 2, .onClose = [this] { inventory().icon(ticket)["kae"].go(ph2 ? 2 : 1); }});
    prop("panel2_mc.ticket").press("cluehit", {.sets = ph2}, goTo(2));

    // Shared by the panels' opening and by the frames that bring out a badge, so that the badge is
    // set in both cases.
    const auto rank = [this] { showRanks(); };
    closeUp(popgun, {.panel = 5, .onOpen = rank, .onClose = [this](const Clip& panel) {
                         inventory().icon(popgun).go(panel["gun"].frame());
                     }});
    use(cork, {.target = 9, .sets = gunCorked}, goTo(2));
    prop("panel5_mc.gun").runs(2, 6, 100ms).at(6, rank).press("m_hit", nextFrame());

    closeUp(token, {.panel = 7, .icon = {{2, reached("panel7_mc.token", 2)}}});
    prop("panel7_mc.token").press("paperhit", goTo(2)).at(2, rank);

    closeUp(banknote, {.panel = 10, .icon = {{2, reached("panel10_mc", 2)}}});
    prop("panel10_mc").press("moneyhit", goTo(2)).at(2, rank);

    // A treat is found when its icon first shows it.
    for (const Treat& treat : treats) {
        prop(numbered("inventory.obj#", treat.item.number)).at(treat.iconFrame, [this, treat](const Clip& icon) {
            // The treat has to be entered before its rank is asked for.
            pusharr.find(treat.face);
            icon["numc"].go(pusharr.rank(treat.face));
        });
    }
}

// A close-up shows the rank that its treat has, or will have once it is closed.
void level2::showRanks() {
    for (const Treat& treat : treats) {
        // A fresh copy for each treat keeps the trial out of the real order and apart from the
        // other trials. With nothing found yet, all three badges show first place, not first,
        // second and third. A treat already found must keep its rank when it is entered again.
        puzzles::FoundOrder onceClosed = pusharr;
        onceClosed.find(treat.face);
        clip(treat.badge).go(onceClosed.rank(treat.face));
    }
}

} // namespace levels
