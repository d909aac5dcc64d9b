// The rows in which a level describes its close-ups, use rules, counter items and end.
#pragma once

#include "engine/words.h"
#include "shell/services.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct CloseUp {
    int panel = 0; // if it is not the item's own number
    When needs;    // until this holds, a press only selects the item
    // The icon's state, set on closing.
    std::vector<Look> icon;
    // What is inside it: once all of these are taken, closing it leaves the item spent.
    std::vector<Item> holds;
    // If this holds on closing, the item has given what it had and leaves the bar.
    When spentOnce = never();
    // Both are run on the panel.
    Effect onOpen;
    Effect onClose;
    // Gets the sideways acceleration, ten times a second while the panel is open.
    std::function<void(float)> onTilt;
};

// A target's number, or the end of its path.
using Target = std::variant<int, std::string>;

// What a use does to the item.
enum class Spend {
    Item,    // it leaves the bar
    Nothing, // it stays
    Icon,    // its icon is hidden and its slot kept
    Unit     // a counter item counts down, and leaves at nought
};

struct Use {
    Target target;
    std::string view; // empty for any
    When needs;
    // The used flag. Once it is set the rule is done, and a target with no rule left stops listening.
    Sets sets;
    Spend spends = Spend::Item;
    // The target is a picture of what was in the way: it is hidden from this use on.
    bool hidesTarget = false;
    bool ad = false;
};

// An item that is put together from parts. It enters the bar with the first.
struct Counter {
    // The ends of the parts' paths.
    std::vector<std::string> parts;
    // Where in the icon the count is written. Without one, the icon's picture `obj<n>` turns opaque for part n.
    std::string_view text;
    Sets completes;
    // Runs for each part, before the item is stored.
    Action onPart;
};

// How long a way out that has just opened stays in view before the level's end screen, so that it is seen open.
inline constexpr Duration wayOutSeen = std::chrono::milliseconds(1500);

struct Ending {
    Duration delay{}; // between the score step and the change of screen
    std::string_view screen = shell::levelCompleteScreen;
    bool storesScore = true;
};

} // namespace engine
