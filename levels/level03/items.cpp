// The items that have a close-up, and what each holds.
#include "levels/level03/level3.h"

#include "engine/names.h"

namespace levels {

using namespace engine;

void level3::declareCloseUps() {
    // These open at one press, and leave the bar once they are empty.
    struct Container {
        Item item;
        int panel;
        const char* lid;
        // A reference, so that the press sets the level's own flag and the icon reads that same
        // flag.
        bool& opened;
        Item holds;
    };
    // Each row is one lid: pressing `ehit` in panel 1 sets `compactOpen` and turns the content to
    // frame 2, and the hatpin is what that panel holds.
    for (const Container& each :
         {Container{compact, 1, "ehit", compactOpen, hatpin}, Container{basket, 4, "ehit2", basketOpen, scissors},
          Container{pack, 6, "card_hit", packOpen, joker}, Container{hatbox, 10, "hat_hit", hatboxOpen, hat}}) {
        closeUp(each.item, {.panel = each.panel, .icon = {{2, each.opened}}, .holds = {each.holds}});
        prop(numbered("panel#.content", each.panel)).press(each.lid, {.sets = each.opened}, goTo(2));
    }
    closeUp(ragDoll, {.panel = 11, .holds = {nose}});

    // Unfolding the joker is not enough: the trick counts as known only when the close-up is
    // closed with the card unfolded. Closing it still folded leaves `trickKnown` false, and the
    // trick box shut.
    const auto learnTrick = [this] { trickKnown = jokerUnfolded; };
    closeUp(joker, {.panel = 7, .icon = {{2, jokerUnfolded}}, .onClose = learnTrick});
    prop("panel7.content").press("card_hit1", {.sets = jokerUnfolded}, goTo(2));

    // The secret is set afresh at each opening, because the trick may have been learnt since the
    // last one. The joker goes only when the box is closed after it was opened; until then the
    // player keeps it.
    closeUp(trickBox, {.panel = 5,
                       .icon = {{2, trickBoxOpen}},
                       .holds = {knob},
                       .onOpen = [this](const Clip& panel) { panel["content.secret"].go(trickKnown ? 2 : 1); },
                       .onClose =
                           [this] {
                               if (trickBoxOpen) spend(joker);
                           }});
    prop("panel5.content").press("ehit3", {.needs = trickKnown, .sets = trickBoxOpen}, goTo(2));

    closeUp(chart, {.panel = 8, .icon = {{2, chartRead}}});
    // The press also turns the chart in the room, if it is on stage; declareDummy() shows the same
    // frame from `chartRead`.
    prop("panel8.content").press("paper_hit", {.sets = chartRead}, goTo(2)).at(2, [this] {
        clip("pinned_chart").go(2);
    });

    closeUp(horn, {.panel = 9, .icon = {{2, hornWhole}, {3, hornBlown}}, .holds = {key}});
    use(rubberBulb, {.target = "horn_hit", .sets = b[8], .hidesTarget = true, .ad = true}, send("panel9.horn_mc", 2));
    prop("panel9.horn_mc").sets(2, hornWhole).press("h_hit", {.sets = hornBlown}, goTo(3));

    declareRosettes();
}

// Each rosette bears the number of its finding.
void level3::declareRosettes() {
    // The rank is looked up when it is written, as it depends on which rosette was found first.
    const auto showRank = [this](const Clip& field, int mask) { field.setText(std::to_string(array1.rank(mask))); };

    closeUp(rosette, {.panel = 2, .onOpen = [showRank](const Clip& panel) { showRank(panel["rank"], laughing); }});
    onPickUp(rosette, [this, showRank] {
        showRank(inventory().icon(rosette)["atxt1"], laughing);
        // The lock can be solved while this one still lies in the chair. It goes as soon as it has been stored.
        if (masksSet) after({}, [this] { spend(rosette); });
    });

    closeUp(prizeCase, {.panel = 3, .icon = {{2, strapOff}, {3, prizeCaseOpen}}, .onClose = [this, showRank] {
                            showRank(inventory().icon(prizeCase)["atxt2"], weeping);
                        }});
    // One button does both steps: the first press undoes the strap on frame 2, the second opens
    // the case on frame 3.
    prop("panel3.content")
        .press("ehit1", nextFrame())
        .sets(2, strapOff)
        .sets(3, prizeCaseOpen)
        .at(3, [this, showRank](const Clip& content) {
            // The finding is recorded first, because showRank() reads the rank that it gives. If
            // the balloons were popped earlier, this rosette is second.
            array1.find(weeping);
            showRank(content["rank"], weeping);
        });
}

} // namespace levels
