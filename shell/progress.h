// Every level's time and score, and how they get into the progress store and out of it.
#pragma once

#include "platform/store.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace shell {

inline constexpr int levelCount = 15;
inline constexpr int remoteLevel = 15;

// Levels count from 1. A level's first stored time and first stored score stay for good.
class Progress {
public:
    // A store that cannot be written is named in one line of `complaints`, and the values wait in memory for the next
    // store step.
    Progress(platform::Store& store, std::ostream& complaints);

    // The keys of the store, with the values that the game takes from it.
    static bool keeps(const std::string& key, std::int64_t value);

    // How many level buttons are open.
    int selectCnt() const { return selectCnt_; }
    int gameScore(int level) const { return gameScore_.at(level - 1); }
    std::int64_t overallScore() const;
    std::int64_t overallTime() const;

    // One more second in a level.
    void timerFunc(int level);
    // The score step: a store step, unless it is the remote level's, and then the score from the level's time.
    void scoreFunc(int level);
    // The store step, at the end of level `lev`. It stores every level, also one that was only begun.
    void incFunc(int lev);
    // Takes the stored scores and times back into memory.
    void final_refresh();

private:
    using PerLevel = std::array<int, levelCount>;

    // Overwrites `value` if the store holds a number from 1 to `most`.
    void recall(const std::string& key, int& value, int most) const;
    void recallAll(const std::string& stem, PerLevel& values) const;
    void storeFirst(const std::string& stem, PerLevel& values);

    platform::Store& sharedObj_;
    std::ostream& complaints_;
    bool complained_ = false; // since the store was last written
    int selectCnt_ = levelCount;
    PerLevel gameScore_{};
    PerLevel timeCount_{}; // seconds
};

// "01:01" for 61 seconds; the minutes have no upper limit.
std::string minutesAndSeconds(std::int64_t seconds);

} // namespace shell
