// The shuffle, and its uneven odds.
#include "nature/random_number.h"

#include <gmock/gmock.h>

#include <array>

namespace {

TEST(Shuffle, DealsEachNumberOfItsRangeOnce) {
    // The third range below ends before it starts, and such a range deals nothing.
    nature::randomNumber random(1);
    EXPECT_THAT(random.generateRandom(2, 9), testing::UnorderedElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(random.generateRandom(5, 5), testing::ElementsAre(5));
    EXPECT_THAT(random.generateRandom(3, 2), testing::IsEmpty());
}

TEST(Shuffle, DrawsTheEndsHalfAsOftenAsThePlacesBetween) {
    constexpr int deals = 20000;
    nature::randomNumber random(1);
    std::array<double, 4> share{};
    // Only the first number of each deal is tallied, one 20000th at a time, so the four shares add
    // up to 1.
    for (int deal = 0; deal < deals; ++deal) share.at(random.generateRandom(0, 3).front()) += 1.0 / deals;
    EXPECT_THAT(share, testing::Pointwise(testing::DoubleNear(0.015), {1 / 6.0, 1 / 3.0, 1 / 3.0, 1 / 6.0}));
}

} // namespace
