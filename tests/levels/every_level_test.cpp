// What must hold of every level.
#include "tools/walk/wanderer.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> levelNumbers() {
    std::vector<int> numbers;
    for (const walk::Guide& guide : walk::guides()) numbers.push_back(guide.level);
    return numbers;
}

struct EveryLevel : testing::TestWithParam<int> {
    const walk::Guide& guide = *walk::guideTo(GetParam());
    playtest::Data data{MIRTHWICK_DATA_DIR};
};

TEST_P(EveryLevel, IsPlayedByItsWalkthroughFromTheTitleToItsEndScreen) {
    auto session = playtest::Session::start(data);
    ASSERT_TRUE(session) << session.failure().why;
    walk::Player player(**session, {.pause = std::chrono::milliseconds(1100)});
    player.press("play_btn");
    player.press("nextlevel", (16 - guide.level) / 2);
    player.press("levl" + std::to_string(guide.level));

    walk::Player inLevel(**session);
    inLevel.await("the level", [&] { return static_cast<bool>((*session)->level()); });
    walk::walkThrough(guide, inLevel);
}

// `build/walk LEVEL --wander 200` is the thorough form.
TEST_P(EveryLevel, HasNoDeadEndForAWanderer) {
    for (const std::uint32_t seed : {1U, 2U}) {
        const walk::Wandering outcome = walk::wander(data, guide, seed);
        ASSERT_EQ(outcome.fault, "") << "playtest --level " << guide.level << " --seed " << seed << " replays:\n"
                                     << outcome.script;
    }
}

INSTANTIATE_TEST_SUITE_P(Level, EveryLevel, testing::ValuesIn(levelNumbers()), testing::PrintToStringParamName());

} // namespace
