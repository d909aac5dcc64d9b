// A fixture for tests that play part of a real level.
#pragma once

#include "tools/walk/guide.h"

#include <gmock/gmock.h>

namespace testing_support {

template <int number>
struct InLevel : testing::Test {
    // Plays the walkthrough up to the `times`th touch of `path`, written as the walkthrough writes it. No time
    // passes after that touch, so a test can go on in the very moment.
    void walkUpTo(std::string_view path, int times = 1) {
        struct Arrived {};
        const auto pauseOrStop = [&](const std::string& touched) {
            if (touched == path && --times == 0) throw Arrived{};
            session->wait(walk::Player::Habits().pause);
        };
        walk::Player guided(*session, {.pause = {}, .afterTouch = pauseOrStop});
        EXPECT_THROW(walk::guideTo(number)->walkthrough(guided), Arrived) << "the walkthrough never touches " << path;
    }

    playtest::Data data{MIRTHWICK_DATA_DIR};
    std::unique_ptr<playtest::Session> session = walk::enterLevel(data, number, 1);
    walk::Player player{*session};
    walk::Player hasty{*session, {.pause = {}}}; // lets no time pass after a touch
};

} // namespace testing_support
