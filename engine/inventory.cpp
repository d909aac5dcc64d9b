/*
 * Keeps item numbers in a packed row of slots and moves the clips to match. Changes to the row or
 * the page end in `placeobj`, which puts slots and icons where the page on show wants them. Adding
 * with `addstorage` or removing also runs `move_inv`, which closes a gap and updates the next
 * button. Selection is separate: `dummy_` is what is selected now, while `num_` outlasts a
 * deselect so that the last pressed item can still be marked.
 */
#include "engine/inventory.h"

#include "engine/names.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int pageSize = 5;
constexpr stage::Point parked{0.45F, -428.6F}; // off the bar's strip

constexpr float on = 1;
constexpr float off = 0.5F;
constexpr float offFaintly = 0.58F;

constexpr stage::Glow glow{.blur = 5, .strength = 4};  // the selected icon
constexpr stage::Glow glow1{.blur = 7, .strength = 5}; // its slot
constexpr stage::Glow glowvar{.colour = 0xFFFFCC, .alpha = 2, .blur = 2, .strength = 2};

// Slots count from 1 and pages from 0, so page 1 starts at slot 6.
constexpr int firstSlotOf(int page) {
    return page * pageSize + 1;
}

} // namespace

void Inventory::PageButton::set(float alpha) const {
    button.setAlpha(alpha);
    blocker.show(alpha < on);
}

void Inventory::attach(const Clip& level, const BarNames& names) {
    names_ = names;
    bar_ = level[names.bar];
    slots_.resize(static_cast<std::size_t>(names.slots));
    inVar_.assign(static_cast<std::size_t>(lastPage()) + 1, false);
    for (int number = 1; number <= slotCount(); ++number) {
        const Clip clip = bar_.child("pos", number);
        // The home is taken from the art now, because `placeobj` moves the slots later.
        slot(number) = {clip, clip.position()};
    }
    for (const Clip& clip : bar_.children()) {
        // The bar's other children, such as the slots, are passed over.
        if (clip.name() != numbered(names.icon, clip.number())) continue;
        icons_.at(static_cast<std::size_t>(clip.number())) = clip;
        clip.setPosition(parked);
        clip.hide();
    }

    next_ = {level["next_inv"], level[names.nextBlocker]};
    prev_ = {level["prev_inv"], level[names.prevBlocker]};
    next_.button.onPress([this] { movenext_inv(); });
    prev_.button.onPress([this] { moveprev_inv(); });
    next_.set(offFaintly);
    prev_.set(offFaintly);
}

void Inventory::armIcons(const std::function<void(Item)>& pressed) {
    for (const Clip& clip : icons_) clip.onPress([pressed, item = Item{clip.number()}] { pressed(item); });
}

Clip Inventory::icon(Item item) const {
    return bar_[numbered(names_.icon, item.number)];
}

Clip Inventory::iconState(Item item) const {
    return icon(item)[numbered(names_.iconState, item.number)];
}

void Inventory::showIcon(Item item, bool shown) const {
    icon(item).show(shown && holds(item));
}

int Inventory::lastPage() const {
    return (slotCount() - 1) / pageSize;
}

// Slot numbers start at 1, so 0 means not found. Looking for the number 0 finds the first empty
// slot, which is how `getfreespace` works.
int Inventory::slotOf(Item item) const {
    const auto found = std::ranges::find(slots_, item.number, &Slot::objectId);
    return found == slots_.end() ? 0 : static_cast<int>(found - slots_.begin()) + 1;
}

void Inventory::addstorage(Item item) {
    slipIn(item);
    move_inv();
}

void Inventory::slipIn(Item item) {
    // A full bar, or an item already held, leaves the slots unchanged.
    if (const int space = getfreespace(); space != 0 && !holds(item)) {
        slot(space).objectId = item.number;
        icon(item).show();
    }
    placeobj();
}

void Inventory::freeobject(Item item) {
    const int number = slotOf(item);
    if (number == 0) return;
    if (dummy_ == item) deselect();
    icon(item).setGlow({});
    icon(item).hide();
    // The glow is cleared before the gap closes, or `move_inv` would leave it on a slot that gets
    // another item.
    if (num_ == item) slot(number).clip.setGlow({});
    slot(number).objectId = 0;
    move_inv();
}

// One item moves down in each pass, a slot's glow with it, and the next button is looked at in each.
void Inventory::move_inv() {
    for (int pass = 0; pass < slotCount(); ++pass) {
        const int gap = getfreespace();
        // With the gap in the last slot there is nothing to move down, and `gap + 1` would be past
        // the end.
        if (gap == 0 || gap == slotCount()) break;
        applyNextButtonRules();
        if (!filled(gap + 1)) continue;
        // With 4, 0, 7, 9 in the slots, the first pass gives 4, 7, 0, 9 and the second 4, 7, 9, 0.
        std::swap(slot(gap).objectId, slot(gap + 1).objectId);
        slot(gap).clip.setGlow(slot(gap + 1).clip.glow());
        slot(gap + 1).clip.setGlow({});
    }
    placeobj();
}

void Inventory::applyNextButtonRules() {
    if (filled(firstSlotOf(1)) && !inVar_[1]) next_.set(off);
    // The last page has none after it, and the index below would run past `inVar_`.
    if (scount1_ == lastPage()) return;

    // The first page is hopeful: being full is enough to turn the button on, if only to have it turned off below.
    const int following = firstSlotOf(scount1_ + 1);
    // `auto` gives a reference into the `vector<bool>`, so the assignments below change `inVar_`
    // itself; a plain `bool` would lose them. On the first page with five items the button goes on
    // and off again in one call; with six it stays on.
    auto available = inVar_[static_cast<std::size_t>(scount1_) + 1];
    if (!available && filled(scount1_ == 0 ? pageSize : following)) {
        available = true;
        next_.set(on);
    }
    if (available && !filled(following)) {
        available = false;
        next_.set(off);
    }
}

void Inventory::checkout() {
    for (int page = 1; page <= lastPage(); ++page) inVar_[static_cast<std::size_t>(page)] = filled(firstSlotOf(page));
}

void Inventory::movenext_inv() {
    checkout();
    ++scount1_;
    prev_.set(on);
    // The page is tested first: with thirty slots, the page after the last would start at slot 31.
    const bool more = scount1_ < lastPage() && filled(firstSlotOf(scount1_ + 1));
    const float dimmed = scount1_ == 1 ? off : offFaintly;
    next_.set(more ? on : dimmed);
    placeobj();
}

void Inventory::moveprev_inv() {
    checkout();
    // Done before the page number drops: the page being left becomes the next one, so from page 2
    // it is slot 11 that decides.
    next_.set(filled(firstSlotOf(scount1_)) ? on : off);
    --scount1_;
    prev_.set(scount1_ > 0 ? on : off);
    placeobj();
}

// Puts every slot where the page on show wants it, and every icon on its slot.
void Inventory::placeobj() {
    for (int number = 1; number <= slotCount(); ++number) {
        // On page 1, slot 6 gets place 1 and sits at the first slot's home, while slot 5 gets
        // place 0 and is parked.
        const int place = number - scount1_ * pageSize;
        const stage::Point position = place >= 1 ? slot(place).home : parked;
        slot(number).clip.setPosition(position);
        // The tag is what `heldItems` reads from outside.
        slot(number).clip.setTag(slot(number).objectId);
        icons_[static_cast<std::size_t>(slot(number).objectId)].setPosition(position);
    }
}

void Inventory::select(Item item, PreviousMark mark) {
    fillnull();
    // The earlier press is kept before `num_` is overwritten, for the mark.
    const std::optional<Item> previous = std::exchange(num_, item);
    dummy_ = item;
    if (mark == PreviousMark::BeforeGlow) markLastPressed(previous);
    icon(item).setGlow(glow);
    // The item has to be held: `slotOf` gives 0 otherwise, and there is no slot 0.
    slot(slotOf(item)).clip.setGlow(glow1);
    if (mark == PreviousMark::AfterGlow) markLastPressed(previous);
}

void Inventory::fillnull() const {
    clearSlotGlows();
    for (const Clip& clip : icons_) clip.setGlow({});
}

void Inventory::clearSlotGlows() const {
    for (const Slot& each : slots_) each.clip.setGlow({});
}

void Inventory::markLastPressed(std::optional<Item> item) const {
    // Nothing has been pressed before the first selection.
    if (!item) return;
    icon(*item).setAlpha(1);
    icon(*item).setGlow(glowvar);
}

} // namespace engine
