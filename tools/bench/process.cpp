/*
 * Starts the program as a child and judges it by the screen's pixels and its processor time. Each
 * start is preceded by a wipe to black, since awaitPicture takes any other colour in the last
 * pixel for the first picture. For the test at rest, a session in this process first finds a still
 * level; its script is then played on the real program with xdotool, and its drawing is what the
 * screen has to show.
 */
#include "tools/bench/process.h"

#include "platform/screen/canvas.h"
#include "tools/bench/tour.h"

#include <algorithm>
#include <sstream>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr int starts = 11;
constexpr double startLimit = 300;  // ms
constexpr double patience = 20'000; // ms
constexpr auto restTime = 10s;
constexpr double restLimit = 0.5; // % of a core
constexpr std::uint32_t colourBits = 0xFFFFFF;
constexpr std::uint32_t chalk = 0x12FE34; // a colour that the art does not have

bool sameColour(std::uint32_t a, std::uint32_t b) {
    // The top byte is left out: 0xFF12FE34 and 0x0012FE34 count as the same.
    return ((a ^ b) & colourBits) == 0;
}

// A new window is black, and the last pixel is the last to be painted.
void awaitPicture(const Framebuffer& screen) {
    const Clock::time_point start = Clock::now();
    // Another process writes this pixel. Without volatile, the compiler could read it once and
    // loop on that value.
    const volatile std::uint32_t& last = screen.pixels().back();
    while (sameColour(last, 0)) {
        if (millisecondsSince(start) > patience) throw std::runtime_error("the game shows no picture");
        std::this_thread::sleep_for(500us);
    }
}

// Gives the display time to clear away the last window.
void wipe(const Framebuffer& screen) {
    std::this_thread::sleep_for(200ms);
    std::ranges::fill(screen.pixels(), 0);
}

bool standsStill(playtest::Session& session) {
    const stage::Drawing first = session.stage().draw();
    for (stage::Duration waited{}; waited < restTime; waited += stage::frameTime) {
        session.wait(stage::frameTime);
        // Each drawing is compared with the first, not with the one before, so a slow drift counts
        // as movement too.
        if (session.stage().draw() != first) return false;
    }
    return true;
}

struct Rehearsal {
    int level = 0;
    std::string script;
    std::unique_ptr<playtest::Session> session;
};

// Mutes the music, and enters a level in whose first view nothing moves.
Rehearsal rehearse(playtest::Data& data, const std::filesystem::path& home) {
    for (const walk::Guide& guide : walk::guides()) {
        auto session = startAtTitle(data, {.home = home});
        walk::Player(*session).press("sound1");
        chooseLevel(*session, guide.level);
        session->wait(2s);
        // Taken before standsStill() lets more time pass, so that it holds only the way to the
        // view.
        std::string script = session->script();
        if (standsStill(*session)) return {guide.level, std::move(script), std::move(session)};
    }
    throw std::runtime_error("no level starts with a still view");
}

void perform(const std::string& script) {
    std::vector<std::string> command{"xdotool"};
    std::istringstream words(script);
    // xdotool runs all of it as one command. `wait 1500` becomes `sleep 1.500000`, in seconds, and
    // `tap 10 20` becomes `mousemove 10 20 click 1`. A wait has one number, so y is read only
    // after a tap.
    for (std::string verb, x, y; words >> verb >> x;) {
        if (verb == "wait") command.insert(command.end(), {"sleep", std::to_string(std::stod(x) / 1000)});
        if (verb == "tap" && words >> y) command.insert(command.end(), {"mousemove", x, y, "click", "1"});
    }
    if (!Child(command).succeeds()) throw std::runtime_error("xdotool has failed");
}

bool shows(const Framebuffer& screen, const stage::Drawing& drawing) {
    platform::Canvas canvas;
    return canvas.paint(drawing) && std::ranges::equal(screen.pixels(), canvas.bitmap().pixels(), sameColour);
}

} // namespace

Rows measureStart(const Framebuffer& screen) {
    std::vector<double> times;
    for (int i = 0; i < starts; ++i) {
        wipe(screen);
        const Clock::time_point start = Clock::now();
        // Killed at the end of each round, before the next wipe.
        const Child game({MIRTHWICK_PROGRAM});
        awaitPicture(screen);
        times.push_back(millisecondsSince(start));
    }
    const double worst = percentile(times, 100);
    return {{"process start to the first picture",
             fixed(worst, 0) + " ms (worst of " + std::to_string(starts) + "; median " +
                 fixed(percentile(times, 50), 0) + ")",
             "under " + fixed(startLimit, 0) + " ms", worst < startLimit}};
}

Rows measureRest(const Framebuffer& screen, const std::filesystem::path& home) {
    playtest::Data data(MIRTHWICK_DATA_DIR);
    const Rehearsal rehearsal = rehearse(data, home);
    wipe(screen);
    const Child game({MIRTHWICK_PROGRAM});
    awaitPicture(screen);
    perform(rehearsal.script);
    if (!shows(screen, rehearsal.session->stage().draw())) throw std::runtime_error("the game did not reach the view");

    // Any frame, even one like the last, would paint over some of this.
    std::ranges::fill(screen.pixels(), chalk);
    const auto before = game.processorTime();
    std::this_thread::sleep_for(restTime);
    // Processor time of all threads against the clock: 0.04 s in 10 s is 0.4 %.
    const double share = 100 * std::chrono::duration<double>(game.processorTime() - before) / restTime;
    // Compares all 32 bits, so a repaint in the same colour with another top byte would show as
    // well.
    const bool untouched = std::ranges::all_of(screen.pixels(), [](std::uint32_t pixel) { return pixel == chalk; });

    return {{"a still view, muted (level " + std::to_string(rehearsal.level) + ")",
             (untouched ? "no frame, " : "frames drawn, ") + fixed(share, 3) + " % of a core",
             "no frame, under " + fixed(restLimit) + " %", untouched && share < restLimit}};
}

} // namespace bench
