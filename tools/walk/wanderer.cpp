/*
 * Plays a level at random until it ends or a check fails. Each step tilts, solves a puzzle within
 * reach or touches a listening clip, then waits a random gap; while the level lasts, the bar is
 * read again and checked after it. Failed checks throw Fault, which ends the walk and is reported
 * with a replay script. The choices come from one seeded generator, so adding, dropping or
 * reordering a draw changes the rest of the walk.
 */
#include "tools/walk/wanderer.h"

#include "engine/held_items.h"
#include "tools/walk/banner.h"

#include <algorithm>
#include <array>
#include <random>

namespace walk {
namespace {

using stage::Clip;
using stage::Point;

// So many steps without an item coming or going is a dead end.
constexpr long mostStepsInVain = 300'000;

// Repeated entries weight the draw: a quarter of the gaps are zero, so steps often follow each
// other with no time between. The first six, up to 90ms, also serve as the pause while solving.
constexpr std::array<stage::Duration, 12> gaps{0ms, 0ms, 0ms, 10ms, 40ms, 90ms, 150ms, 290ms, 450ms, 700ms, 1100ms, 3s};
constexpr float leastPressSize = 64;
constexpr std::string_view slotStem = "pos"; // the bar's slots, whose tag is the item they hold

struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Wanderer {
public:
    Wanderer(playtest::Session& session, const Guide& guide, std::uint32_t seed)
        : session_(session), guide_(guide), random_(seed), level_(session.level()), bar_(engine::barOf(level_)) {}

    void run(long& steps) {
        for (long inVain = 0; level_; ++steps) {
            step();
            // The step that ends the level is neither counted nor followed by a bar check.
            if (!level_) break;
            const std::vector<int> before = std::exchange(held_, session_.bar());
            checkBar();
            inVain = held_ == before ? inVain + 1 : 0;
            if (inVain > mostStepsInVain) throw Fault("a dead end, holding" + listed(held_));
        }
        // Nothing that the level left behind may change the screen again.
        for (const stage::Duration wait : {0s, 10s}) {
            session_.wait(wait);
            if (session_.screen() != guide_.endsOn) throw Fault("the level ended on " + session_.screen());
        }
    }

private:
    static std::string listed(const std::vector<int>& items) {
        std::string text;
        for (const int item : items) text += " " + std::to_string(item);
        return text;
    }

    std::size_t below(std::size_t limit) { return random_() % limit; }
    bool oneIn(std::size_t odds) { return below(odds) == 0; }
    Point somewhereIn(const stage::Rect& box) {
        const auto along = [this](float length) { return length * static_cast<float>(below(1000)) / 1000; };
        // Braces fix the order of evaluation, so x is drawn before y with every compiler; plain
        // call arguments would not promise that.
        return {std::floor(box.x + along(box.width)), std::floor(box.y + along(box.height))};
    }

    void step() {
        if (oneIn(40)) {
            session_.tilt(std::array{-0.8F, 0.0F, 0.0F, 0.8F}[below(4)]);
        } else if (!oneIn(12) || !solveWhatIsOnShow()) {
            touchSomething();
        }
        session_.wait(gaps[below(gaps.size())]);
    }

    bool solveWhatIsOnShow() {
        Player player(session_, {.pause = gaps[below(gaps.size() / 2)], .patience = 500ms});
        const auto solver =
            std::ranges::find_if(guide_.solvers, [&](const Solver& each) { return player.canPress(each.piece); });
        if (solver == guide_.solvers.end()) return false;
        try {
            solver->solve(player);
        } catch (const Stuck&) {
            // Something set off earlier has taken the puzzle away; it will be come upon again.
        }
        // True even when stuck, since the attempt has used up this step.
        return true;
    }

    // Of the shell it touches only `options` and the panel's close button: the rest would leave the level.
    bool fancies(const Clip& clip) {
        if (clip.parent() == bar_) return oneIn(2);
        if (clip.name() == "options") return oneIn(30);
        Clip holder = clip;
        while (holder && holder != level_) holder = holder.parent();
        // The climb ends at the level or at an empty clip, so holder is true only for clips inside
        // the level.
        return holder || clip.name() == "closeOp";
    }

    void touchSomething() {
        const stage::Stage& stage = session_.stage();
        std::vector<Clip> listeners = stage.listeners();
        while (!listeners.empty()) {
            // Swapping the drawn clip to the back and popping it means that no entry is tried
            // twice in a step. If none will do, the step touches nothing.
            std::swap(listeners[below(listeners.size())], listeners.back());
            const Clip clip = std::move(listeners.back());
            listeners.pop_back();
            if (!fancies(clip)) continue;

            const stage::Rect box = stage.pressBox(clip);
            const Point point = somewhereIn(box);
            if (stage.clipAt(point) != clip) continue;
            checkPressArea(clip, box);
            touch(point);
            return;
        }
    }

    void touch(Point point) {
        if (!oneIn(8)) {
            session_.tap(point);
            return;
        }
        // Of the one in eight touches that aren't taps, a third lift where they began, after the
        // gap; the others drag to anywhere on the stage.
        const Point to = oneIn(3) ? point : somewhereIn(stage::wholeStage);
        session_.down(point);
        session_.move(to);
        session_.wait(gaps[below(gaps.size())]);
        session_.up(to);
    }

    void checkPressArea(const Clip& clip, const stage::Rect& box) const {
        if (session_.stage().idleFor() == stage::Duration::zero()) return; // something is on its way
        const stage::Rect seen = intersection(box, stage::wholeStage);
        // The narrower side of the part on stage decides, after rounding: 63.5 passes as 64 and
        // 63.4 fails.
        if (std::round(std::min(seen.width, seen.height)) < leastPressSize) {
            throw Fault(clip.path() + " is too small to press in " + session_.view());
        }
        if (banner.contains(seen.centre())) throw Fault(clip.path() + " lies under the banner in " + session_.view());
    }

    void checkBar() const {
        if (std::ranges::count(held_, 0) != 0) throw Fault("the bar has a gap:" + listed(held_));
        for (const Clip& child : bar_.children()) {
            // Comparing with 1 catches both an icon whose item is gone and an item held twice.
            if (child.visible() && child.listens() && std::ranges::count(held_, child.number()) != 1) {
                throw Fault("the bar shows " + child.name() + " and holds" + listed(held_));
            }
            if (child.name().starts_with(slotStem) && child.tag() == 0 && child.glow()) {
                throw Fault("the empty " + child.name() + " glows as if selected, holding" + listed(held_));
            }
        }
    }

    playtest::Session& session_;
    const Guide& guide_;
    std::mt19937 random_;
    // Declared before bar_, because members are initialised in this order and bar_ is built from
    // level_.
    Clip level_;
    Clip bar_;
    std::vector<int> held_;
};

} // namespace

Wandering wander(playtest::Data& data, const Guide& guide, std::uint32_t seed) {
    // This stands outside the try, so an exception while entering the level goes to the caller and
    // is not reported as a fault.
    const auto session = enterLevel(data, guide.level, seed);
    Wandering outcome;
    try {
        // The count is passed by reference, so the steps taken before a fault survive the
        // exception.
        Wanderer(*session, guide, seed).run(outcome.steps);
    } catch (const std::exception& error) {
        outcome.fault = error.what();
        outcome.script = session->script();
    }
    return outcome;
}

} // namespace walk
