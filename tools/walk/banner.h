// The strip at the foot of the screen that the banner ad covers: nothing of a level may take a press there.
#pragma once

#include "tools/playtest/session.h"

#include <string>
#include <vector>

namespace walk {

inline constexpr stage::Rect banner{480, 670, 320, 50};

// What a press in the strip would reach in the level as it stands, each as "path at (x, y) in view, pressed on (left,
// top) to (right, bottom)". The real hit test decides, so whatever covers a clip there shields it.
std::vector<std::string> pressedUnderBanner(const playtest::Session& session);

// The same, in each view of the level entered afresh from its frames, which leaves the level in no state to play on.
std::vector<std::string> pressedUnderBannerInEveryView(const playtest::Session& session);

} // namespace walk
