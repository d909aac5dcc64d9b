// How the local ad network names an ad: "ads/house_banner" is the clip `house_banner` of the baked scene `ads`.
#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct AdUnit {
    std::string scene;
    std::string clip;

    // Both halves are plain words, so a unit cannot lead out of the folder in which it is looked for.
    static std::optional<AdUnit> parse(std::string_view text) {
        const auto isWord = [](std::string_view word) {
            return !word.empty() && std::ranges::all_of(word, [](unsigned char c) {
                return std::isalnum(c) != 0 || c == '_' || c == '-';
            });
        };
        const std::size_t slash = text.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        AdUnit unit{std::string(text.substr(0, slash)), std::string(text.substr(slash + 1))};
        if (!isWord(unit.scene) || !isWord(unit.clip)) return std::nullopt;
        return unit;
    }
};

} // namespace platform
