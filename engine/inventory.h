// The item bar: slots shown five at a time (thirty, unless the manner says otherwise), kept packed in pick-up order,
// and the selected item.
#pragma once

#include "engine/manner.h"
#include "engine/words.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

// Where the faint mark of the item selected before goes when another is selected.
enum class PreviousMark { None, BeforeGlow, AfterGlow };

class Inventory {
public:
    // Takes over the bar and its page buttons in a new level's art, and puts every icon out of sight.
    void attach(const Clip& level, const BarNames& names);
    // From now on a press on an icon calls `pressed`.
    void armIcons(const std::function<void(Item)>& pressed);

    bool holds(Item item) const { return slotOf(item) != 0; }
    Clip icon(Item item) const;
    // The clip whose frame tells how far the item has come.
    Clip iconState(Item item) const;
    // A hidden icon keeps its slot. One whose item is not held cannot be shown.
    void showIcon(Item item, bool shown) const;

    // Puts an item into the first free slot, unless it is held already.
    void addstorage(Item item);
    // The same, but the page buttons do not notice until the bar next changes.
    void slipIn(Item item);
    // Takes an item out and closes the gap. It does nothing if the item is not held.
    void freeobject(Item item);

    std::optional<Item> selected() const { return dummy_; }
    // Selects the item, and makes it and its slot the only ones that glow, but for the mark, if asked for, on the item
    // pressed before. The later of glow and mark wins on an item pressed twice.
    void select(Item item, PreviousMark mark = PreviousMark::None);
    // Leaves the glows as they are.
    void deselect() { dummy_.reset(); }
    // Clears every glow of the bar.
    void fillnull() const;
    void clearSlotGlows() const;
    void markLastPressed() const { markLastPressed(num_); }

private:
    struct Slot {
        Clip clip;
        stage::Point home;
        int objectId = 0; // the item in it, or 0
    };

    struct PageButton {
        Clip button;
        Clip blocker;

        // Anything less than opaque is off.
        void set(float alpha) const;
    };

    Slot& slot(int number) { return slots_[static_cast<std::size_t>(number - 1)]; }
    bool filled(int number) const { return slots_[static_cast<std::size_t>(number - 1)].objectId != 0; }
    int slotOf(Item item) const;
    int getfreespace() const { return slotOf(Item{}); }
    int slotCount() const { return static_cast<int>(slots_.size()); }
    int lastPage() const;
    void move_inv();
    void applyNextButtonRules();
    void checkout();
    void movenext_inv();
    void moveprev_inv();
    void placeobj();
    void markLastPressed(std::optional<Item> item) const;

    BarNames names_;
    Clip bar_;
    std::vector<Slot> slots_;
    std::array<Clip, std::tuple_size_v<Flags>> icons_; // by item number
    PageButton next_;
    PageButton prev_;
    int scount1_ = 0;           // the page on show, from 0
    std::vector<bool> inVar_;   // by page, from page 1: it had an item when last looked at
    std::optional<Item> dummy_; // the selected item
    std::optional<Item> num_;   // the item pressed last
};

} // namespace engine
