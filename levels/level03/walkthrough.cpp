// The way through the clown's dressing room, for the tests and the tools.
#include "levels/level03/level3.h"
#include "tools/walk/guide.h"

namespace walk {
namespace {

using room = levels::level3;

// With two switches there are only two orders to try.
void setMasks(Player& player) {
    player.turnDials({"puzzle1.s", {1, 2}});
    if (player.canPress("puzzle1.s1")) player.turnDials({"puzzle1.s", {2, 1}});
}

void setSeals(Player& player) {
    player.turnDials({"puzzle3.f", {3, 4}});
}

// The sequence ends on `vhit3`, and `findChart` presses `vhit3` once more after it. That press is
// not part of the puzzle, so it stays out of here.
void repeatLights(Player& player) {
    player.pressEach({"vhit1", "vhit5", "vhit7", "vhit4", "vhit2", "vhit6", "vhit3"});
}

// The presses start inside the item's close-up, so each list has to hold that item's own close
// button. Lists such as the prize case's run on past it, back in the room.
void lookInto(Player& player, engine::Item item, std::initializer_list<std::string_view> presses) {
    player.pick(item);
    player.pressEach(presses);
}

void openSideboard(Player& player) {
    player.pressEach({"hit2", "draw_hit2", "stobj6", "back_btn", "hit3"});
    lookInto(player, room::compact, {"ehit", "stobj7", "close1"});
    player.use(room::hatpin, "chair_hit");
    player.press("pin_hit", 19);
    player.pressEach({"stobj20", "back_btn", "hit4", "stobj21", "back_btn"});
    lookInto(player, room::rosette, {"close2"});
    lookInto(player, room::prizeCase, {"ehit1", "ehit1", "close3", "hit16", "pzhit1"});
    setMasks(player);
    player.pressEach({"stobj8", "stobj27", "back_btn", "hit17", "stobj13", "back_btn", "hit5"});
    setSeals(player);
    player.pressEach({"stobj17", "stobj26", "back_btn"});
    // The list names what later steps still need: `findChart` opens the basket, and
    // `gatherCostume` uses both buttons, the horn and the hatbox.
    player.awaitBar({room::basket, room::blueButton, room::horn, room::hatbox, room::greenButton});
}

void findChart(Player& player) {
    lookInto(player, room::basket, {"ehit2", "stobj22", "close4", "hit7"});
    player.use(room::scissors, "shoe_hit");
    player.pressEach({"stobj24", "back_btn", "hit8"});
    player.use(room::wateringCan, "pot_hit");
    player.press("f_hit", 5);
    player.pressEach({"stobj12", "back_btn", "hit6"});
    player.use(room::crank, "seat_hit");
    player.pressEach({"stobj14", "back_btn", "hit13", "stobj1", "back_btn"});

    lookInto(player, room::pack, {"card_hit", "stobj4", "close6"});
    lookInto(player, room::joker, {"card_hit1", "close7"});
    lookInto(player, room::trickBox, {"ehit3", "stobj23", "close5", "hit14"});
    player.use(room::knob, "handle_hit");
    player.pressEach({"m_hit", "m_hit", "stobj10", "back_btn", "hit1"});

    // The bulb goes in before the lights are repeated.
    player.use(room::bulb, "bulb_hit");
    repeatLights(player);
    player.pressEach({"vhit3", "stobj5", "back_btn"});
    lookInto(player, room::chart, {"paper_hit", "close8"});
}

void gatherCostume(Player& player) {
    player.pressEach({"hit1", "m_hit", "stobj3", "back_btn", "back_btn", "hit2", "draw_hit1"});
    player.use(room::moustache, "mstch_hit1");
    player.pressEach({"stobj18", "back_btn", "back_btn", "hit9", "stobj28", "back_btn", "hit10"});

    // The horn stays open while the rubber bulb is used on it, so `close9` comes only after that.
    player.pick(room::horn);
    player.use(room::rubberBulb, "horn_hit");
    player.pressEach({"h_hit", "stobj15", "close9"});
    player.use(room::key, "handle1_hit");
    player.pressEach({"stobj25", "back_btn", "hit12"});
    // The blue and green buttons have been in the bar since the end of `openSideboard`. The yellow
    // one is not on that list and is found in between.
    player.use(room::blueButton, "bl1");
    player.use(room::yellowButton, "bl2");
    player.use(room::greenButton, "bl3");
    player.pressEach({"reddraw_mc", "stobj9", "stobj11", "stobj19", "back_btn"});

    player.pressEach({"hit11", "hat3", "hat1", "hat2", "stobj16", "back_btn"});
    lookInto(player, room::hatbox, {"hat_hit", "stobj2", "close10"});
    lookInto(player, room::ragDoll, {"stobj29", "close11"});
}

void walkthrough(Player& player) {
    openSideboard(player);
    findChart(player);
    gatherCostume(player);

    player.press("hit15");
    for (const auto item : {room::greasepaint, room::lipstick, room::wig, room::bowTie, room::hat, room::nose}) {
        player.use(item, "makeup_hit");
    }
    // An empty list means that nothing may be left over once the six costume pieces are used.
    player.awaitBar({});
    player.pressEach({"hit18", "door_hit"});
}

} // namespace

Guide guideToLevel3() {
    // Each solver is keyed by one control of its puzzle. The walkthrough calls the same functions,
    // so a changed solution is edited in one place.
    return {.level = 3,
            .walkthrough = walkthrough,
            .solvers = {{"puzzle1.s1", setMasks}, {"puzzle3.f1", setSeals}, {"vhit5", repeatLights}}};
}

} // namespace walk
