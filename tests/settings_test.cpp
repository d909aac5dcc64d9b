// The shipped settings, and the player's own over them.
#include "platform/settings.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

using testing::HasSubstr;

class Settings : public testing::Test {
protected:
    platform::Settings read(const std::string& shippedText, const std::string& playersText) {
        shipped.write("settings.toml", shippedText);
        players.write("settings.toml", playersText);
        std::ostringstream out;
        // The order matters: the player's folder comes second, and its values win over the shipped
        // ones.
        platform::Settings settings = platform::readSettings(std::array{shipped.path(), players.path()}, out);
        complaints = out.str();
        return settings;
    }
    auto complaintLines() const { return std::ranges::count(complaints, '\n'); }

    testing_support::ScratchFolder shipped;
    testing_support::ScratchFolder players;
    std::string complaints;
};

TEST_F(Settings, ShipUnsetWithExamplesThatWorkOnceSwitchedOn) {
    std::ostringstream text;
    text << std::ifstream(MIRTHWICK_DATA_DIR "/settings.toml").rdbuf();
    const platform::Settings off = read(text.str(), "");
    // Joined into one string, so that a single comparison shows that there is no complaint and
    // that these five are unset.
    EXPECT_EQ(complaints + off.bannerID + off.fullID + off.videoID + off.storePage + off.socialPage, "");

    // Removes the "# " in front of a key whose quoted value starts with a word character, so `#
    // store = "h` turns into `store = "h`. Comments in prose do not match and stay comments.
    const platform::Settings on = read(std::regex_replace(text.str(), std::regex(R"(# (\w+ = "\w))"), "$1"), "");
    EXPECT_EQ(complaints, "");
    EXPECT_EQ(on.videoID, "ads/house_reel");
    EXPECT_NE(on.moreGames[0], "");
}

TEST_F(Settings, ThePlayersLinesReplaceOnlyTheSameLines) {
    // The shipped text uses a table header, the player's an inline table and a dotted key. Values
    // are matched by their full key, however it is spelt.
    const platform::Settings settings =
        read("[links]\nstore = 'https://a'\nsocial = 'https://b'\ndeveloper = 'https://c'",
             "links = {store = 'http://mine', social = '', walkthroughs.level15 = 'https://w'}\n"
             "remote_level.digest = '" +
                 std::string(64, 'A') + "'");
    EXPECT_EQ(settings.storePage, "http://mine");
    // An empty value from the player switches the shipped link off; it does not fall back to it.
    EXPECT_EQ(settings.socialPage, "");
    EXPECT_EQ(settings.developerPage, "https://c");
    // The list starts at 0, so level 15 is at index 14.
    EXPECT_EQ(settings.walkthroughs[14], "https://w");
    // Capital letters in a digest are accepted and stored as small ones.
    EXPECT_EQ(settings.remoteDigest, std::string(64, 'a'));
    EXPECT_EQ(complaints, "");
}

TEST_F(Settings, AMalformedValueIsNamedInOneLineAndUnset) {
    using S = platform::Settings;
    // The store and banner rows have a good shipped value underneath, so they also show that a
    // malformed one does not bring it back.
    const std::string sound = "links.store = 'https://a'\nlinks.social = 'https://b'\nads.banner = 'a/b'";
    const struct {
        std::string key;
        std::string value;
        // The setting that has to end up empty. Level 16 has none of its own, so its row names
        // developerPage, which neither text sets.
        std::string S::*setting;
    } cases[] = {
        {"links.store", "7", &S::storePage},
        {"links.store", "{a = 1, b = 2}", &S::storePage},
        {"links.store", "'file:///etc/passwd'", &S::storePage},
        {"links.store", "'--help'", &S::storePage},
        {"links.store", "'https://'", &S::storePage},
        {"links.store", R"("https://a\nb")", &S::storePage},
        {"ads.banner", "'../ads/banner'", &S::bannerID},
        {"ads.banner", "'/banner'", &S::bannerID},
        {"remote_level.address", "'ftp://a/level15.so'", &S::remoteAddress},
        {"remote_level.digest", "'abc123'", &S::remoteDigest},
        {"links.walkthroughs.level16", "'https://a'", &S::developerPage},
    };
    for (const auto& [key, value, setting] : cases) {
        SCOPED_TRACE(key + " = " + value);
        const S settings = read(sound, key + " = " + value);
        EXPECT_EQ(settings.*setting, "");
        EXPECT_EQ(settings.socialPage, "https://b");
        EXPECT_THAT(complaints, HasSubstr(key));
        EXPECT_EQ(complaintLines(), 1);
    }
}

TEST_F(Settings, AMalformedFileIsNamedInOneLineAndSkipped) {
    // The first line is well formed, but the broken second one discards the whole file, so the
    // shipped store remains.
    const platform::Settings settings = read("links.store = 'https://a'", "links.store = 'https://b'\n[links");
    EXPECT_EQ(settings.storePage, "https://a");
    EXPECT_THAT(complaints, HasSubstr(players.path().string()));
    EXPECT_EQ(complaintLines(), 1);
}

} // namespace
