// What every level is made of. A level's constructor declares its views, items, props and puzzles; the engine then
// wires each clip as it appears, so that a view is always rebuilt from the flags and never patched.
//
// Things, counter parts and use targets are wired by name wherever they stand. One without a press area is a picture.
#pragma once

#include "engine/blockers.h"
#include "engine/inventory.h"
#include "engine/manner.h"
#include "engine/prop.h"
#include "engine/tables.h"
#include "engine/view.h"
#include "engine/words.h"
#include "shell/services.h"

#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Level {
public:
    explicit Level(const Manner& manner) : manner_(manner) {}
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // Puts the level on the stage, which keeps it for as long as its clip lives.
    static Clip start(const std::shared_ptr<Level>& level, const shell::LevelSetting& setting);

    // Declarations, made before the level starts.

    // A main view: it has no back button.
    View& wall(std::string_view label) { return view(label, {}); }
    View& view(std::string_view label, View::Place place);
    // Views that need nothing said but where back leads.
    void views(std::initializer_list<std::string_view> labels, View::Place place);
    // The clip at this path from the level. A path may be declared more than once; all declarations hold.
    Prop& prop(const std::string& path);
    void closeUp(Item item, CloseUp closeUp = {});
    // The effect is run on the clip that holds the target.
    void use(Item item, Use use, Effect effect = {});
    void counter(Item item, Counter counter);
    // The item's thing cannot be taken before this holds.
    void takeableOnce(Item item, When condition);

    // Hooks: each runs before what it is named for, except that `onPickUp` finds the taken flag set already and
    // `onSelect` the item selected.
    void onFirstStart(Action hook) { onFirstStart_.push_back(std::move(hook)); }
    void onBack(Action hook) { onBack_.push_back(std::move(hook)); }
    void onHotspot(Action hook) { onHotspot_.push_back(std::move(hook)); }
    void onViewChange(Action hook) { onViewChange_.push_back(std::move(hook)); }
    void onPickUp(Item item, Action hook) { onPickUp_.emplace(item.number, std::move(hook)); }
    void onSelect(std::function<void(Item)> hook) { onSelect_.push_back(std::move(hook)); }

    // State, to be read at once or named in a table as a condition.

    const bool& taken(Item item) const { return th_.at(static_cast<std::size_t>(item.number)); }
    // Its close-up has been opened.
    const bool& lookedAt(Item item) const { return lookedAt_.at(static_cast<std::size_t>(item.number)); }
    // A counter's part has been collected; `part` is as the counter's row gives it.
    When collected(std::string part) const;
    // The clip at this path, as it is now, shows this frame or a later one.
    When reached(std::string path, int frame) const;
    // The item's icon shows this state.
    When iconShows(Item item, int frame) const;

    // While the level runs.

    const Clip& root() const { return root_; }
    Clip clip(std::string_view path) const { return root_[path]; }
    const std::string& currentView() const { return root_.label(); }
    // Enters a view, afresh even if it is on show.
    void go(std::string_view label);
    // An effect that does so, at once or later.
    Effect leadTo(std::string_view label, Later later = {});
    // Sends the clip at this path to a frame: an effect, a hook or an action.
    auto send(std::string path, int frame) const {
        return [this, path = std::move(path), frame] { clip(path).go(frame); };
    }
    // A delay that arrives wherever the player is by then. One that should be dropped with a clip is that clip's.
    void after(Duration delay, Action action) const { root_.after(delay, std::move(action)); }

    Inventory& inventory() { return inventory_; }
    // Stores an item as if its thing had been taken, unless it has been.
    void give(Item item);
    // The same, but the bar is not packed and its page buttons do not notice until it next changes.
    void slipIn(Item item);
    void spend(Item item) { inventory_.freeobject(item); }
    // An effect for a close-up's content: the item's icon shows the same frame, if it has that many.
    Effect iconFollows(Item item);

    // Until the next view is entered.
    void hideBack() { blockers_.offerBack(false); }
    void showBack() { blockers_.offerBack(!viewOnShow().parent_.empty()); }
    // Until `unblock`, or until the holder leaves the stage.
    void block(Block what, const Clip& holder) { blockers_.hold(what, holder, true); }
    void unblock(Block what, const Clip& holder) { blockers_.hold(what, holder, false); }

    void interAdFun() const { services_->interAdFun(); }
    std::vector<int> generateRandom(int lo, int hi) const { return services_->random().generateRandom(lo, hi); }
    // The end sequence. It runs once, and nothing in the level can be touched from then on.
    void finish(const Ending& ending);

protected:
    // The flag families that most levels have. Each level says what its own mean.
    Flags used{};
    Flags open{};

private:
    struct Panel {
        CloseUp row;
        Clip clip;
        stage::Point in;
    };

    struct Rule {
        Item item;
        Use row;
        std::string target;
        Effect effect;
    };

    struct Count {
        Item item;
        Counter row;
        int count = 0;
    };

    // level.cpp
    void attach(const Clip& root);
    void checkNames() const;
    void wire(const Clip& clip);
    void wireProps(const Clip& clip, const std::string& path);
    void startGame();

    // An opening, if the manner has one, is frame 1, and the views begin here.
    static constexpr int firstViewFrame = 2;

    bool inOpening() const;

    // navigation.cpp
    const View& viewOnShow() const;
    void enterView();
    void hitfun(const View& view, const std::string& path);
    void backfun();

    // items.cpp
    void wireThing(const Clip& thing);
    // Sets the taken flag and runs the pick-up hooks, the first time only.
    bool markTaken(Item item);
    bool wirePart(const Clip& part, const std::string& path);
    void addfun(Count& counter, const std::string& name, const Clip& part);
    void showCount(const Count& counter) const;
    void spendUnit(Item item);

    // close_ups.cpp
    void attachPanels();
    void selectfun(Item item);
    void openPanel(Item item, const Panel& panel);
    void closePanel(Item item, const Panel& panel);

    // use_rules.cpp
    void wireTarget(const Clip& target, const std::string& path);
    void retireTarget(const Clip& target, const std::string& path) const;
    void hitobject(const Clip& target, const std::string& path);
    void stobjfixed();

    Manner manner_;
    shell::Services* services_ = nullptr;
    Clip root_;
    Inventory inventory_;
    Blockers blockers_;

    std::deque<View> views_;
    std::multimap<std::string, Prop, std::less<>> props_;
    std::map<int, Panel> panels_; // by item number
    std::vector<Rule> rules_;
    std::vector<Count> counters_;
    std::map<int, When> takeable_;
    std::vector<Action> onFirstStart_;
    std::vector<Action> onBack_;
    std::vector<Action> onHotspot_;
    std::vector<Action> onViewChange_;
    std::multimap<int, Action> onPickUp_;
    std::vector<std::function<void(Item)>> onSelect_;

    Flags th_{}; // taken
    Flags lookedAt_{};
    std::set<std::string> collected_;
    std::optional<Item> panelvar1_; // the item whose panel is open
    stage::Timer tiltReadings_;
    bool ended_ = false;
};

// The shell::LevelMaker of a level class.
template <typename SomeLevel>
Clip make(const shell::LevelSetting& setting) {
    return Level::start(std::make_shared<SomeLevel>(), setting);
}

} // namespace engine
