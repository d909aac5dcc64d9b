// The game's one source of chance, and the shuffle that all deals and draws go through.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace nature {

class randomNumber {
public:
    explicit randomNumber(std::uint32_t seed) : engine_(seed) {}

    // The whole numbers lo to hi in a random order. The two ends of what is left are drawn half as often as the
    // places between them; the cups of the big top owe their odds to that.
    std::vector<int> generateRandom(int lo, int hi);

private:
    std::mt19937 engine_;
};

} // namespace nature
