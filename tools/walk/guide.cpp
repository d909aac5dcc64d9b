/*
 * Joins the levels' guides to the play session: it builds solvers from codes, looks guides up by
 * level number, and puts a wait at either end of a walkthrough, first for the level to appear and
 * then for the guide's end screen.
 */
#include "tools/walk/guide.h"

#include <algorithm>

namespace walk {

Solver dialsTo(const Code& code) {
    // The function holds its own copy of the code, as it is called after dialsTo has returned.
    return {std::string(code.pieces) + "1", [code](Player& player) { player.turnDials(code); }};
}

Solver tilesTo(const Code& code) {
    return {std::string(code.pieces) + "1", [code](Player& player) { player.swapTiles(code); }};
}

const Guide* guideTo(int level) {
    const auto found = std::ranges::find(guides(), level, &Guide::level);
    // The pointer leads into the storage behind guides(), not to a copy.
    return found == guides().end() ? nullptr : &*found;
}

std::unique_ptr<playtest::Session> enterLevel(playtest::Data& data, int level, std::uint32_t seed) {
    auto session = playtest::Session::start(data, {.level = level, .seed = seed});
    if (!session) throw Stuck(session.failure().why);
    Player(**session).await("the level", [&] { return static_cast<bool>((*session)->level()); });
    return std::move(*session);
}

void walkThrough(const Guide& guide, Player& player) {
    guide.walkthrough(player);
    player.await("the end screen", [&] { return player.session().screen() == guide.endsOn; });
}

} // namespace walk
