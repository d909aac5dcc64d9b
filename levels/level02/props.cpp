// The toys and furniture of the stall: what each takes, what it does then, and what it shows from the flags.
#include "levels/level02/level2.h"

#include "engine/names.h"

namespace levels {

using namespace engine;

void level2::declareToys() {
    prop("glassbox").shows(2, caseOpen).press("glasshit", {.sets = caseOpen}, goTo(2));
    prop("teddytable.teddytable1").shows(2, tableOpen).press("teddyhit", {.sets = tableOpen}, goTo(2));
    // Neither gives itself away by the cursor.
    prop("glassbox").at(1, [](const Clip& box) { box["glasshit"].setHandCursor(false); });
    prop("teddytable.teddytable1").in({"s5"}).at(1, [](const Clip& table) { table["teddyhit"].setHandCursor(false); });

    // The jack-in-the-box.
    use(star, {.target = 4, .sets = starFitted}, goTo(2));
    prop("starbax").shows(4, starFitted).runs(2, 4, 200ms).blocks(Block::Back, 2, 3);

    // The monkey puts his fez back on once he is left, so the stable must not stay behind under it.
    use(banana, {.target = 6, .sets = monkeyFed, .hidesTarget = true}, goTo(2));
    prop("cap").runs(2, 4, 200ms).blocks(Block::Back, 2, 3);
    onBack([this] {
        if (monkeyFed && currentView() == "s7") give(stable);
    });

    use(horse, {.target = 7, .sets = horseMounted}, goTo(2));
    prop("roundtable").shows(4, horseMounted).runs(2, 4, 100ms);

    use(drumstick, {.target = 8, .sets = drumBeaten}, goTo(2));
    prop("drum").shows(7, drumBeaten).runs(2, 7, 200ms).blocks(Block::Back, 2, 6);

    use(key, {.target = 11, .sets = clockUnlocked}, goTo(2));
    use(pendulum, {.target = 12, .sets = pendulumHung}, goTo(3));
    prop("clock").shows(2, clockUnlocked).shows(5, pendulumHung).runs(3, 5, 100ms);

    // The shadow theatre's lamp and screen, and the safe's lamp on the same flex.
    static constexpr std::array lights{"blub", "puzzboard", "pilot"};
    use(bulb, {.target = 13, .sets = theatreLit}, [this] {
        for (const char* light : lights) clip(light).go(2);
    });
    for (const char* light : lights) prop(light).shows(2, theatreLit);
}

void level2::declareClowns() {
    for (int number = 1; number <= clownCount; ++number) {
        bool& fed = used.at(static_cast<std::size_t>(number));
        const When pays = [this, number] { return payingClown == number; };

        use(balls, {.target = number, .sets = fed, .spends = Spend::Nothing}, [this, number](const Clip& clown) {
            if (++pcount == clownCount) {
                payingClown = number;
                spend(balls);
            }
            inventory().icon(balls).go(pcount + 1);
            clown.go(2);
        });

        const auto swallow = [pays](const Clip& clown) { clown.step(50ms, [=] { clown.go(pays.holds() ? 4 : 5); }); };
        prop(numbered("s#", number))
            .shows(5, fed)
            .shows(6, pays)
            .blocks(Block::Back, 2, 3)
            .runs(2, 3, 100ms)
            .at(3, swallow)
            .at(4, leadTo("bg1"))
            .press(numbered("paphit#", number), leadTo("s3"));
    }
}

void level2::declarePig() {
    prop("pig2").shows(4, bkk).press("zoomhit", leadTo("s22"));
    onSelect([this](Item item) {
        clip("draghint").show(item == mallet);
        if (item == mallet && clip("breakhit")) swingMallet();
    });
    onViewChange([this] { putMalletBack(); });
    // The way to drag is shown whenever the mallet is in hand, also when it was taken up in another view.
    prop("draghint").onAppear([this](const Clip& hint) { hint.show(inventory().selected() == mallet); });
}

// `ss` is the mallet under the finger. The drag belongs to the drop zone `breakhit`, and so ends with the view.
void level2::swingMallet() {
    const Clip swung = clip("ss");
    const Clip zone = clip("breakhit");
    const auto follow = [this, swung](stage::Point finger) { swung.setPosition(root().toLocal(finger)); };
    const auto drop = [this, swung, zone, follow](stage::Point finger) {
        follow(finger);
        putMalletBack();
        if (!swung.overlaps(zone)) return;
        bkk = true;
        clip("pig2").go(4);
        zone.hide();
        clip("draghint").hide();
        spend(mallet);
    };
    follow(swung.finger());
    swung.show();
    zone.show();
    inventory().showIcon(mallet, false);
    zone.drag({.move = follow, .release = drop});
}

void level2::putMalletBack() {
    clip("ss").hide();
    inventory().showIcon(mallet, true);
}

void level2::declareWayOut() {
    // The rocket ramp. Once the rocket has flown, the views that it flies in pass straight on to the door.
    use(rocket, {.target = 14, .sets = rocketLoaded}, goTo(3));
    use(match, {.target = 15, .sets = rocketFired, .ad = true}, goTo(4));
    prop("escape1").shows(3, rocketLoaded).shows(10, rocketFired).runs(4, 10, 100ms);
    prop("escape1").in({"bg1", "s19"}).at(10, leadTo("s20", {.by = 100ms, .droppedWithFrame = true}));

    prop("door").shows(2, rocketFired).press("byehit", goTo(3)).at(3, [this] { finish({}); });
}

} // namespace levels
