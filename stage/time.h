// The game's clock: a unit in which both a millisecond and a frame are whole.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace stage {

using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 3000>>;

// Timelines run at 30 frames a second.
inline constexpr Duration frameTime{100};

using Action = std::function<void()>;

// A hold on a delay or an interval. Dropping it cancels nothing: what is pending belongs to its clip.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::shared_ptr<bool> pending) : pending_(std::move(pending)) {}

    bool pending() const { return pending_ && *pending_; }
    void cancel() {
        if (pending_) *pending_ = false;
    }

private:
    std::shared_ptr<bool> pending_;
};

} // namespace stage
