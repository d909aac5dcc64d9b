// The six puzzles. On a dial of digits, frame f shows f - 1.
#include "levels/level07/level7.h"

#include "puzzles/arrow_swap.h"
#include "puzzles/dial_lock.h"
#include "puzzles/memory_match.h"

namespace levels {

using namespace puzzles;

// Starts each puzzle when its clip appears, and on success raises one of the open flags. The dial
// locks also wait for a condition: in turn the whole poster, the spread fan, the orrery taken and
// the lantern lit. Solutions are lists of frames, so a digit dial that must stand at 10 shows 9.
void level7::declarePuzzles() {
    const DialLock trunkLock{.solution = {4, 1, 3, 2},
                             .needs = gvarr,
                             .success = {.opens = trunkOpen, .spends = {poster}, .leadsTo = "zoom24"}};
    prop("spv1").onAppear(dialLock(*this, trunkLock));

    prop("spv2").onAppear(memoryMatch(*this, {.opens = pairsFound, .leadsTo = "zoom29"}));

    prop("spv6").onAppear(arrowSwap(*this, {.opens = pictureWhole, .leadsTo = "zoom33"}));

    const When fanSpread = iconShows(fan, 2);
    const DialLock boxLock{
        .solution = {3, 8, 4, 10}, .needs = fanSpread, .success = {.opens = boxOpen, .spends = {fan}, .then = [this] {
                                                                       // Going to frame 2 shows the box open and also
                                                                       // changes its icon, through the handler in
                                                                       // items.cpp.
                                                                       clip("panel4.objj").go(2);
                                                                   }}};
    prop("panel4.objj.spv3").onAppear(dialLock(*this, boxLock));

    const DialLock cupboardLock{.solution = {2, 3, 1, 4},
                                .needs = taken(orrery),
                                .success = {.opens = cupboardOpen, .spends = {orrery}, .leadsTo = "zoom39"}};
    prop("spv4").onAppear(dialLock(*this, cupboardLock));

    // Opening the door does more than show it: on frame 2 the door clip finishes the level.
    const DialLock doorLock{
        .solution = {3, 8, 5, 10}, .needs = lanternLit, .success = {.opens = doorOpen, .leadsTo = "zoom2"}};
    prop("spv5").onAppear(dialLock(*this, doorLock));
}

} // namespace levels
