#include "shell/mainclass.h"

#include "shell/preloader.h"
#include "shell/screens.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

namespace shell {
namespace {

// The unlabelled frame through which the document plays from the loading screen to the title.
constexpr int passThroughFrame = 2;

} // namespace

Mainclass::Mainclass(const stage::Clip& root, std::shared_ptr<const stage::Scene> art, const Surroundings& surroundings)
    : document_(root.add(std::move(art), "")), progress_(surroundings.store, surroundings.complaints),
      music_(surroundings.sound), links_(surroundings.settings, surroundings.browser),
      ads_(surroundings.settings, surroundings.ads), host_(document_, surroundings.levels, surroundings.scenes,
                                                           surroundings.remote, progress_, ads_, surroundings.seed),
      options_(document_, host_, music_, ads_, links_), moreGames_(links_),
      quitDialog_(document_["gamesClose_mc"], [this] { quit(); }), complaints_(surroundings.complaints) {
    ads_.showBanner();
    document_["stopPanel"].hide();
    document_.onFrame([this](const stage::Clip&) { enterScreen(); });
    runPreloader(document_["preloader"], [this] { document_.play(passThroughFrame); });
}

// The document's handlers and its level all point into the shell.
Mainclass::~Mainclass() {
    document_.remove();
}

std::optional<platform::Failure> Mainclass::skipTo(int level) {
    if (!host_.offers(level)) return platform::Failure{"there is no level " + std::to_string(level)};
    document_.go(titleScreen);
    return startLevel(level);
}

void Mainclass::enterScreen() {
    const std::string& label = document_.label();
    if (label.empty()) return;

    document_.stop();
    document_["stopPanel"].hide();
    // Each of these stands on some of the screens, and does the same on all of them.
    document_["Rate_mc"].onClick([this] { links_.rateFun(); });
    document_["more_btn"].onClick([this] { links_.decorefun(); });
    document_["social_btn"].onClick([this] { links_.socialPage(); });

    if (label == titleScreen) {
        enterTitle();
    } else if (label == levelSelectScreen) {
        enterLevelSelect();
    } else if (label == playScreen) {
        enterPlay();
    } else if (label == levelCompleteScreen) {
        enterLevelComplete();
    } else if (label == gameCompleteScreen) {
        enterGameComplete();
    }
}

void Mainclass::enterTitle() {
    music_.restart();
    music_.followApp(true);
    music_.wireButton(document_["sound1"]);
    document_["play_btn"].onPress([this] { playfun(); });
}

void Mainclass::enterLevelSelect() {
    levelSelect_.emplace(document_, lev_);
    for (int level = 1; level <= std::min(progress_.selectCnt(), levelCount); ++level) {
        if (host_.offers(level)) levelSelect_->open(level, [this, level] { levelSelected(level); });
    }
}

void Mainclass::enterPlay() {
    host_.enter(lev_);
    options_.enter(lev_);
}

void Mainclass::enterLevelComplete() {
    ads_.videoAdFun();
    document_["levelscore_txt"].setText(std::to_string(progress_.gameScore(lev_)));
    // The card shows the poster of the place just escaped: its booth, open.
    const stage::Clip escaped = document_["escaped_mc"];
    escaped.go(lev_);
    escaped["booth"].go(2);
    document_["nextbtnn"].onPress([this] { document_.go(levelSelectScreen); });
}

void Mainclass::enterGameComplete() {
    ads_.videoAdFun();
    music_.followApp(false);
    document_["totalscore_mc"].setText(std::to_string(progress_.overallScore()));
    document_["totaltime_mc"].setText(minutesAndSeconds(progress_.overallTime()));
    document_["Again_btn"].onPress([this] { againfunc(); });
    moreGames_.enter(document_["gamesPanel_mc"]);
}

// Play always opens the last page, whatever was played before.
void Mainclass::playfun() {
    lev_ = levelCount;
    document_.go(levelSelectScreen);
}

// A level whose art is missing or damaged stays shut, and the game goes on.
void Mainclass::levelSelected(int level) {
    if (const auto failure = startLevel(level))
        complaints_ << "level " << level << " cannot be played: " << failure->why << '\n';
}

std::optional<platform::Failure> Mainclass::startLevel(int level) {
    if (auto failure = host_.prepare(level)) return failure;
    lev_ = level;
    document_.go(playScreen);
    return std::nullopt;
}

void Mainclass::againfunc() {
    progress_.final_refresh();
    document_.go(titleScreen);
}

void Mainclass::quit() {
    music_.stop();
    quitting_ = true;
}

} // namespace shell
