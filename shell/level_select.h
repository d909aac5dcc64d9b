// The level-select screen: a strip of eight pages with two level buttons each, and an arrow for either direction.
#pragma once

#include "stage/clip.h"

namespace shell {

class LevelSelect {
public:
    // Opens on the page of level `lev`.
    LevelSelect(const stage::Clip& document, int lev);
    LevelSelect(const LevelSelect&) = delete;
    LevelSelect& operator=(const LevelSelect&) = delete;

    // Buttons are closed until they are opened.
    void open(int level, stage::Action levelSelected) const;

private:
    void slideTo(int page);
    void showArrows() const;

    stage::Clip comlevel_;  // the strip
    stage::Clip nextlevel_; // the left arrow, to lower numbers
    stage::Clip prevlevel_; // the right arrow
    int page_;
    bool sliding_ = false;
};

} // namespace shell
