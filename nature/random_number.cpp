#include "nature/random_number.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace nature {

std::vector<int> randomNumber::generateRandom(int lo, int hi) {
    std::vector<int> pool(static_cast<std::size_t>(std::max(0, hi - lo + 1)));
    std::iota(pool.begin(), pool.end(), lo);

    std::vector<int> order;
    while (!pool.empty()) {
        // By hand, because the standard distributions differ between libraries and a seed must replay anywhere.
        const double r = std::ldexp(static_cast<double>(engine_()), -32);
        const auto drawn = pool.begin() + std::lround(r * static_cast<double>(pool.size() - 1));
        order.push_back(*drawn);
        pool.erase(drawn);
    }
    return order;
}

} // namespace nature
