/*
 * Exercises the line protocol of the playtest tool: each command is a line of text and each answer
 * one JSON object. The tests share a session with a fixed seed, so the same commands give the same
 * game, and they compare answers, scripts and the stage's clock.
 */
#include "tools/playtest/protocol.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

class PlaytestTest : public testing::Test {
protected:
    std::unique_ptr<playtest::Session> start() { return std::move(*playtest::Session::start(data_, {.seed = 5})); }
    json ask(const std::string& line) { return json::parse(playtest::answer(*session_, line)); }

    playtest::Data data_{MIRTHWICK_DATA_DIR};
    // Must stay below data_, since members are initialised in order of declaration and start()
    // reads it.
    std::unique_ptr<playtest::Session> session_ = start();
};

TEST_F(PlaytestTest, BadCommandsAreRefusedAndChangeNothing) {
    // The last line holds an invalid UTF-8 byte, a quote and a backslash; an answer that echoed
    // them raw would make json::parse throw.
    for (const char* line : {"", "jump", "tap 1", "tap 1 2 3", "tap 1x 2", "tap nan 2", "wait -1", "wait 1e30", "press",
                             "press nothing", "back 2", "shot /no/such/folder/a.png", "\xFF\"\\"}) {
        const json reply = ask(line);
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_TRUE(reply["error"].is_string()) << line;
    }
    EXPECT_EQ(session_->script(), "");
}

TEST_F(PlaytestTest, PressTakesWholeNamesOfReachableClipsOnly) {
    EXPECT_EQ(ask("look")["screen"], "");
    ask("wait 10000");
    const json title = ask("look");
    const auto button = std::ranges::find_if(
        title["clips"], [](const json& clip) { return clip["path"].get<std::string>().ends_with("play_btn"); });
    ASSERT_NE(button, title["clips"].end());
    EXPECT_TRUE((*button)["reach"].is_array());

    // The tail of play_btn, which a match on endings would accept.
    EXPECT_EQ(ask("press lay_btn")["ok"], false);
    EXPECT_EQ(ask("press no_btn")["ok"], false) << "the quit dialog is not up";
    ask("back");
    EXPECT_EQ(ask("press no_btn")["ok"], true);
    EXPECT_EQ(ask("press play_btn\r"), json({{"ok", true}}));
    ask("wait 1000");
    EXPECT_NE(ask("look")["screen"], title["screen"]);
}

TEST_F(PlaytestTest, ScriptReplaysTheSession) {
    session_->wait(10s + stage::frameTime);
    session_->tilt(-0.4F);
    ASSERT_FALSE(session_->press("play_btn"));
    session_->wait(1s);
    // One third has no exact decimal form, so the script must write enough digits to give the same
    // float back.
    session_->down({1 / 3.0F, 700});
    session_->up({2, 700});
    session_->back();
    const json seen = ask("look");

    // Starts the second session and keeps the first for comparison.
    const auto original = std::exchange(session_, start());
    std::istringstream script(original->script());
    for (std::string line; std::getline(script, line);) EXPECT_EQ(ask(line)["ok"], true) << line;
    EXPECT_EQ(ask("look"), seen);
    EXPECT_EQ(session_->stage().now(), original->stage().now());
    EXPECT_EQ(session_->script(), original->script());
}

} // namespace
