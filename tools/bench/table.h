// The benchmark's findings, and the little arithmetic behind them.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline constexpr double megabyte = 1e6;

struct Row {
    std::string what;
    std::string measured;
    std::string target;
    bool met = false;
};

using Rows = std::vector<Row>;

// As a table in Markdown, to which scripts/bench adds the rows of the build.
void print(const Rows& rows);

double millisecondsSince(Clock::time_point start);
// By nearest rank: of fewer than 100 values, the 99th is the greatest. 0 if there are none.
double percentile(std::vector<double> values, int rank);
std::string fixed(double value, int decimals = 1);

} // namespace bench
