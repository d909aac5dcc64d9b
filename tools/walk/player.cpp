/*
 * Carries out walkthrough instructions by finding a clip that can be touched, touching it through
 * the session and then pausing. Waiting for a condition goes through one polling loop, which lets
 * session time pass in short slices and throws Stuck once patience runs out. The item and puzzle
 * methods are built from presses and read the clips' state between them to choose the next one.
 */
#include "tools/walk/player.h"

#include "engine/held_items.h"
#include "engine/names.h"

#include <algorithm>
#include <cmath>

namespace walk {
namespace {

constexpr stage::Duration glance = 50ms;
constexpr int mostPages = 4;

// Indexes count from 0 and piece names from 1, so index 0 of "spv1.s" gives "spv1.s1".
std::string nth(std::string_view pieces, std::size_t index) {
    return std::string(pieces) + std::to_string(index + 1);
}

} // namespace

// Several listeners may match one path ending. The first with a reachable point wins, and a match
// out of reach doesn't end the search.
std::optional<stage::Point> Player::reach(std::string_view path) const {
    for (const stage::Clip& listener : session_.stage().listeners()) {
        if (!path.ends_with(listener.name()) || !engine::pathEndsIn(listener.path(), path)) continue;
        if (const auto point = session_.stage().reach(listener)) return point;
    }
    return std::nullopt;
}

void Player::await(std::string_view what, const std::function<bool()>& condition) {
    // The condition is tested before any wait, so one that already holds costs no session time.
    for (stage::Duration waited{}; !condition(); waited += glance) {
        if (waited >= habits_.patience) {
            throw Stuck("waited in vain for " + std::string(what) + " in \"" + session_.view() + "\"");
        }
        session_.wait(glance);
    }
}

stage::Point Player::awaitReach(std::string_view path) {
    std::optional<stage::Point> point;
    await(path, [&] { return (point = reach(path)).has_value(); });
    return point.value_or(stage::Point{});
}

void Player::rest(std::string_view what) {
    session_.wait(habits_.pause);
    // The hook is optional, and calling an empty std::function would throw.
    if (habits_.afterTouch) habits_.afterTouch(std::string(what));
}

void Player::press(std::string_view path, int times) {
    for (int i = 0; i < times; ++i) {
        session_.tap(awaitReach(path));
        rest(path);
    }
}

void Player::pressEach(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) press(path);
}

void Player::pick(engine::Item item) {
    const stage::Clip bar = engine::barOf(session_.level());
    const std::string number = std::to_string(item.number);
    const stage::Clip icon = bar[(bar.knows("stobj" + number) ? "stobj" : "obj") + number];
    await("the icon of item " + number, [&] { return icon.visible() && icon.listens(); });
    // The icon may sit on another page, so a page button that can be pressed is enough to go on.
    await("the bar", [&] { return canPress(icon.path()) || canPress("prev_inv") || canPress("next_inv"); });

    // Pages back at most four times, then forward at most four, and stops as soon as the icon can
    // be pressed.
    for (const char* pageButton : {"prev_inv", "next_inv"}) {
        for (int page = 0; page < mostPages && !canPress(icon.path()) && canPress(pageButton); ++page)
            press(pageButton);
    }
    press(bar.name() + "." + icon.name());
}

void Player::use(engine::Item item, std::string_view target) {
    pick(item);
    press(target);
}

void Player::drag(std::string_view path, stage::Point to) {
    session_.down(awaitReach(path));
    session_.move(to);
    session_.up(to);
    rest(path);
}

void Player::dragThrough(std::string_view path, const std::vector<stage::Point>& points) {
    constexpr float step = 8; // units a frame: a brisk finger
    stage::Point at = awaitReach(path);
    session_.down(at);
    for (const stage::Point to : points) {
        const float dx = to.x - at.x;
        const float dy = to.y - at.y;
        // Rounding up keeps each step within 8 units: a leg of 20 takes 3 steps of about 6.7. The
        // minimum of one keeps a leg of no length from dividing by zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / step)));
        for (int done = 1; done <= steps; ++done) {
            const float along = static_cast<float>(done) / static_cast<float>(steps);
            session_.move({at.x + dx * along, at.y + dy * along});
            session_.wait(stage::frameTime);
        }
        at = to;
    }
    session_.up(at);
    rest(path);
}

void Player::tilt(float g, stage::Duration time) {
    session_.tilt(g);
    session_.wait(time);
    session_.tilt(0);
    rest("tilt");
}

void Player::awaitView(std::string_view label) {
    await(label, [&] { return session_.view() == label; });
}

void Player::awaitBar(const std::vector<engine::Item>& items) {
    await("the bar to hold what it should",
          [&] { return std::ranges::equal(session_.bar(), items, {}, {}, &engine::Item::number); });
}

// A lock that shows its solution already opens only at a press, so then the first dial goes once round.
void Player::turnDials(const Code& code) {
    const auto& [pieces, frames] = code;
    awaitReach(nth(pieces, 0));
    bool turned = false;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const stage::Clip dial = clip(nth(pieces, i));
        // The frame is read again after each press. The limit stops a dial that never shows the
        // wanted frame from being pressed forever.
        for (int turn = 0; turn < dial.frames() && dial.frame() != frames[i]; ++turn) {
            press(nth(pieces, i));
            turned = true;
        }
    }
    if (!turned) press(nth(pieces, 0), clip(nth(pieces, 0)).frames());
}

void Player::swapTiles(const Code& code) {
    const auto& [pieces, frames] = code;
    awaitReach(nth(pieces, 0));
    bool swapped = false;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (clip(nth(pieces, i)).frame() == frames[i]) continue;
        // Tiles before i are settled, so only later ones are searched. To turn frames 2, 3, 1 into
        // 1, 2, 3, the first swaps with the third, giving 1, 3, 2, and then the second with the
        // third.
        for (std::size_t other = i + 1; other < frames.size(); ++other) {
            if (clip(nth(pieces, other)).frame() != frames[i]) continue;
            press(nth(pieces, i));
            press(nth(pieces, other));
            swapped = true;
            break;
        }
    }
    if (!swapped) press(nth(pieces, 0));
}

} // namespace walk
