// The furniture: the item that each piece wants, how it moves, and what it shows from the flags.
#include "levels/level03/level3.h"

#include "engine/names.h"

namespace levels {

using namespace engine;

void level3::declareProps() {
    // The item, used on the target, sends the prop to its frame 2.
    const auto starts = [this](Item item, const char* target, std::string in, bool& flag, const char* path) -> Prop& {
        use(item, {.target = target, .view = std::move(in), .sets = flag, .hidesTarget = true}, send(path, 2));
        return prop(path);
    };

    prop("draw_mc1").shows(2, drawerOpen);
    prop("draw_hit2").hiddenOnce(drawerOpen).press("", {.sets = drawerOpen}, [this](const Clip& handle) {
        handle.hide();
        clip("draw_mc1").go(2);
    });

    Prop& strongman = starts(moustache, "mstch_hit1", "z3", moustacheOn, "draw_mc");
    strongman.shows(3, moustacheOn).runs(2, 3, 200ms).blocks(Block::Back, 2, 2);

    // Each press pops one balloon.
    Prop& chair = starts(hatpin, "chair_hit", "z4", b[2], "chair_mc");
    chair.shows(21, balloonsPopped).press("pin_hit", nextFrame()).blocks(Block::Back, 2, 20);
    chair.sets(21, balloonsPopped).at(21, [this] { array1.find(laughing); });

    Prop& portrait = starts(knob, "handle_hit", "z12", b[3], "frame_mc");
    portrait.shows(3, knobTight).shows(5, portraitOpen).runs(2, 3, 200ms).blocks(Block::Back, 2, 2);
    portrait.sets(3, knobTight).press("m_hit", nextFrame()).sets(5, portraitOpen);

    Prop& boot = starts(scissors, "shoe_hit", "z10", b[4], "shoe_mc");
    boot.shows(4, bootOpen).runs(2, 4, 300ms).blocks(Block::Back, 2, 3).sets(4, bootOpen);

    Prop& stool = starts(crank, "seat_hit", "z7", b[6], "seat_mc");
    stool.shows(12, jackOut).runs(2, 12, 200ms).blocks(Block::Back, 2, 11).sets(12, jackOut);

    // Once his button has been taken the clock is back on frame 1, where `encore` shows that it has been wound.
    Prop& clock = starts(key, "handle1_hit", "z16", b[9], "handle_mc");
    clock.shows(3, all(clockWound, no(taken(yellowButton)))).runs(2, 3, 300ms).blocks(Block::Back, 2, 2);
    clock.sets(3, clockWound);
    prop("handle_mc.encore").shows(2, clockWound);

    prop("door_hit").press("", send("finaldoor", 2));
    prop("finaldoor").at(2, [this] { finish({.delay = wayOutSeen}); });
}

// The can keeps its slot until the fifth pour, and comes back to it if the player leaves sooner.
void level3::declarePot() {
    use(wateringCan, {.target = "pot_hit", .view = "z11", .sets = watering, .spends = Spend::Icon, .hidesTarget = true},
        send("pot_mc", 2));
    prop("pot_mc")
        .shows(9, flowerOpen)
        .press("f_hit", nextFrame())
        .sets(7, flowerWatered)
        .at(7, [this] { spend(wateringCan); })
        .runs(7, 9, 300ms)
        .blocks(Block::Back, 7, 8)
        .sets(9, flowerOpen);
    onBack([this] {
        if (!watering || flowerWatered) return;
        watering = false;
        inventory().showIcon(wateringCan, true);
    });
}

// The wig is under whichever hat is lifted last.
void level3::declareHats() {
    constexpr int hats = 3;
    onViewChange([this] { c_count = 0; });
    for (int number = 1; number <= hats; ++number) {
        prop(numbered("hat#", number)).in({"z17"}).press("", [this, number](const Clip& lifted) {
            lifted.hide();
            root().child("tipped", number).show();
            for (int each = 1; each <= hats; ++each) root().child("hat_mc", each).go(each == number ? 2 : 1);
            if (++c_count < hats) root().child("hat_mc", number)["stobj16"].hide();
        });
    }
}

} // namespace levels
