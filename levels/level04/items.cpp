// When an emptied item leaves the bar, and what the others are used on.
#include "levels/level04/level4.h"

namespace levels {

using namespace engine;

// Taking the content, not opening the holder, is what removes the holder. The lambda keeps its own
// copy of `holder` because it runs long after this call returns.
void level4::givesUp(Item holder, Item content) {
    onPickUp(content, [this, holder] { spend(holder); });
}

void level4::declareItems() {
    givesUp(glove, heartKey);
    use(heartKey, {.target = 1, .sets = drawerUnlocked}, goTo(2));

    // All three records come out of one album, so it has to stay in the bar until the last is
    // taken.
    counter(records, {.parts = {"objj.thing25", "objj.thing26", "objj.thing27"},
                      .text = "txtt1",
                      .completes = gvarr,
                      .onPart = [this] {
                          if (gvarr) spend(album);
                      }});
    // Each playing uses up one record and starts a run of `gramph1`: frames 2, 5 and 8 run on to
    // 3, 6 and 9. Taking a medal then moves it to 4 or 7.
    use(records, {.target = 2, .needs = gvarr, .sets = firstRecordPlayed, .spends = Spend::Unit}, goTo(2));
    onPickUp(roundMedal, send("gramph1", 4));
    use(records, {.target = 3, .sets = secondRecordPlayed, .spends = Spend::Unit}, goTo(5));
    onPickUp(diamondMedal, send("gramph1", 7));
    use(records, {.target = 4, .sets = thirdRecordPlayed, .spends = Spend::Unit}, goTo(8));
    givesUp(cracker, scroll);

    givesUp(dolls, cannonball);
    use(handwheel, {.target = 6, .sets = curtainUp}, goTo(2));
    use(cannonball, {.target = 7, .needs = curtainUp, .sets = cannonFired}, goTo(2));
    givesUp(tin, lever);
    givesUp(bootCase, boot);

    takeableOnce(lion, cageUnscrewed());
    use(teapot, {.target = 19, .sets = iceMelted}, goTo(3));
    use(knife, {.target = 5, .sets = cakeCut}, goTo(2));

    // Here each ball has its own hiding place, so the trumpet and the boot leave separately, in
    // whichever order they are emptied. The cake is no item and needs no spending.
    counter(balls, {.parts = {"eggd.thing26", "sho.thing27", "cake.thing29"},
                    .text = "txtt2",
                    .completes = ggvarr,
                    .onPart = [this] {
                        if (collected("eggd.thing26").holds()) spend(trumpet);
                        if (collected("sho.thing27").holds()) spend(boot);
                    }});
    use(doorKey, {.target = 18, .sets = doorUnlocked}, goTo(2));
}

} // namespace levels
