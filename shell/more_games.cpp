/*
 * Wires the panel's buttons and scrolls the list by moving a single clip one entry height a press.
 * Each arrow press settles both whether the list moves and which arrows stay in view.
 * `movePanVar_` lets one scroll finish before the next, and `closed_` carries over from one entry
 * of the screen to the next.
 */
#include "shell/more_games.h"

#include <tuple>
#include <utility>

namespace shell {
namespace {

using namespace std::chrono_literals;

constexpr int entryCount = std::tuple_size_v<decltype(platform::Settings::moreGames)>;
constexpr float entryHeight = 162;
constexpr auto scrollTime = 500ms;

// The list's y runs from 1170 down to -1098. An arrow scrolls until the list is past its end mark, and disappears when
// it is pressed with the list past its last-step mark.
constexpr float upEnd = -1000;
constexpr float upLastStep = -900;
constexpr float downEnd = 1030;
constexpr float downLastStep = 1000;

constexpr float arrowSwell = 1.2F;
constexpr auto arrowSwing = 500ms;
constexpr auto arrowRest = 200ms;

constexpr float awayY = 1500;
constexpr auto closeTime = 700ms;

} // namespace

void MoreGames::enter(stage::Clip gamesPanel_mc) {
    panel_ = std::move(gamesPanel_mc);
    if (closed_) {
        panel_.hide();
        return;
    }

    // Starts clear even if the last visit ended during a scroll.
    movePanVar_ = false;
    panel_["up_mc"].onPress([this] { upFun(); });
    panel_["down_mc"].onPress([this] { downFun(); });
    for (const char* arrow : {"up_mc", "down_mc"}) panel_[arrow].pulse(arrowSwell, arrowSwing, arrowRest);
    panel_["down_mc"].hide();
    for (int entry = 1; entry <= entryCount; ++entry) {
        panel_["clip_mc"].child("link", entry).onPress([this, entry] { links_.linkAddFun(entry); });
    }
    panel_["close_mc"].onPress([this] { closeBtnFun(); });
}

// From 1170 the presses lead to 1008, 846 and so on; the one at -936 still scrolls, to -1098, and
// hides this arrow. A press during a scroll moves nothing, but can still hide it.
void MoreGames::upFun() {
    const float y = panel_["clip_mc"].position().y;
    const bool scrolls = y > upEnd && !movePanVar_;
    if (scrolls) scrollTo(y - entryHeight);
    if (scrolls || y < upLastStep) panel_["down_mc"].show();
    if (y < upLastStep) panel_["up_mc"].hide();
}

// On the way back, the press at 1008 scrolls to 1170 and hides this arrow.
void MoreGames::downFun() {
    const float y = panel_["clip_mc"].position().y;
    const bool scrolls = y < downEnd && !movePanVar_;
    if (scrolls) scrollTo(y + entryHeight);
    if (scrolls || y > downLastStep) panel_["up_mc"].show();
    if (y > downLastStep) panel_["down_mc"].hide();
}

void MoreGames::scrollTo(float y) {
    movePanVar_ = true;
    panel_["clip_mc"].animate({.y = y}, scrollTime, [this] { movePanVar_ = false; });
}

void MoreGames::closeBtnFun() {
    // Set before the slide rather than after it, so that leaving the screen meanwhile still counts
    // as closing.
    closed_ = true;
    panel_.animate({.y = awayY}, closeTime, [this] { panel_.hide(); });
}

} // namespace shell
