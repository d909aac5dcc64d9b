// The labels of the document's screens. The two that a level ends on are in services.h.
#pragma once

#include <string_view>

namespace shell {

inline constexpr std::string_view titleScreen = "playPage";
inline constexpr std::string_view levelSelectScreen = "levelpage";
inline constexpr std::string_view playScreen = "addlevel";

} // namespace shell
