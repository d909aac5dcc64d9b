/*
 * Plays the game through its own stage and keeps a script of the input. Each input method appends
 * a line in the form that the line protocol reads, then acts. Touches and waits go through the
 * driver if there is one and otherwise straight to the game; tilting, going back and changing
 * activation go straight to the game either way. Looking and taking shots leave the script alone.
 */
#include "tools/playtest/session.h"

#include "engine/held_items.h"
#include "platform/screen/canvas.h"

#include <array>
#include <charconv>

namespace playtest {
namespace {

using platform::Failure;
using stage::Clip;
using stage::Point;

bool pathEndsIn(const Clip& clip, std::string_view end) {
    // Turns a clip away by its own name before its whole path is built. An empty name would fit
    // any ending, so unnamed clips are refused first.
    if (clip.name().empty() || !end.ends_with(clip.name())) return false;
    // The dot put before both sides makes only whole names match: "b.c" fits "a.b.c" but not
    // "a.xb.c".
    return ('.' + clip.path()).ends_with('.' + std::string(end));
}

// Lists a parent before its children. An unnamed clip is left out, but its children are still
// visited.
void describe(const stage::Stage& stage, const Clip& clip, std::vector<SeenClip>& seen) {
    if (!clip.name().empty()) {
        seen.push_back({clip.path(), clip.frame(), clip.shown(), clip.box(), stage.reach(clip), clip.text()});
    }
    for (const Clip& child : clip.children()) describe(stage, child, seen);
}

// The shortest text that reads back as the same number.
void append(std::string& text, auto number) {
    // The shortest form of a double needs at most 24 characters, so to_chars cannot run out of
    // room here.
    std::array<char, 32> digits{};
    text += ' ';
    text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
}

} // namespace

// Constructor and destructor are defined here because canvas_ needs the complete Canvas type to
// destroy what it holds, and the header only declares that type.
Session::Session() = default;

Session::~Session() = default;

platform::Result<std::unique_ptr<Session>> Session::start(Data& data, const Options& options) {
    // The session is made before the game because its silence_ serves as the game's sound and
    // browser. make_unique could not reach the private constructor.
    std::unique_ptr<Session> session(new Session);
    auto game = app::Game::make({.dataFolder = data.folder,
                                 .configFolder = options.home,
                                 .storeFolder = options.home,
                                 .seed = options.seed,
                                 .startLevel = options.level,
                                 .scenes = data.scenes,
                                 .sound = session->silence_,
                                 .browser = session->silence_,
                                 .levels = options.levels,
                                 .downloads = options.downloads});
    if (!game) return game.failure();
    session->game_ = std::move(*game);
    session->driver_ = options.driver;
    return session;
}

// Each command is recorded before it acts, so a script includes the one that threw.
void Session::record(std::string_view command, auto... numbers) {
    // Down at 12.5, 40 gives the line "down 12.5 40".
    script_ += command;
    (append(script_, numbers), ...);
    script_ += '\n';
}

void Session::touch(void (stage::Stage::*gesture)(Point), Point finger) {
    // The callable refers to this call's own parameters, so a driver must run it before its touch
    // returns and must not keep it.
    const auto act = [&] { (game_->stage().*gesture)(finger); };
    driver_ ? driver_->touch(*game_, act) : act();
}

void Session::down(Point finger) {
    record("down", finger.x, finger.y);
    touch(&stage::Stage::down, finger);
}

void Session::move(Point finger) {
    record("move", finger.x, finger.y);
    touch(&stage::Stage::move, finger);
}

void Session::up(Point finger) {
    record("up", finger.x, finger.y);
    touch(&stage::Stage::up, finger);
}

// Goes to touch directly, since calling down() and up() would add two more lines to the script.
void Session::tap(Point finger) {
    record("tap", finger.x, finger.y);
    touch(&stage::Stage::down, finger);
    touch(&stage::Stage::up, finger);
}

// Gathers every match before touching anything, so that an ambiguous path can be answered with the
// full list. Only a press that goes ahead is recorded; a failed one leaves both game and script
// unchanged.
std::optional<Failure> Session::press(std::string_view path) {
    std::vector<Point> points;
    std::string found;
    for (const Clip& clip : stage().listeners()) {
        // A clip without a reachable point is passed over, so a covered namesake does not make the
        // path ambiguous.
        if (const auto point = pathEndsIn(clip, path) ? stage().reach(clip) : std::nullopt) {
            points.push_back(*point);
            found += ' ' + clip.path();
        }
    }
    if (points.empty()) return Failure{"no reachable clip's path ends in " + std::string(path)};
    if (points.size() > 1) return Failure{"several reachable clips' paths end in " + std::string(path) + ':' + found};

    record("press " + std::string(path));
    touch(&stage::Stage::down, points.front());
    touch(&stage::Stage::up, points.front());
    return std::nullopt;
}

void Session::wait(stage::Duration time) {
    record("wait", std::chrono::duration<double, std::milli>(time).count());
    driver_ ? driver_->wait(*game_, time) : game_->advance(time);
}

void Session::tilt(float g) {
    record("tilt", g);
    game_->stage().setTilt(g);
}

void Session::back() {
    record("back");
    game_->back();
}

void Session::activate() {
    record("activate");
    game_->activate();
}

void Session::deactivate() {
    record("deactivate");
    game_->deactivate();
}

std::optional<Failure> Session::shot(const std::filesystem::path& file) {
    if (!canvas_) canvas_ = std::make_unique<platform::Canvas>();
    return canvas_->shoot(stage().draw(), file);
}

std::vector<SeenClip> Session::look() const {
    std::vector<SeenClip> seen;
    describe(stage(), stage().root(), seen);
    return seen;
}

std::vector<int> Session::bar() const {
    return engine::heldItems(level());
}

} // namespace playtest
