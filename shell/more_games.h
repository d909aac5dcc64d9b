// The more-games panel: a list of the maker's other games, scrolled an entry at a time.
#pragma once

#include "shell/links.h"
#include "stage/clip.h"

namespace shell {

class MoreGames {
public:
    explicit MoreGames(const Links& links) : links_(links) {}

    // Takes charge of the panel on a screen that has just been entered. Once closed, it stays away for good.
    void enter(stage::Clip gamesPanel_mc);

private:
    void upFun();
    void downFun();
    void scrollTo(float y);
    void closeBtnFun();

    const Links& links_;
    stage::Clip panel_;
    bool movePanVar_ = false; // the list is scrolling
    bool closed_ = false;
};

} // namespace shell
