// The twelve items that are looked at closely, and how each is opened.
#include "levels/level04/level4.h"

#include "engine/names.h"
#include "puzzles/tilt_step.h"

namespace levels {

using namespace engine;
using puzzles::tiltStep;

// One switch on each frame from the first: `zs<n>` sets `open[n]` and leads to its frame of the list.
Prop& level4::switches(const std::string& content, int first, std::initializer_list<int> frames) {
    Prop& declared = prop(content);
    for (int step = 0; const int frame : frames) {
        const int number = first + step++;
        declared.click(numbered("zs#", number), {.on = step, .sets = open.at(static_cast<std::size_t>(number))},
                       goTo(frame));
    }
    return declared;
}

// An icon's frames for the switches from `zs<first>` on.
std::vector<Look> level4::stages(int first, std::initializer_list<int> frames) const {
    std::vector<Look> looks;
    for (const int frame : frames) looks.push_back({frame, open.at(static_cast<std::size_t>(first++))});
    return looks;
}

void level4::declareCloseUps() {
    // `objj` is only the dolls' switches; `ring` is their picture.
    closeUp(dolls, {.icon = stages(8, {2, 3, 4, 5, 6, 7}), .onClose = [this](const Clip& panel) {
                        inventory().icon(dolls)["objj1"].go(panel["ring"].frame());
                    }});
    switches("panel1_mc.objj", 8, {2, 3, 4, 5, 6, 7}).onEveryFrame([](const Clip& strip) {
        strip.parent()["ring"].go(strip.frame());
    });

    closeUp(watch);
    closeUp(lever);

    // These three are emptied by taps or by tilting.
    closeUp(glove, {.icon = stages(14, {2, 3, 6}),
                    .onTilt = tiltStep(*this, {.clip = "panel3_mc.hand", .first = 2, .last = 5})});
    switches("panel3_mc.hand", 14, {2, 3, 6}).sets(6, gloveEmptied);
    closeUp(trumpet, {.icon = stages(17, {2, 3, 5}),
                      .onTilt = tiltStep(*this, {.clip = "panel4_mc.eggd", .first = 1, .last = 4})});
    switches("panel4_mc.eggd", 17, {2, 3, 5}).sets(5, trumpetEmptied);
    closeUp(boot, {.icon = stages(22, {2, 3, 4, 7}),
                   .onTilt = tiltStep(*this, {.clip = "panel6_mc.sho", .first = 2, .last = 6})});
    switches("panel6_mc.sho", 22, {2, 3, 4, 7}).sets(7, bootEmptied);

    closeUp(bootCase, {.icon = stages(20, {2, 3})});
    switches("panel5_mc.objj", 20, {2, 3});

    closeUp(album, {.icon = stages(26, {2}), .onClose = [this] {
                        for (const Clip& record : inventory().iconState(album).children()) {
                            record.show(!collected(numbered("objj.thing#", record.number())).holds());
                        }
                    }});
    switches("panel7_mc.objj", 26, {2});

    closeUp(cracker, {.icon = stages(27, {3})});
    switches("panel8_mc.objj", 27, {2}).runs(2, 3, beat);

    closeUp(scroll, {.icon = stages(28, {2})});
    switches("panel9_mc.objj", 28, {2});

    closeUp(tin, {.icon = stages(29, {2})});
    switches("panel10_mc.objj", 29, {2});

    closeUp(playbill, {.onClose = [this] { showLatest(inventory().icon(playbill), stages(30, {2, 3, 4})); }});
    switches("panel12_mc.objj", 30, {2, 3, 4}).at(4, send("ringCurtain", 2));
}

} // namespace levels
