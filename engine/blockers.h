// What the player is kept from: the back button, the room, or everything. A clip holds a blocker for as long as it
// wants to and lives, so one that is left in the middle of its animation never leaves the player stuck.
#pragma once

#include "engine/manner.h"
#include "engine/words.h"

#include <vector>

namespace engine {

enum class Block {
    Back,      // the back button is hidden
    Room,      // the panel blocker covers the view and the back button; the bar stays free
    Everything // the stop blocker covers the bar too
};

class Blockers {
public:
    void attach(const Clip& level, const Manner& manner);

    void hold(Block what, const Clip& holder, bool held);
    // Whether the view on show offers a way back when nothing holds it.
    void offerBack(bool offered);
    // An open panel covers the room and dims it, whatever else comes and goes.
    void setPanelOpen(bool open);
    // Notices holders that have left the stage.
    void refresh();

private:
    struct Hold {
        Block what;
        Clip holder;

        bool operator==(const Hold&) const = default;
    };

    Clip back_;
    Clip room_;
    Clip everything_;
    std::vector<Hold> holds_;
    bool backOffered_ = false;
    bool panelOpen_ = false;
};

} // namespace engine
