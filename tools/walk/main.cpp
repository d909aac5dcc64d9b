// `walk`: plays a level by its walkthrough, or lets the wanderer loose in it.
#include "tools/walk/wanderer.h"

#include <atomic>
#include <charconv>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

constexpr std::string_view usage = R"(usage:
  walk LEVEL                       play the walkthrough, and print it as a script for playtest
  walk LEVEL --shots FOLDER        the same, with a screenshot after every touch
  walk LEVEL --wander N [FIRST]    let the wanderer play N seeds; a failure prints its script
)";

// Text that does not start with a number, or holds one too large for an int, leaves 0, which run()
// refuses as a count of seeds.
int number(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int playWalkthrough(const walk::Guide& guide, const std::filesystem::path& shots) {
    playtest::Data data(MIRTHWICK_DATA_DIR);
    // Seed 0 is also what playtest takes when no --seed is given, so the printed script meets the
    // same seed there.
    const auto session = walk::enterLevel(data, guide.level, 0);
    int count = 0;
    const auto shoot = [&](const std::string& what) {
        // Without a folder this does nothing, so it can be called and handed to the player either
        // way.
        if (shots.empty()) return;
        std::ostringstream name;
        // The padded counter comes first, so files sorted by name follow the order of play: 000
        // for the start, 001 for the first touch after it.
        name << std::setfill('0') << std::setw(3) << count++ << '-' << session->view() << '-' << what << ".png";
        std::filesystem::create_directories(shots);
        if (const auto failure = session->shot(shots / name.str())) throw walk::Stuck(failure->why);
    };
    shoot("start");
    walk::Player player(*session, {.afterTouch = shoot});
    walk::walkThrough(guide, player);
    std::cout << session->script();
    return 0;
}

// Plays the seeds from first to first + count - 1 on several threads, and returns 0 only if no
// game failed.
int playSeeds(const walk::Guide& guide, int count, int first) {
    std::atomic<int> next = first;
    std::mutex tally;
    long steps = 0;
    int failures = 0;
    const auto work = [&] {
        // Each thread loads its own data, because sessions may share one Data only within a single
        // thread.
        playtest::Data data(MIRTHWICK_DATA_DIR);
        // The atomic increment hands each seed to one thread. With first 1 and count 3 the threads
        // draw 1, 2 and 3, and whoever draws 4 or more stops.
        for (int seed = next++; seed < first + count; seed = next++) {
            const walk::Wandering outcome = walk::wander(data, guide, static_cast<std::uint32_t>(seed));
            // Taken only once the game is over, so the games run side by side and just the
            // counting and printing wait their turn.
            const std::scoped_lock lock(tally);
            steps += outcome.steps;
            if (outcome.fault.empty()) continue;
            std::cerr << "--level " << guide.level << " --seed " << seed << ": " << outcome.fault << '\n';
            // Only the first failure prints its script, which keeps standard output a single
            // script that can be replayed; every failure is named on standard error.
            if (failures++ == 0) std::cout << outcome.script;
            // Ends the handing out of seeds. Games already under way still finish, and may report
            // failures of their own.
            next = first + count;
        }
    };
    playtest::Data data(MIRTHWICK_DATA_DIR);
    walk::enterLevel(data, guide.level, 0); // so that a level that cannot start says so on this thread
    {
        // hardware_concurrency may return 0, hence the minimum of one thread. The jthreads join at
        // the end of this block, so the totals can be read below without the lock.
        std::vector<std::jthread> threads(std::max(1U, std::thread::hardware_concurrency()));
        for (std::jthread& thread : threads) thread = std::jthread(work);
    }
    if (failures == 0) std::cerr << "all " << count << " games ended, after " << steps << " steps in all\n";
    return failures == 0 ? 0 : 1;
}

int run(const std::vector<std::string_view>& args) {
    const walk::Guide* guide = args.empty() ? nullptr : walk::guideTo(number(args[0]));
    if (guide && args.size() == 1) return playWalkthrough(*guide, {});
    if (guide && args.size() == 3 && args[1] == "--shots") return playWalkthrough(*guide, args[2]);
    if (guide && args.size() >= 3 && args[1] == "--wander" && number(args[2]) > 0) {
        // Without FIRST the seeds start at 1, so "--wander 50" plays 1 to 50.
        return playSeeds(*guide, number(args[2]), args.size() > 3 ? number(args[3]) : 1);
    }
    std::cerr << usage;
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "walk: " << error.what() << '\n';
        return 1;
    }
}
