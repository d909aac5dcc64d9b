// The clock, with the delays and animations that wait on it. Private to stage/.
#pragma once

#include "stage/instance.h"

#include <memory>
#include <optional>
#include <vector>

namespace stage {

class Schedule {
public:
    struct Delay {
        std::shared_ptr<Instance> owner;
        Duration wait{};
        Action action;
        bool repeats = false;
        bool endsWithFrame = false;
        bool turnsFrame = false; // it is the owner's next frame
    };

    Duration now() const { return now_; }
    std::optional<Duration> idleFor() const;

    Timer add(Delay delay);
    void animate(const std::shared_ptr<Instance>& clip, const Tween& to, Duration duration, Action done);

    // Moves the clock to the first delay due by `limit` and runs it. With none, moves it to `limit` and says so.
    bool runNext(Duration limit);
    // Forgets all that was cancelled or has lost its owner.
    void prune();

private:
    struct Waiting {
        Delay delay;
        Duration due{};
        std::uint64_t entry = 0; // the owner's, when the delay was set
        std::shared_ptr<bool> pending;

        bool stands() const;
    };

    struct Animation {
        std::shared_ptr<Instance> clip;
        Tween from;
        Tween to;
        Duration began{};
        Duration duration{};
        Timer end;
    };

    void moveClock(Duration time);

    Duration now_{};
    std::vector<Waiting> waiting_; // in the order set, which settles ties
    std::vector<Animation> animations_;
};

} // namespace stage
