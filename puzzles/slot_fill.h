// Slots that each take an item, with something that happens when the last is filled. It is made of use rules, so it
// is declared once for the level rather than started on a clip.
#pragma once

#include "puzzles/puzzle.h"

#include <memory>
#include <optional>
#include <string>

namespace puzzles {

struct Slot {
    engine::Target target;
    // One item, or with free pairing several, of which it takes any.
    std::vector<Item> takes;
    engine::Sets filled;
    // The paths of the clips that show it, in whichever views they stand.
    std::vector<std::string> shownBy;
    // Their frame once it is filled with the first item of `takes`; the next frame is the next item's.
    int frame = 2;
};

struct SlotFill {
    std::vector<Slot> slots;
    std::string view; // empty for any
    When needs;
    bool inOrder = false;
    // With `Spend::Item`, an item that several slots need stays until the last of them.
    engine::Spend spends = engine::Spend::Item;
    bool hidesTargets = false;
    // Its `then` is run on the clip that holds the last target.
    Success success;
};

struct Filling;

// What a slot fill has taken so far, for the level and its other puzzles to read.
class FilledSlots {
public:
    FilledSlots() = default;
    explicit FilledSlots(std::shared_ptr<const Filling> filling) : filling_(std::move(filling)) {}

    // The frame that slot `number`, counted from 1, has shown since it was filled; 0 while it is empty.
    int frame(int number) const;
    // The item that filled the last empty slot, once there is none.
    std::optional<Item> last() const;

private:
    std::shared_ptr<const Filling> filling_;
};

// Every slot needs its `filled` flag.
FilledSlots slotFill(Level& level, SlotFill fill);

} // namespace puzzles
