// The way through the magician's store, for the tests and the tools.
#include "levels/level07/level7.h"
#include "tools/walk/guide.h"

#include <map>

namespace walk {
namespace {

using store = levels::level7;

// Plays the whole level by clip paths and items, the front store first, since the back room needs
// the fan, scissors and corkscrew won there. The dial codes, the matching of the cards and the
// ordering of the picture stand apart from the route, and the guide hands them out as solvers too.
std::string card(int number) {
    return "spv2.puz.s" + std::to_string(number);
}

// Looks at the cards two by two, and then turns up all the pairs in a row.
void matchCards(Player& player) {
    playtest::Session& session = player.session();
    std::multimap<int, int> cardsByFace;
    for (int number = 1; number <= 20; ++number) {
        if (player.canPress(card(number)) && session.press(card(number))) return;
        // The map is sorted by frame, so two cards that show the same face come one after the
        // other in the rounds below.
        cardsByFace.emplace(player.clip(card(number)).frame(), number);
        session.wait(200ms);
    }
    // The second round presses only the cards that still take a press after the first.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [face, number] : cardsByFace) {
            if (player.canPress(card(number))) player.press(card(number));
        }
    }
}

// Brings each piece along its row and then up its column, which leaves those before it in place.
void orderPicture(Player& player) {
    constexpr int columns = 4;
    const auto tile = [](int index) { return "spv6.puz.s" + std::to_string(index + 1); };
    for (int home = 0; home < 12; ++home) {
        // A piece already at home is not found by this search, so nothing is pressed for it.
        for (int at = home + 1; at < 12; ++at) {
            if (player.clip(tile(at)).frame() != home + 1) continue;
            // For home 2 and a piece at 4, right is 2: the piece goes along to 6 and then up one
            // row to 2. Going up first would take it through cell 0 and shift a piece already
            // placed.
            const int right = home % columns - at % columns;
            player.press(tile(at));
            player.press(right < 0 ? "ss1" : "ss2", std::abs(right));
            player.press("ss4", at / columns - home / columns);
            break;
        }
    }
}

// These codes repeat the solutions in puzzles.cpp, and the two have to change together.
const Code trunkLock{"spv1.s", {4, 1, 3, 2}};
const Code boxLock{"panel4.objj.spv3.s", {3, 8, 4, 10}};
const Code cupboardLock{"spv4.s", {2, 3, 1, 4}};
const Code doorLock{"spv5.s", {3, 8, 5, 10}};

void frontStore(Player& player) {
    player.pressEach({"hit1", "thing1", "back_btn", "hit2", "thnn4", "back_btn", "hit3", "thnn3", "back_btn"});
    player.pressEach({"hit4", "thnn2", "back_btn", "hit5", "thnn1", "back_btn"});

    player.pick(store::tree);
    player.press("zs1");
    player.use(store::cogs, "hitstobj1");
    player.press("zs1", 9);
    player.pressEach({"thing9", "close1"});
    player.awaitBar({store::wand});

    player.press("hit6");
    player.use(store::wand, "hitstobj4");
    // One press for each of the hat's four stops, at frames 22, 37, 56 and 83.
    player.press("zs1", 4);
    player.pressEach({"thn1", "thn2", "thn3", "thn4", "back_btn"});

    player.pick(store::poster);
    player.pressEach({"close1", "hit7", "zss1"});
    player.turnDials(trunkLock);
    player.pressEach({"thing3", "thing14", "back_btn", "hit8", "zss1"});

    player.use(store::key, "hitstobj5");
    // The first press opens the cabinet on frame 3, and the second goes on to the cards.
    player.press("cu1.zss1", 2);
    matchCards(player);
    player.pressEach({"thing12", "thing13", "back_btn", "gate28.zss1"});
    player.awaitBar({store::fan, store::scissors, store::corkscrew});
}

void backRoom(Player& player) {
    player.pressEach({"hit11", "thing8", "back_btn", "hit9", "zss1"});
    player.use(store::scissors, "hitstobj6");
    orderPicture(player);
    player.pressEach({"thing4", "back_btn"});

    player.pick(store::fan);
    player.pressEach({"zs1", "close1"});
    player.pick(store::box);
    player.press("zs1");
    player.turnDials(boxLock);
    player.pressEach({"thing5", "close1"});

    player.pick(store::orrery);
    player.pressEach({"close1", "hit10", "zss1"});
    player.turnDials(cupboardLock);
    player.pressEach({"thing6", "back_btn"});

    player.pick(store::bottle);
    player.use(store::corkscrew, "hitstobj2");
    player.pressEach({"zs1", "thing7", "close1"});
    player.pick(store::silk);
    player.pressEach({"zs1", "thing11", "close1"});
    player.pick(store::owl);
    player.use(store::coin, "hitstobj3");
    player.pressEach({"thing10", "close1", "hit12"});

    player.use(store::bulb, "hitstobj7");
    player.awaitBar({});
    // hit13 and zs1 light the lantern, which the door's dials need before their code counts.
    player.pressEach({"back_btn", "hit13", "zs1", "back_btn", "hit14", "zss1"});
    player.turnDials(doorLock);
}

void walkthrough(Player& player) {
    frontStore(player);
    backRoom(player);
}

} // namespace

Guide guideToLevel7() {
    return {.level = 7,
            .walkthrough = walkthrough,
            .solvers = {dialsTo(trunkLock),
                        {"spv2.puz.s1", matchCards},
                        dialsTo(boxLock),
                        dialsTo(cupboardLock),
                        dialsTo(doorLock),
                        {"spv6.puz.s1", orderPicture}}};
}

} // namespace walk
