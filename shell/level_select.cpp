/*
 * Places the strip of pages, opens level buttons and slides from page to page. `page_` changes as
 * a slide begins, so the arrows already match the page being headed for, and `sliding_` turns away
 * further presses until the strip arrives.
 */
#include "shell/level_select.h"

#include <utility>

namespace shell {
namespace {

using namespace std::chrono_literals;

constexpr int lastPage = 8;
constexpr int openFrame = 2;
constexpr auto slideTime = 1s;

// Page 1 stands at x 60, page 2 at -1000 and page 8 at -7000.
stage::Point stripPosition(int page) {
    constexpr float firstPageX = 60;
    constexpr float pageWidth = 1000;
    constexpr float y = -24.9F;
    return {page == 1 ? firstPageX : -pageWidth * static_cast<float>(page - 1), y};
}

} // namespace

// Levels 1 and 2 give page 1, levels 15 and 16 page 8.
LevelSelect::LevelSelect(const stage::Clip& document, int lev)
    : comlevel_(document["coml.comlevel"]), nextlevel_(document["nextlevel"]), prevlevel_(document["prevlevel"]),
      page_((lev + 1) / 2) {
    comlevel_.setPosition(stripPosition(page_));
    showArrows();
    nextlevel_.onPress([this] { slideTo(page_ - 1); });
    prevlevel_.onPress([this] { slideTo(page_ + 1); });
}

void LevelSelect::open(int level, stage::Action levelSelected) const {
    const stage::Clip button = comlevel_.child("levl", level);
    button.go(openFrame);
    button.onPress(std::move(levelSelected));
}

void LevelSelect::slideTo(int page) {
    if (sliding_) return;
    sliding_ = true;
    page_ = page;
    showArrows();
    const stage::Point to = stripPosition(page);
    comlevel_.animate({.x = to.x, .y = to.y}, slideTime, [this] { sliding_ = false; });
}

void LevelSelect::showArrows() const {
    // Hiding the arrow at either end keeps `page_` within 1 to `lastPage`, as the slide itself
    // does not check.
    nextlevel_.show(page_ > 1);
    prevlevel_.show(page_ < lastPage);
}

} // namespace shell
