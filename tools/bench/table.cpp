/*
 * Prints rows as a Markdown table with padded columns, and gives the other benchmarks their
 * stopwatch, percentiles and number formatting.
 */
#include "tools/bench/table.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace bench {
namespace {

constexpr int whatWidth = 40;
constexpr int measuredWidth = 44;
constexpr int targetWidth = 30;

void printLine(const std::string& what, const std::string& measured, const std::string& target, const char* verdict) {
    // setw only pads: a longer text is printed whole and pushes its line out of step.
    std::cout << std::left << "| " << std::setw(whatWidth) << what << " | " << std::setw(measuredWidth) << measured
              << " | " << std::setw(targetWidth) << target << " | " << std::setw(3) << verdict << " |\n";
}

} // namespace

void print(const Rows& rows) {
    printLine("what", "measured", "target", "met");
    printLine(std::string(whatWidth, '-'), std::string(measuredWidth, '-'), std::string(targetWidth, '-'), "---");
    for (const Row& row : rows) printLine(row.what, row.measured, row.target, row.met ? "yes" : "NO");
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, int rank) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // Rounds the rank up, then counts from 0: of 250 values, the 99th percentile has the index
    // (24'750 + 99) / 100 - 1 = 247, the 248th smallest. The rank must be from 1 to 100.
    return values[(values.size() * static_cast<std::size_t>(rank) + 99) / 100 - 1];
}

std::string fixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

} // namespace bench
