/*
 * Probes the banner strip point by point, asks the stage's own hit test what lies there, and
 * climbs from that clip to the one that would take the press. A clip is reported once per view,
 * with the first point that found it. To cover all views, the level is stepped through its frames
 * to collect their labels, then sent to each label and probed again.
 */
#include "tools/walk/banner.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

namespace walk {
namespace {

// Finer than any press area can be, and on no edge of the strip.
constexpr float probeStep = 2;

// The clip of the level that would answer a press that lands on `hit`: it or the nearest ancestor that listens.
stage::Clip answering(stage::Clip hit, const stage::Clip& level) {
    for (stage::Clip clip = std::move(hit); clip; clip = clip.parent()) {
        // The climb ends at the level, so a listener further up is not counted as part of it.
        if (clip == level) return level.listens() ? level : stage::Clip();
        if (clip.listens()) return clip;
    }
    return {};
}

std::string spot(float x, float y) {
    return "(" + std::to_string(static_cast<int>(std::round(x))) + ", " +
           std::to_string(static_cast<int>(std::round(y))) + ")";
}

// True for the level itself as well; an empty hit gives false.
bool inLevel(stage::Clip clip, const stage::Clip& level) {
    while (clip && clip != level) clip = clip.parent();
    return static_cast<bool>(clip);
}

} // namespace

std::vector<std::string> pressedUnderBanner(const playtest::Session& session) {
    const stage::Clip level = session.level();
    std::vector<std::string> found;
    std::set<std::string> named;
    // Starting half a step in gives rows at y = 671, 673 and so on to 719, each with points from x
    // = 481 to 799.
    for (float y = banner.y + probeStep / 2; y < banner.bottom(); y += probeStep) {
        for (float x = banner.x + probeStep / 2; x < banner.right(); x += probeStep) {
            const stage::Clip hit = session.stage().clipAt({x, y});
            if (!inLevel(hit, level)) continue;
            const stage::Clip clip = answering(hit, level);
            if (!clip || !named.insert(clip.path()).second) continue;
            const stage::Rect box = session.stage().pressBox(clip);
            found.push_back(clip.path() + " at " + spot(x, y) + " in " + session.view() + ", pressed on " +
                            spot(box.x, box.y) + " to " + spot(box.right(), box.bottom()));
        }
    }
    return found;
}

std::vector<std::string> pressedUnderBannerInEveryView(const playtest::Session& session) {
    const stage::Clip level = session.level();
    // A set, so a label found on several frames is probed once, and the report comes in
    // alphabetical order of views.
    std::set<std::string> views;
    for (int frame = 1; frame <= level.frames(); ++frame) {
        // A Clip is a handle: though it and the session are const here, go() moves the live level.
        level.go(frame);
        if (!level.label().empty()) views.insert(level.label());
    }
    std::vector<std::string> found;
    for (const std::string& view : views) {
        level.go(view);
        std::ranges::move(pressedUnderBanner(session), std::back_inserter(found));
    }
    return found;
}

} // namespace walk
