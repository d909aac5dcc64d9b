// The three machines that are fed items: the grabber, the hole board and the slot machine.
#include "levels/level01/level1.h"

#include "engine/names.h"
#include "puzzles/slot_fill.h"

#include <algorithm>

namespace levels {

using namespace engine;
using puzzles::slotFill;

void level1::declareSlots() {
    // Each row names the slot, its item, its flag and the clips that show it filled. The third and
    // fourth parts are seen on two clips, so both paths must be listed.
    slotFill(*this, {.slots = {{"trq1", {joystick}, ph[9], {"berowtrq.trq1"}},
                               {"trq2", {crank}, ph[10], {"berowtrq.trq2"}},
                               {"trq3", {claw}, ph[17], {"berowtrq.trq3", "berowtrq2.trq3"}},
                               {"trq4", {cog}, ph[18], {"berowtrq.trq4", "berowtrq2.trq4"}}},
                     .success = {.opens = grabberMended, .leadsTo = "pg1", .ad = false}});
    prop("berowtrq").shows(2, grabberMended);

    // The holes do not follow the item numbers: the diamond, item 8, goes in `h2` and the star,
    // item 7, in `h3`. None counts until the accordion's lid is open.
    slotFill(*this, {.slots = {{"h1", {heartBall}, ph[20], {"holeboard.h1"}},
                               {"h2", {diamondBall}, ph[21], {"holeboard.h2"}},
                               {"h3", {starBall}, ph[22], {"holeboard.h3"}},
                               {"h4", {moonBall}, ph[23], {"holeboard.h4"}}},
                     .needs = lidOpen,
                     .success = {.opens = holesFilled, .then = send("holeboard", 2), .ad = false}});
    prop("holeboard").shows(2, holesFilled);
}

void level1::declareSlotMachine() {
    // Being static, the list needs no capture and outlives this method, as the stored conditions
    // do.
    static constexpr std::array wanted{penny, lemon, cherries, horseshoe, clover, seven};
    // Needs the visit to "s20", which sets fortuneTold, and all six items, in any order.
    const When ready = [this] {
        return fortuneTold && std::ranges::all_of(wanted, [this](Item item) { return taken(item); });
    };

    // The lamps and the flap show what it still waits for.
    prop("seerlamp").shows(2, fortuneTold);
    prop("coinflap").shows(2, ready);
    for (const Item item : wanted) {
        // Lamps carry the item's own number: the penny lights `lamp17`, the lemon `lamp14`.
        const std::string lamp = numbered("lamp#", item.number);
        prop(lamp).shows(2, taken(item));
        // The `shows` rows read the state, while this moves the clips at the moment of the
        // pick-up. The sixth item opens the flap only if its taken flag is already set when this
        // runs.
        onPickUp(item, [this, lamp, ready] {
            clip(lamp).go(2);
            if (ready.holds()) clip("coinflap").go(2);
        });
    }

    // Each reel's socket exists on one frame only, which keeps the plates in order.
    slotFill(*this, {.slots = {{"finaltrq", {penny}, ph[25], {"finaltrq"}, 2},
                               {"num1", {lemon}, ph[26], {"finaltrq"}, 3},
                               {"num2", {cherries}, ph[27], {"finaltrq"}, 4},
                               {"num3", {horseshoe}, ph[28], {"finaltrq"}, 5},
                               {"num4", {clover}, ph[29], {"finaltrq"}, 6},
                               {"num5", {seven}, ph[30], {"finaltrq"}, 7}},
                     .needs = ready,
                     .success = {.ad = false}});
    prop("finaltrq.buttonlast").shows(4, jackpot).runs(3, 4, 300ms);
    // Filling the slots sets no closing flag. The jackpot comes from this press, which counts on
    // frame 1 and starts the run from 3 to 4, where the flag then keeps the button.
    prop("finaltrq.buttonlast").in({"s21"}).press("", {.on = 1, .sets = jackpot}, goTo(3));
}

} // namespace levels
