// A source of ads. Nothing here waits, and an empty unit never loads.
#pragma once

#include <string>

namespace platform {

class AdNetwork {
public:
    // The ads that cover the game until they are closed.
    enum class Kind { FullScreen, Video };

    virtual ~AdNetwork() = default;

    // 320 x 50 at the bottom centre, from when it has loaded until the game ends.
    virtual void showBanner(const std::string& unit) = 0;

    virtual void load(Kind kind, const std::string& unit) = 0;
    virtual bool loaded(Kind kind) const = 0;
    // Uses the loaded ad up.
    virtual void show(Kind kind) = 0;
};

} // namespace platform
