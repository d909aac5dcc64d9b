#include "platform/settings.h"

#include "platform/ad_unit.h"
#include "platform/browser.h"
#include "platform/toml_file.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <string_view>

namespace platform {
namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool isControl(unsigned char c) {
    return c < ' ' || c == 0x7F;
}

bool isUnbroken(std::string_view text) {
    return !text.empty() && std::ranges::none_of(text, [](char c) { return c == ' ' || isControl(c); });
}

bool isLink(std::string_view text) {
    return isWebAddress(text) && isUnbroken(text);
}

constexpr std::string_view fileScheme = "file:";

bool isFileAddress(std::string_view text) {
    return text.starts_with(fileScheme) && isUnbroken(text.substr(fileScheme.size()));
}

// A file address without a leading slash counts from `folder`. Any other address stays as it is.
std::string anchored(const std::string& address, const std::filesystem::path& folder) {
    if (!isFileAddress(address) || address[fileScheme.size()] == '/') return address;

    constexpr std::string_view digits = "0123456789ABCDEF";
    std::error_code ignored;
    std::string whole = "file://";
    for (const unsigned char c : std::filesystem::absolute(folder, ignored).string()) {
        const bool plain = c == '/' || c == '.' || std::isalnum(c) != 0;
        whole += plain ? std::string{static_cast<char>(c)} : std::string{'%', digits[c / 16], digits[c % 16]};
    }
    return whole + '/' + address.substr(fileScheme.size());
}

bool isDigest(std::string_view text) {
    constexpr std::size_t digits = 64;
    return text.size() == digits && std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

struct Form {
    bool (*fits)(std::string_view);
    std::string_view description;
};

constexpr Form unit{[](std::string_view text) { return AdUnit::parse(text).has_value(); }, "a \"scene/clip\" name"};
constexpr Form address{isLink, "an http or https address"};
constexpr Form source{[](std::string_view text) { return isLink(text) || isFileAddress(text); },
                      "an http, https or file address"};
constexpr Form digest{isDigest, "64 hexadecimal digits"};

struct Entry {
    std::string* value;
    Form form;
};

// By dotted key.
using Entries = std::map<std::string, Entry>;

Entries entriesOf(Settings& settings) {
    Entries entries{
        {"ads.banner", {&settings.bannerID, unit}},
        {"ads.full_screen", {&settings.fullID, unit}},
        {"ads.video", {&settings.videoID, unit}},
        {"links.store", {&settings.storePage, address}},
        {"links.developer", {&settings.developerPage, address}},
        {"links.social", {&settings.socialPage, address}},
        {"remote_level.address", {&settings.remoteAddress, source}},
        {"remote_level.digest", {&settings.remoteDigest, digest}},
    };
    const auto addFamily = [&](const std::string& stem, std::span<std::string> links) {
        int number = 0;
        for (std::string& link : links) entries.insert({stem + std::to_string(++number), {&link, address}});
    };
    addFamily("links.walkthroughs.level", settings.walkthroughs);
    addFamily("links.more_games.link", settings.moreGames);
    return entries;
}

// Lays one file over the settings.
struct Overlay {
    const Entries& entries;
    std::filesystem::path file;
    std::ostream& complaints;

    void apply() const {
        const Result<toml::table> table = readToml(file);
        if (table) {
            takeTable("", *table);
        } else {
            complain(table.failure().why);
        }
    }

    void takeTable(const std::string& prefix, const toml::table& table) const {
        for (const auto& [name, node] : table) {
            const std::string key = prefix + std::string(name.str());
            if (const auto entry = entries.find(key); entry != entries.end()) {
                takeValue(key, entry->second, node);
            } else if (node.is_table()) {
                takeTable(key + ".", *node.as_table());
            } else {
                complain(key + " is not a setting");
            }
        }
    }

    void takeValue(const std::string& key, const Entry& entry, const toml::node& node) const {
        const std::optional<std::string> text = node.value_exact<std::string>();
        const bool sound = text && (text->empty() || entry.form.fits(*text));
        *entry.value = sound ? *text : "";
        if (!sound) complain(key + " must be " + std::string(entry.form.description));
    }

    void complain(std::string what) const {
        std::ranges::replace_if(what, isControl, ' '); // a quoted key may hold a line break
        complaints << file.string() << ": " << what << '\n';
    }
};

} // namespace

Settings readSettings(std::span<const std::filesystem::path> folders, std::ostream& complaints) {
    Settings settings;
    const Entries entries = entriesOf(settings);
    for (const std::filesystem::path& folder : folders) {
        if (folder.empty()) continue;
        Overlay{entries, folder / "settings.toml", complaints}.apply();
        settings.remoteAddress = anchored(settings.remoteAddress, folder);
    }
    settings.remoteDigest = lowerCase(settings.remoteDigest);
    return settings;
}

} // namespace platform
