// Level 15, the ticket booth. README.md tells what everything is.
#pragma once

#include "engine/level.h"

namespace levels {

// Default member initialisers bind the references below before the constructor body runs, so the
// declare methods can already use them.
class level15 : public engine::Level {
public:
    static constexpr engine::Item peanuts{1}, programme{2}, crank{3}, coin{4}, ticket{5};

    level15() : Level(engine::manners::standard) {
        declareViews();
        declareShutter();
        declareCoin();
        declareWayIn();
    }

private:
    void declareViews();
    void declareShutter();
    void declareCoin();
    void declareWayIn();

    // The index matches the `.target` of the use that sets it, as 3 for the coin and bearPaid.
    bool& monkeyFed = used[1];
    bool& shutterUp = used[2];
    bool& bearPaid = used[3];
    bool& ticketShown = used[4];

    bool& domeOpen = open[1];
};

} // namespace levels
