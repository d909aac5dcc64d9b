/*
 * Plays the guides twice through one session in a real window and turns the timings into table
 * rows. Touches and waits reach the Stopwatch, which lets the game act, paints, readies coming
 * pictures, and adds a Frame if something was painted. A Frame carries the level set in the
 * Stopwatch at that moment, so measureFrames sets it before playing on. After the rounds,
 * printDetails and rowsOf sum up the same frames by kind.
 */
#include "tools/bench/frames.h"

#include "platform/device/loudspeaker.h"
#include "platform/device/window.h"
#include "platform/screen/bands.h"
#include "shell/progress.h"
#include "tools/bench/tour.h"

#include <webp/decode.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr double coldLimit = 50; // ms
constexpr double coldFactor = 2;
constexpr double warmLimit = 8; // ms
constexpr double memoryLimit = 150;
constexpr std::size_t mostFrames = 200'000;
constexpr std::size_t mostBandBytes = 2'000'000;
constexpr std::size_t slowestShown = 3;

struct Frame {
    // A cold frame has pictures to decode, and follows a touch or enters a view. What an animation has to decode
    // counts against the animation.
    enum class Kind : std::uint8_t { Cold, Press, Animation };

    float time = 0;     // ms from the touch or tick until the display has the picture
    float decoding = 0; // ms that libwebp alone takes for the same pictures, on one core
    Kind kind = Kind::Animation;
    std::uint8_t level = 0;
    std::uint16_t place = 0;
};

// In the order of Frame::Kind, whose values printDetails uses as indices.
constexpr std::array kindNames{"cold", "press", "animation"};

// Does what the game's loop does, but never sleeps.
class Stopwatch final : public playtest::Driver {
public:
    explicit Stopwatch(platform::Window& window) : window_(window) {
        // Touched now, so that the second round's samples take no more memory.
        frames.resize(mostFrames);
        // Clearing keeps the capacity, so push_back does not move the frames until there are more
        // than mostFrames.
        frames.clear();
    }

    void touch(app::Game& game, const stage::Action& touch) override { frame(game, Frame::Kind::Press, touch); }

    void wait(app::Game& game, stage::Duration time) override {
        const auto refresh = std::chrono::duration_cast<stage::Duration>(window_.refreshTime());
        while (time > 0s) {
            // A step lasts as long as the stage is idle, but no less than one refresh and no more
            // than what is left. With 100 ms left and a refresh of 16 ms, an idle time of 40 ms
            // gives a step of 40 ms, one of 0 gives 16 ms, and none at all gives the whole 100 ms.
            const auto step = std::min(time, std::max(game.stage().idleFor().value_or(time), refresh));
            frame(game, Frame::Kind::Animation, [&] { game.advance(step); });
            time -= step;
        }
    }

    int level = 0;
    std::vector<Frame> frames;
    std::vector<std::string> places;

private:
    std::uint16_t placeOf(const app::Game& game) {
        const std::string name = game.level() ? game.level().label() : game.screen();
        const auto index = static_cast<std::uint16_t>(std::ranges::find(places, name) - places.begin());
        if (index == places.size()) places.push_back(name);
        return index;
    }

    void frame(app::Game& game, Frame::Kind kind, const stage::Action& cause) {
        const Clock::time_point start = Clock::now();
        window_.wait(0ms);
        cause();
        const auto painted = window_.show(game.stage().draw());
        window_.makeReady(game.stage().drawComing());
        // Read before the pictures are decoded again, so that the benchmark's own work is not
        // counted.
        const double time = millisecondsSince(start);
        if (!painted) throw std::runtime_error(painted.failure().why);
        if (!*painted) return;

        const double decoding = decodeBare(window_.madeTextures());
        const std::uint16_t place = placeOf(game);
        // Compares with the last frame recorded; the very first one counts as an entry.
        const bool entered = frames.empty() || frames.back().place != place;
        // An animation that decodes pictures within the same place keeps its kind, and a press
        // that decodes nothing stays a press.
        if (decoding > 0 && (kind == Frame::Kind::Press || entered)) kind = Frame::Kind::Cold;
        frames.push_back(
            {static_cast<float>(time), static_cast<float>(decoding), kind, static_cast<std::uint8_t>(level), place});
    }

    // Decodes the same pictures again as the yardstick for cold frames. Each band is a WebP file
    // of its own and overwrites the last in pixels_, since only the time matters.
    double decodeBare(std::span<const platform::Layer> layers) {
        double time = 0;
        for (const platform::Layer& layer : layers) {
            if (layer.recipe.kind != platform::Recipe::Kind::Picture) continue;
            for (const platform::Band& band : platform::bandsOf(*layer.picture)) {
                const Clock::time_point start = Clock::now();
                // The stride is four bytes a pixel. The buffer holds 500'000 pixels, and a larger
                // band makes libwebp return null, which ends the benchmark.
                if (!WebPDecodeBGRAInto(band.webp.data(), band.webp.size(), pixels_.data(), pixels_.size(),
                                        layer.picture->width * 4))
                    throw std::runtime_error("a picture cannot be decoded");
                time += millisecondsSince(start);
            }
        }
        return time;
    }

    platform::Window& window_;
    std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(mostBandBytes);
};

double peakMegabytes() {
    // VmHWM is the peak of resident memory, which does not fall when memory is given back. If the
    // word is missing, the stream has failed by the time the number is read.
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kibibytes = 0;
    if (!(status >> kibibytes)) throw std::runtime_error("the system does not tell the peak of memory");
    // The kernel counts in units of 1024 bytes: 150'000 of them are 153.6 MB.
    return kibibytes * 1024 / megabyte;
}

struct Figures {
    std::size_t count = 0;
    double time = 0; // 99th percentiles
    double decoding = 0;
    double worst = 0;

    std::string text() const {
        return fixed(time) + " ms (worst " + fixed(worst) + ", of " + std::to_string(count) + ")";
    }
};

Figures figuresOf(std::span<const Frame> frames, Frame::Kind kind, std::optional<int> level = {}) {
    std::vector<double> times;
    std::vector<double> decodings;
    for (const Frame& frame : frames) {
        // Without a level, each frame is compared with its own, and so passes.
        if (frame.kind != kind || frame.level != level.value_or(frame.level)) continue;
        times.push_back(frame.time);
        decodings.push_back(frame.decoding);
    }
    // The 99th percentiles of time and decoding are taken apart from each other, and may belong to
    // different frames. The 100th is the greatest value.
    return {times.size(), percentile(times, 99), percentile(decodings, 99), percentile(times, 100)};
}

void printDetails(Stopwatch& watch) {
    std::cout << "99th percentiles, with the menus that lead to each level:\n";
    for (const walk::Guide& guide : walk::guides()) {
        const Figures cold = figuresOf(watch.frames, Frame::Kind::Cold, guide.level);
        std::cout << "  level " << guide.level << ": cold " << cold.text() << ", bare " << fixed(cold.decoding)
                  << " ms; press " << figuresOf(watch.frames, Frame::Kind::Press, guide.level).text() << "; animation "
                  << figuresOf(watch.frames, Frame::Kind::Animation, guide.level).text() << '\n';
    }
    std::cout << "The slowest frames:\n";
    // This loses the order in time, which frame() needs to notice a new place, so it must wait
    // until the playing is over.
    std::ranges::sort(watch.frames, std::greater{}, &Frame::time);
    std::array<std::size_t, kindNames.size()> shown{};
    for (const Frame& frame : watch.frames) {
        const auto kind = static_cast<std::size_t>(frame.kind);
        // Counts each kind by itself, so the first three of each are its slowest.
        if (shown[kind]++ >= slowestShown) continue;
        std::cout << "  " << kindNames[kind] << ", level " << int{frame.level} << ", " << watch.places[frame.place]
                  << ": " << fixed(frame.time) << " ms, bare " << fixed(frame.decoding) << " ms\n";
    }
}

Rows rowsOf(std::span<const Frame> frames, std::array<double, 2> peaks) {
    const Figures cold = figuresOf(frames, Frame::Kind::Cold);
    const Figures press = figuresOf(frames, Frame::Kind::Press);
    const Figures animation = figuresOf(frames, Frame::Kind::Animation);
    const std::string warmTarget = "under " + fixed(warmLimit, 0) + " ms";
    // Cold frames are also held against the bare decoding: 30 ms against 20 ms shows as 1.50 x and
    // passes, as 30 is at most 2 x 20. The second peak has to meet two limits: after a first one
    // of 120 MB, 120.9 passes and 121 does not, and 150 is too much in any case.
    return {
        {"press to a picture not in memory, p99", cold.text(), "under " + fixed(coldLimit, 0) + " ms",
         cold.time < coldLimit},
        {"  against bare decoding, p99", fixed(cold.time / cold.decoding, 2) + " x " + fixed(cold.decoding) + " ms",
         "at most " + fixed(coldFactor, 0) + " x", cold.time <= coldFactor * cold.decoding},
        {"any other press, p99", press.text(), warmTarget, press.time < warmLimit},
        {"frame of a slide or animation, p99", animation.text(), warmTarget, animation.time < warmLimit},
        {"peak memory, all levels", fixed(peaks[0]) + " MB", "under " + fixed(memoryLimit, 0) + " MB",
         peaks[0] < memoryLimit},
        {"  after a second round", fixed(peaks[1]) + " MB", "no higher, to within 1 MB",
         peaks[1] < peaks[0] + 1 && peaks[1] < memoryLimit},
    };
}

} // namespace

Rows measureFrames(const std::filesystem::path& home) {
    const auto window = platform::Window::open("Mirthwick");
    if (!window) throw std::runtime_error(window.failure().why);
    playtest::Data data(MIRTHWICK_DATA_DIR, platform::SceneShelf::Keep::WhileInUse);
    platform::Loudspeaker music(data.folder / "music.ogg");
    music.startMusic();

    Stopwatch watch(**window);
    // The remote level comes first, where the level select opens. Its libraries stay in memory from then on.
    std::vector<walk::Guide> guides(walk::guides().begin(), walk::guides().end());
    std::stable_partition(guides.begin(), guides.end(),
                          [](const walk::Guide& guide) { return guide.level == shell::remoteLevel; });
    // Set before the session starts, as the frames on the way to the title are recorded as well.
    watch.level = guides.front().level;
    const auto session = startAtTitle(data, {.home = home, .driver = &watch});
    std::array<double, 2> peaks{};
    // One session plays both rounds, so that memory kept from the first would show in the second
    // peak.
    for (double& peak : peaks) {
        for (const walk::Guide& guide : guides) {
            watch.level = guide.level;
            chooseLevel(*session, guide.level);
            walk::Player player(*session);
            walk::walkThrough(guide, player);
            session->wait(2s);
        }
        peak = peakMegabytes();
    }
    printDetails(watch);
    return rowsOf(watch.frames, peaks);
}

} // namespace bench
