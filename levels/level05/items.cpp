// The three fortune cards, each of which learns in the bar when it was found, and what the other items are used on.
#include "levels/level05/level5.h"

#include <string>

namespace levels {

using namespace engine;

// The card's sign is also its face on the tea chest's dials.
void level5::dealt(Item card, int sign, std::string_view rank) {
    onPickUp(card, [this, card, sign, rank = std::string(rank)] {
        dealtOrder.find(sign);
        cardsFound = static_cast<int>(dealtOrder.code().size());
        const Clip icon = inventory().icon(card);
        icon.go(2);
        icon[rank].setText(std::to_string(dealtOrder.rank(sign)));
    });
}

void level5::declareCards() {
    dealt(sunCard, 2, "txt1");
    dealt(moonCard, 3, "txt2");
    dealt(starCard, 4, "txt3");
    // A card's back stands in the tea chest's lid over each dial whose card has been found.
    for (int slot = 1; slot <= 3; ++slot) prop("cup2.dealt" + std::to_string(slot)).shows(2, atLeast(cardsFound, slot));

    // The purse lies in the dark of the shrine until its four candles are lit.
    takeableOnce(purse, candlesLit());
    prop("thing2").shows(2, candlesLit());

    use(starKey, {.target = 1, .sets = casketOpened}, goTo(2));
    use(brassStar, {.target = 2, .sets = starFitted}, goTo(2));
    use(token, {.target = 3, .sets = tokenFed}, goTo(2));
    use(windingKey, {.target = 4, .sets = parrotWound}, goTo(2));
    use(sugar, {.target = 5, .sets = parrotFed}, goTo(5));
    use(matches, {.target = 6, .sets = sealMelted}, goTo(2));
    use(crescentKey, {.target = 7, .sets = drawerUnlocked}, goTo(2));
    use(crank, {.target = 12, .sets = shuttersCranked}, goTo(2));
    use(latchLever, {.target = 17, .sets = trunkLatched}, goTo(2));
    use(doorKey, {.target = 16, .sets = doorUnlocked}, goTo(2));
}

} // namespace levels
