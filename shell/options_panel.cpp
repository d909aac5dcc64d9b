#include "shell/options_panel.h"

#include "shell/screens.h"

#include <utility>

namespace shell {
namespace {

using namespace std::chrono_literals;

constexpr stage::Point openPlace{600, 350};
constexpr stage::Point closedPlace{600, -350};
constexpr auto slideTime = 500ms;

} // namespace

OptionsPanel::OptionsPanel(stage::Clip document, LevelHost& host, Music& music, const Ads& ads, const Links& links)
    : document_(std::move(document)), host_(host), music_(music), ads_(ads), links_(links) {}

void OptionsPanel::enter(int level) {
    level_ = level;
    document_["optionsPanel"].setPosition(closedPlace);
    document_["options"].onClick([this] { optionsFunc(); });
}

void OptionsPanel::optionsFunc() {
    ads_.interAdFun();
    host_.pause();
    document_["stopPanel"].show();

    const stage::Clip panel = document_["optionsPanel"];
    panel.animate({.x = openPlace.x, .y = openPlace.y}, slideTime);
    panel["closeOp"].onClick([this] { closeOptionsPanel(); });
    panel["menuBtn"].onClick([this] { document_.go(titleScreen); });
    panel["levelSelectBtn"].onClick([this] { document_.go(levelSelectScreen); });
    panel["walk_mc"].onClick([this] { links_.walkFun(level_); });
    music_.wireButton(panel["sound"]);
}

void OptionsPanel::closeOptionsPanel() {
    host_.resume();
    document_["stopPanel"].hide();
    document_["optionsPanel"].animate({.x = closedPlace.x, .y = closedPlace.y}, slideTime);
}

} // namespace shell
