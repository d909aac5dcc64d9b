#include "shell/quit_dialog.h"

#include <utility>

namespace shell {
namespace {

using namespace std::chrono_literals;

constexpr stage::Point shownPlace{647, 381};
constexpr stage::Point awayPlace{647, 1500};
constexpr auto fadeTime = 700ms;

} // namespace

QuitDialog::QuitDialog(stage::Clip gamesClose_mc, stage::Action yesFunclose1) : dialog_(std::move(gamesClose_mc)) {
    putAway();
    dialog_["yes_btn"].onPress(std::move(yesFunclose1));
    dialog_["no_btn"].onPress([this] { noFunclose1(); });
}

void QuitDialog::show() const {
    dialog_.setEnabled(true);
    dialog_.setAlpha(1);
    dialog_.setPosition(shownPlace);
    dialog_.show();
}

// As it fades, presses pass through it to the screen again.
void QuitDialog::noFunclose1() const {
    dialog_.setEnabled(false);
    dialog_.animate({.alpha = 0}, fadeTime, [this] { putAway(); });
}

void QuitDialog::putAway() const {
    dialog_.hide();
    dialog_.setPosition(awayPlace);
}

} // namespace shell
