/*
 * Takes a visit of the play screen through its stages: art is prepared first, entering replaces
 * the visit's state, and after a short delay the level is made or the remote one started. What is
 * scheduled hangs on the visit's holder clip. Pausing, resuming and scoring decide together
 * whether the one-second timer runs.
 */
#include "shell/level_host.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace shell {
namespace {

using namespace std::chrono_literals;

constexpr auto startDelay = 10ms;

// The frames of the remote level's indicator: waiting for it, and given up for this visit.
constexpr int waitingFrame = 1;
constexpr int shutFrame = 2;
constexpr auto tick = 1s;

} // namespace

LevelHost::LevelHost(stage::Clip document, std::span<const LevelEntry> levels, SceneSource scenes,
                     const RemoteSource& remote, Progress& progress, const Ads& ads, std::uint32_t seed)
    : document_(std::move(document)), levels_(levels), scenes_(std::move(scenes)), remote_(remote), progress_(progress),
      ads_(ads), random_(seed) {}

std::optional<platform::Failure> LevelHost::prepare(int level) {
    assert(offers(level));
    // Art from an earlier choice is dropped first, so a failed load leaves nothing behind to be
    // entered.
    prepared_.reset();
    if (level == remoteLevel) return std::nullopt;
    auto art = scenes_("level" + std::to_string(level));
    if (!art) return art.failure();
    prepared_ = std::move(*art);
    return std::nullopt;
}

void LevelHost::enter(int level) {
    assert(level == remoteLevel || prepared_);
    // A whole new Visit clears the paused and scored flags and the clips of the visit before. The
    // art is moved out, so a built-in level has to be prepared again before each entry.
    visit_ = {.level = level, .holder = document_["cont_mc"], .art = std::move(prepared_)};
    showOphide(false);
    document_["loader_mc"].hide();
    visit_.holder.after(startDelay, [this] { startFunc(); });
}

const LevelEntry* LevelHost::entryOf(int level) const {
    const auto entry = std::ranges::find(levels_, level, &LevelEntry::number);
    return entry == levels_.end() ? nullptr : &*entry;
}

void LevelHost::startFunc() {
    if (visit_.level == remoteLevel) return startRemote();

    const std::string name = "level" + std::to_string(visit_.level);
    // The entry exists because preparing the level required that it be offered.
    visit_.bgClip = entryOf(visit_.level)->make({visit_.holder, name, std::move(visit_.art), *this});
}

void LevelHost::startRemote() {
    const auto onChildComplete = [this](const stage::Clip& level) {
        document_["loader_mc"].hide();
        visit_.remote = level;
        // Started only once the level has arrived, so the time spent loading it is not counted.
        startTimer();
    };
    const auto onFailure = [this] { document_["loader_mc"].go(shutFrame); };
    document_["loader_mc"].go(waitingFrame);
    document_["loader_mc"].show();
    remote_.start({visit_.holder, *this, onChildComplete, onFailure});
}

void LevelHost::pause() {
    visit_.paused = true;
    visit_.tId.cancel();
}

void LevelHost::resume() {
    visit_.paused = false;
    startTimer();
}

void LevelHost::startTimer() {
    // An open options panel holds back a timer that is asked for meanwhile, and a scored level
    // counts no more time in this visit.
    if (visit_.paused || visit_.scored) return;
    // A repeated call replaces the running timer, where two would count each second twice.
    visit_.tId.cancel();
    visit_.tId = visit_.holder.every(tick, [this] { progress_.timerFunc(visit_.level); });
}

void LevelHost::showOphide(bool shown) {
    document_["ophide"].show(shown);
}

void LevelHost::hideOptions() {
    document_["options"].hide();
}

void LevelHost::interAdFun() {
    ads_.interAdFun();
}

void LevelHost::scoreFunc() {
    visit_.scored = true;
    visit_.tId.cancel();
    progress_.scoreFunc(visit_.level);
}

void LevelHost::incFunc() {
    progress_.incFunc(visit_.level);
}

void LevelHost::showScreen(std::string_view label) {
    // A handler may run on after its level has ended, but by then the screen is no longer its to change.
    if (visit_.holder) document_.go(label);
}

} // namespace shell
