// The ways in which groups of levels differ in running on the one engine. A '#' in a name stands for a number.
#pragma once

#include "engine/words.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace engine {

using namespace std::chrono_literals;

struct BarNames {
    std::string_view bar = "storagedevice";
    std::string_view icon = "stobj#";
    std::string_view iconState = "obj#"; // the icon's child whose frame is its state; empty if that is the icon's own
    std::string_view nextBlocker = "nhit";
    std::string_view prevBlocker = "phit";
    int slots = 30; // `pos1` to `pos<slots>`, shown five at a time
};

struct PanelManner {
    std::string_view panel = "panel#";
    std::string_view closeButton = "close1";
    Gesture closeGesture = Gesture::Click;
    Duration slide = 500ms;
    // Where a closed panel waits; without one it is hidden in place. It opens where the art has put it.
    std::optional<stage::Point> out = stage::Point{-1037, 331};
    // Whether the selection outlasts the opening and closing of a panel.
    bool keepsSelection = false;
    // Whether an item that was selected while the panel was open goes on glowing after it has closed.
    bool leavesIconGlow = false;
};

// What a press on a target does when the item in hand has no rule there.
enum class Miss {
    Deselects,
    KeepsSelection, // and the glows
    ClearsGlows     // but keeps the selection
};

struct Manner {
    BarNames bar;
    PanelManner panels;
    std::string_view thing = "thing#";
    std::string_view target = "hitstobj#";
    std::string_view backButton = "back_btn";
    std::string_view panelBlocker = "panel_stop_mc";
    std::string_view stopBlocker = "stop_mc"; // empty in a level that has none
    Gesture jumpGesture = Gesture::Click;
    Duration startDelay = 0ms;
    // If given, the level opens on an unlabelled frame 1 that takes no touch for this long, then passes to frame 2,
    // and the level starts there.
    Duration opening = 0ms;
    Miss miss = Miss::Deselects;
    // Whether the back button leaves a faint mark on the icon that was pressed last, and drops the selection.
    bool backMarksIcon = false;
    bool backDropsSelection = false;
    // Whether selecting an item leaves the faint mark on the one selected before. Items numbered up to
    // `markOutlastsGlowUpTo` that are selected again end with the mark rather than the glow.
    bool selectionMarksPrevious = false;
    int markOutlastsGlowUpTo = 0;
};

namespace manners {

// Levels 6 to 9, 14 and 15: panels slide in from the side.
inline constexpr Manner standard{};

// Levels 1 and 10: two overview pages, and everything reacts on the press.
inline constexpr Manner pages{
    .bar = {.bar = "inventory", .icon = "obj#", .iconState = ""},
    .panels = {.panel = "panel#_mc",
               .closeButton = "close#",
               .closeGesture = Gesture::Press,
               .slide = 0ms,
               .out = std::nullopt,
               .keepsSelection = true,
               .leavesIconGlow = true},
    .thing = "object#",
    .panelBlocker = "panel_mc",
    .stopBlocker = "",
    .jumpGesture = Gesture::Press,
    .miss = Miss::KeepsSelection,
    .backMarksIcon = true,
};

// Level 10: level 1's pages, with a bar of fifteen slots, an opening, and marks that follow the selection.
inline constexpr Manner parade{
    .bar = {.bar = "inventory", .icon = "obj#", .iconState = "", .slots = 15},
    .panels = {.panel = "panel#_mc",
               .closeButton = "close#",
               .closeGesture = Gesture::Press,
               .slide = 0ms,
               .out = std::nullopt,
               .keepsSelection = true},
    .thing = "object#",
    .panelBlocker = "panel_mc",
    .stopBlocker = "",
    .jumpGesture = Gesture::Press,
    .opening = 1000ms,
    .miss = Miss::ClearsGlows,
    .backMarksIcon = true,
    .backDropsSelection = true,
    .selectionMarksPrevious = true,
    .markOutlastsGlowUpTo = 4,
};

// Levels 2 and 3: panels appear at once, and their item stays selected.
inline constexpr Manner instant{
    .bar = {.bar = "inventory", .icon = "obj#", .iconState = "", .nextBlocker = "next_hit", .prevBlocker = "prev_hit"},
    .panels = {.panel = "panel#_mc",
               .closeButton = "close#",
               .slide = 0ms,
               .out = stage::Point{633, 1265},
               .keepsSelection = true,
               .leavesIconGlow = true},
    .target = "hitobj#",
    .backButton = "backbtn",
    .panelBlocker = "panel_stop",
    .stopBlocker = "",
    .jumpGesture = Gesture::Press,
    .startDelay = 100ms,
};

// Levels 11 to 13: the standard manner, with a close button of its own number in each panel.
inline constexpr Manner closesNumbered{.panels = {.closeButton = "close#", .out = stage::Point{-1037, 327}}};

// Levels 4 and 5: panels rise from below.
inline constexpr Manner rising{
    .panels = {.panel = "panel#_mc",
               .closeButton = "close#_mc",
               .out = stage::Point{580, 1500},
               .leavesIconGlow = true},
    .startDelay = 10ms,
};

} // namespace manners
} // namespace engine
