#include "shell/progress.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <ostream>

namespace shell {
namespace {

constexpr int oneSecondScore = 50000 * 100;
constexpr int mostSelectCnt = levelCount + 1;
constexpr int mostInt = std::numeric_limits<int>::max();

constexpr const char* selectCntKey = "selectCnt";
constexpr const char* scoreStem = "gameScore";
constexpr const char* timeStem = "timeCount";

} // namespace

Progress::Progress(platform::Store& store, std::ostream& complaints) : sharedObj_(store), complaints_(complaints) {
    recall(selectCntKey, selectCnt_, mostSelectCnt);
    final_refresh();
}

bool Progress::keeps(const std::string& key, std::int64_t value) {
    if (key == selectCntKey) return value >= 1 && value <= mostSelectCnt;
    for (int level = 1; level <= levelCount; ++level) {
        const std::string number = std::to_string(level);
        if (key == scoreStem + number || key == timeStem + number) return value >= 1 && value <= mostInt;
    }
    return false;
}

std::int64_t Progress::overallScore() const {
    return std::accumulate(gameScore_.begin(), gameScore_.end(), std::int64_t{0});
}

std::int64_t Progress::overallTime() const {
    return std::accumulate(timeCount_.begin(), timeCount_.end(), std::int64_t{0});
}

void Progress::timerFunc(int level) {
    int& seconds = timeCount_.at(level - 1);
    if (seconds < mostInt) ++seconds;
}

void Progress::scoreFunc(int level) {
    if (level != remoteLevel) incFunc(level);
    const int seconds = timeCount_.at(level - 1);
    gameScore_.at(level - 1) = seconds > 0 ? oneSecondScore / seconds : 0;
}

// What another game has stored meanwhile counts as stored, so the first value of a level stays in either.
void Progress::incFunc(int lev) {
    const auto failure = sharedObj_.update([this, lev] {
        if (selectCnt_ < mostSelectCnt) {
            recall(selectCntKey, selectCnt_, mostSelectCnt);
            selectCnt_ = std::max(selectCnt_, lev + 1);
            sharedObj_.set(selectCntKey, selectCnt_);
        }
        storeFirst(scoreStem, gameScore_);
        storeFirst(timeStem, timeCount_);
    });
    if (failure && !complained_) {
        complaints_ << "progress cannot be stored, and is kept until it can: " << failure->why << '\n';
    }
    complained_ = failure.has_value();
}

void Progress::final_refresh() {
    recallAll(scoreStem, gameScore_);
    recallAll(timeStem, timeCount_);
}

void Progress::recall(const std::string& key, int& value, int most) const {
    const std::optional<std::int64_t> stored = sharedObj_.get(key);
    if (stored && *stored >= 1 && *stored <= most) value = static_cast<int>(*stored);
}

void Progress::recallAll(const std::string& stem, PerLevel& values) const {
    int level = 0;
    for (int& value : values) recall(stem + std::to_string(++level), value, mostInt);
}

void Progress::storeFirst(const std::string& stem, PerLevel& values) {
    int level = 0;
    for (int& value : values) {
        const std::string key = stem + std::to_string(++level);
        if (value == 0) continue;
        recall(key, value, mostInt);
        sharedObj_.set(key, value);
    }
}

std::string minutesAndSeconds(std::int64_t seconds) {
    const auto twoDigits = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

} // namespace shell
