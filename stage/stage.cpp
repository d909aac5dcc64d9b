/*
 * Drives the stage: advance() alternates between releasing clips that have left and running one
 * due delay, so no clip is released in the middle of its own script.
 */
#include "stage/stage.h"

#include "stage/world.h"

#include <utility>

namespace stage {

void World::sweep() {
    while (!departed.empty()) {
        const auto gone = std::exchange(departed, {});
        schedule.prune();
        if (finger.dragOwner && !finger.dragOwner->alive) {
            finger.dragOwner = {};
            finger.drag = {};
        }
        // Handlers hold handles, so a clip often holds itself.
        for (const auto& clip : gone) {
            // These break the cycles that would keep the clips in memory.
            clip->press = clip->click = {};
            clip->frameScript = {};
            clip->parts.clear();
        }
        // Comes last, since clips point to their production without owning it.
        for (const auto& clip : gone) clip->ownProduction.reset();
    }
}

Stage::Stage() : world_(std::make_unique<World>()) {
    world_->root = std::make_shared<Instance>(*world_, world_->rootNode, nullptr, nullptr);
    // Counts as started because start() reads the production, and the root has none.
    world_->root->started = true;
}

Stage::~Stage() {
    world_->root->leaveStage();
    world_->sweep();
}

Clip Stage::root() const {
    return Clip(world_->root);
}

Duration Stage::now() const {
    return world_->schedule.now();
}

void Stage::advance(Duration time) {
    const Duration until = now() + time;
    do {
        world_->sweep();
    } while (world_->schedule.runNext(until));
}

std::optional<Duration> Stage::idleFor() const {
    return world_->schedule.idleFor();
}

void Stage::setTilt(float g) {
    world_->tilt = g;
}

} // namespace stage
