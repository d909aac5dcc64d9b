// The last run of the parade: the balloon, the parrot, the cymbals, the key stand, the door and the lion.
#include "levels/level10/level10.h"

namespace levels {

using namespace engine;

void level10::declareFinale() {
    // The prize cup shows its three locks in little; open, it holds the pump.
    prop("cup").shows(2, cupOpen);
    for (const auto& [stem, solved] : {std::pair{"f", &lockF}, {"e", &lockE}, {"b", &lockB}}) {
        const std::string lock = std::string("cup.") + stem;
        prop(lock + "2").shows(2, *solved);
        prop(lock + "3").shows(3, *solved);
    }

    // The balloon is filled with the pump and held down by a rope that the sword cuts. It rises past the parrot,
    // which flies after it and leaves the cymbals free.
    prop("balloon").shows(2, balloonFilled).shows(3, balloonLoose);
    use(pump, {.target = "balloon.bal", .view = "s16", .sets = balloonFilled}, goTo(2));
    prop("balloon").in({"s16"}).press("swd", {.on = 2, .sets = balloonLoose},
                                      inTurn(goTo(3), leadTo("s17", {.by = 300ms}), leadTo("s18", {.by = 1000ms})));
    prop("bird").shows(3, balloonLoose).sets(3, birdFlown);
    prop("bird.brd").hiddenOnce(cymbalsFree);

    // The cymbals are struck one, two, three; the third springs the key stand.
    prop("cymbals").shows(2, birdFlown).sets(2, cymbalsFree);
    for (int cymbal = 1; cymbal <= 3; ++cymbal) {
        bool& struck = ph.at(static_cast<std::size_t>(30 + cymbal));
        prop("cymbals").shows(2 + cymbal, struck);
    }
    prop("cymbals").in({"s18"}).press("onecy", {.on = 2, .sets = ph[31]}, goTo(3));
    prop("cymbals").in({"s18"}).press("twocy", {.on = 3, .sets = ph[32]}, goTo(4));
    prop("cymbals").in({"s18"}).press("threecy", {.on = 4, .sets = thirdCymbal}, inTurn(goTo(5), [this] {
                                          after(300ms, [this] {
                                              keyStandOpen = true;
                                              interAdFun();
                                              swingKeyStand(2);
                                              after(300ms, [this] { swingKeyStand(3); });
                                              after(600ms, [this] { swingKeyStand(4); });
                                          });
                                      }));
    prop("keystand").shows(4, keyStandOpen);

    // The door to the cage: the key goes in and is turned.
    prop("doorlock").shows(2, doorKeyIn).shows(3, doorTurned);
    use(doorKey, {.target = "doorlock.keyhl", .view = "s3", .sets = doorKeyIn}, goTo(2));
    prop("doorlock").in({"s3"}).press("keyone", {.sets = doorTurned}, inTurn(goTo(3), leadTo("s20", {.by = 200ms})));

    // The lion takes the sausages, gets up off the way out, and the level ends wherever the player is.
    prop("lion").shows(4, lionFed).runs(2, 3, 300ms);
    use(sausages, {.target = "lion.lion3", .view = "s20"},
        inTurn(
            goTo(2),
            [this] {
                after(600ms, [this] {
                    lionFed = true;
                    if (currentView() == "s20") clip("lion").go(4);
                });
            },
            leadTo("s22", {.by = 800ms})));
}

void level10::swingKeyStand(int frame) {
    if (currentView() != "s18") return;
    const Clip stand = clip("keystand");
    if (stand.frame() == frame - 1) stand.go(frame);
}

} // namespace levels
