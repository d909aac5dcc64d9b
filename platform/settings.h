// What `settings.toml` holds: ad units, links, and where the remote level comes from.
#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>

namespace platform {

// An empty text is unset. A link that is set is http or https.
struct Settings {
    std::string bannerID;
    std::string fullID;
    std::string videoID;

    std::string storePage;
    std::string developerPage;
    std::string socialPage;
    std::array<std::string, 15> walkthroughs; // level 1's first
    std::array<std::string, 17> moreGames;

    std::string remoteAddress; // http, https, or file with a whole path
    std::string remoteDigest;  // SHA-256, as 64 lower-case hexadecimal digits
};

// Reads the `settings.toml` of each folder over those before it; an empty path is no folder. Each malformed file or
// value is one line in `complaints`. Such a file is skipped, and such a value is unset.
Settings readSettings(std::span<const std::filesystem::path> folders, std::ostream& complaints);

} // namespace platform
