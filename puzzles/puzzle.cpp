/*
 * Carries out what the puzzle kinds have in common: the effects of a success, a delay that may be
 * none, and work on a numbered family of clips. `succeed` bundles its later effects into one
 * action and chooses whether the puzzle's clip or the level times it. `Pieces` passes calls on to
 * its clips in number order.
 */
#include "puzzles/puzzle.h"

namespace puzzles {

void succeed(Level& level, const Clip& puzzle, const Success& success) {
    if (success.ad) level.interAdFun();
    // Holds copies of the puzzle and the success, as it may run after the caller's are gone.
    const auto arrive = [&level, puzzle, success] {
        success.opens.set();
        for (const Item item : success.spends) level.spend(item);
        if (!success.leadsTo.empty()) level.go(success.leadsTo);
        success.then.runOn(puzzle);
    };
    if (success.droppedOnLeaving || success.delay == Duration::zero()) {
        afterOrNow(puzzle, success.delay, arrive);
    } else {
        level.after(success.delay, arrive);
    }
}

void afterOrNow(const Clip& puzzle, Duration delay, Action action) {
    if (delay > Duration::zero()) {
        puzzle.step(delay, std::move(action));
    } else {
        action();
    }
}

Pieces::Pieces(const Clip& puzzle, std::string_view stem, std::size_t count) {
    while (clips_.size() < count) clips_.push_back(puzzle.child(stem, static_cast<int>(clips_.size()) + 1));
}

std::vector<int> Pieces::frames() const {
    std::vector<int> frames;
    frames.reserve(clips_.size());
    for (const Clip& piece : clips_) frames.push_back(piece.frame());
    return frames;
}

void Pieces::show(const std::vector<int>& frames) const {
    // More frames than pieces throw; pieces beyond the given frames stay as they are.
    for (std::size_t i = 0; i < frames.size(); ++i) clips_.at(i).go(frames[i]);
}

void Pieces::onPress(const std::function<void(const Clip&)>& handler) const {
    // One handler serves all the pieces, so any state it holds is common to them.
    const auto shared = std::make_shared<std::function<void(const Clip&)>>(handler);
    for (const Clip& piece : clips_) piece.onPress([shared, piece] { (*shared)(piece); });
}

void Pieces::stopListening() const {
    for (const Clip& piece : clips_) piece.stopListening();
}

} // namespace puzzles
