// The shell's requests for ads. The game never waits for one: a request shows what an earlier one has loaded.
#pragma once

#include "platform/ad_network.h"
#include "platform/settings.h"

#include <string>

namespace shell {

class Ads {
public:
    Ads(const platform::Settings& settings, platform::AdNetwork& network) : settings_(settings), network_(network) {}

    void showBanner() const { network_.showBanner(settings_.bannerID); }
    void interAdFun() const { request(Kind::FullScreen, settings_.fullID); }
    void videoAdFun() const { request(Kind::Video, settings_.videoID); }

private:
    using Kind = platform::AdNetwork::Kind;

    void request(Kind kind, const std::string& unit) const {
        if (network_.loaded(kind)) {
            network_.show(kind);
        } else {
            network_.load(kind, unit);
        }
    }

    const platform::Settings& settings_;
    platform::AdNetwork& network_;
};

} // namespace shell
