// The pages that the shell's buttons open in the browser. An unset link does nothing.
#pragma once

#include "platform/browser.h"
#include "platform/settings.h"

#include <string>

namespace shell {

class Links {
public:
    Links(const platform::Settings& settings, platform::Browser& browser) : settings_(settings), browser_(browser) {}

    // The game's store page.
    void rateFun() const { open(settings_.storePage); }
    // The maker's developer page.
    void decorefun() const { open(settings_.developerPage); }
    void socialPage() const { open(settings_.socialPage); }
    // A level's walkthrough video.
    void walkFun(int level) const { open(settings_.walkthroughs.at(level - 1)); }
    // One of the maker's other games, counted from 1.
    void linkAddFun(int entry) const { open(settings_.moreGames.at(entry - 1)); }

private:
    void open(const std::string& address) const {
        if (!address.empty()) browser_.open(address);
    }

    const platform::Settings& settings_;
    platform::Browser& browser_;
};

} // namespace shell
