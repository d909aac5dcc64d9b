// `bench`: measures the game against its targets. scripts/bench gives it the display and the folder that it needs.
#include "platform/device/folders.h"
#include "platform/device/heap.h"
#include "tools/bench/frames.h"
#include "tools/bench/logic.h"
#include "tools/bench/process.h"
#include "tools/bench/tour.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr int exitMissed = 1;
constexpr int exitBroken = 2;

int run(const std::filesystem::path& folder) {
    platform::shareOneHeap();
    // The program keeps its progress where the environment says, and that must not be the developer's own.
    const std::filesystem::path home = folder / "mirthwick";
    if (platform::userDataFolder() != home) throw std::runtime_error("XDG_DATA_HOME is not " + folder.string());
    bench::unlockLevels(home);
    const bench::Framebuffer screen(folder / "Xvfb_screen0");

    // The frames come first, while the peak of memory is theirs alone.
    bench::Rows rows = bench::measureFrames(home);
    for (const bench::Rows& more :
         {bench::measureRest(screen, home), bench::measureStart(screen), bench::measureLogicAndArt()})
        rows.insert(rows.end(), more.begin(), more.end());
    std::cout << '\n';
    bench::print(rows);
    return std::ranges::all_of(rows, &bench::Row::met) ? 0 : exitMissed;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("run scripts/bench instead");
    return run(argv[1]);
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return exitBroken;
}
