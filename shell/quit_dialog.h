// The question that the back key asks on every screen. While it asks, nothing under it answers.
#pragma once

#include "stage/clip.h"

namespace shell {

class QuitDialog {
public:
    // It starts out of view. `yesFunclose1` ends the game.
    QuitDialog(stage::Clip gamesClose_mc, stage::Action yesFunclose1);
    QuitDialog(const QuitDialog&) = delete;
    QuitDialog& operator=(const QuitDialog&) = delete;

    void show() const;

private:
    void noFunclose1() const;
    void putAway() const;

    stage::Clip dialog_;
};

} // namespace shell
