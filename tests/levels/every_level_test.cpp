// What must hold of every level.
#include "tools/walk/banner.h"
#include "tools/walk/wanderer.h"

#include <gmock/gmock.h>

#include <set>

namespace {

// Takes the levels from the walkthrough guides, so a level with a new guide is tested without a
// change here.
std::vector<int> levelNumbers() {
    std::vector<int> numbers;
    for (const walk::Guide& guide : walk::guides()) numbers.push_back(guide.level);
    return numbers;
}

// The guide pointer is dereferenced unchecked, so the parameter must be a level that has a guide,
// as those from levelNumbers do.
struct EveryLevel : testing::TestWithParam<int> {
    const walk::Guide& guide = *walk::guideTo(GetParam());
    playtest::Data data{MIRTHWICK_DATA_DIR};
};

TEST_P(EveryLevel, IsPlayedByItsWalkthroughFromTheTitleToItsEndScreen) {
    auto session = playtest::Session::start(data);
    ASSERT_TRUE(session) << session.failure().why;
    walk::Player player(**session, {.pause = std::chrono::milliseconds(1100)});
    player.press("play_btn");
    // The division drops the remainder, so levels share a menu page in pairs, counted down from
    // 16: levels 16 and 15 need no press, level 3 needs six and level 1 seven.
    player.press("nextlevel", (16 - guide.level) / 2);
    player.press("levl" + std::to_string(guide.level));

    walk::Player inLevel(**session);
    inLevel.await("the level", [&] { return static_cast<bool>((*session)->level()); });
    walk::walkThrough(guide, inLevel);
}

// In every view as it first looks, and after every touch of the walkthrough.
TEST_P(EveryLevel, HasNothingToPressUnderTheBanner) {
    // A set gathers both passes, so a clip seen after many touches is reported once, and the final
    // check lists every name.
    std::set<std::string> found;
    const auto look = [&](const std::vector<std::string>& pressed) { found.insert(pressed.begin(), pressed.end()); };
    look(walk::pressedUnderBannerInEveryView(*walk::enterLevel(data, guide.level, 0)));

    const auto session = walk::enterLevel(data, guide.level, 0);
    walk::Player player(*session,
                        {.afterTouch = [&](const std::string&) { look(walk::pressedUnderBanner(*session)); }});
    walk::walkThrough(guide, player);
    EXPECT_THAT(found, testing::IsEmpty());
}

// `build/walk LEVEL --wander 200` is the thorough form.
TEST_P(EveryLevel, HasNoDeadEndForAWanderer) {
    // Fixed seeds make a failure repeatable, and the first one stops the test with its script
    // printed.
    for (const std::uint32_t seed : {1U, 2U}) {
        const walk::Wandering outcome = walk::wander(data, guide, seed);
        ASSERT_EQ(outcome.fault, "") << "playtest --level " << guide.level << " --seed " << seed << " replays:\n"
                                     << outcome.script;
    }
}

INSTANTIATE_TEST_SUITE_P(Level, EveryLevel, testing::ValuesIn(levelNumbers()), testing::PrintToStringParamName());

} // namespace
