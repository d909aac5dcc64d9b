// The progress store's file, and the rules by which times and scores get into it.
#include "platform/file_store.h"
#include "shell/progress.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

using shell::Progress;

class Store : public testing::Test {
protected:
    // As at a start of the game.
    Progress start() {
        // A new store knows only what the file holds, as after a restart. The assignment destroys
        // the store before it, so the Progress of an earlier start must not be used any more.
        store = platform::openStore(home.path(), "Tovrinal", Progress::keeps);
        return Progress(*store, complaints);
    }
    std::optional<std::int64_t> onDisk(const std::string& key) const {
        return platform::openStore(home.path(), "Tovrinal")->get(key);
    }
    static void play(Progress& progress, int level, int seconds) {
        while (seconds-- > 0) progress.timerFunc(level);
    }
    static void finish(Progress& progress, int level, int seconds) {
        // The time has to come first, since the score is worked out from it.
        play(progress, level, seconds);
        progress.scoreFunc(level);
        progress.incFunc(level);
    }

    testing_support::ScratchFolder home;
    std::unique_ptr<platform::Store> store;
    std::ostringstream complaints;
};

TEST_F(Store, KeepsALevelsFirstTimeAndScoreForGood) {
    Progress first = start();
    finish(first, 3, 61);
    // The scores in these tests fit 5000000 divided by the seconds, rounded down: 5000000 / 61 =
    // 81967. The second run of 30 seconds would earn 166666, but the first values stay.
    EXPECT_EQ(home.read("Tovrinal.toml"), "gameScore3 = 81967\nselectCnt = 15\ntimeCount3 = 61\n");

    Progress second = start();
    finish(second, 3, 30);
    EXPECT_EQ(second.gameScore(3), 81967);
    EXPECT_EQ(onDisk("timeCount3"), 61);
}

TEST_F(Store, TakesThePartialTimeOfALevelThatWasLeft) {
    Progress progress = start();
    play(progress, 2, 20);
    finish(progress, 1, 5);
    // Level 2's score comes from its first 20 seconds, 5000000 / 20 = 250000; the 500 played on
    // the return add nothing.
    finish(progress, 2, 500);
    EXPECT_EQ(progress.gameScore(2), 250000);
}

TEST_F(Store, TakesNothingOfALevelThatEndsBeforeItsFirstSecond) {
    Progress progress = start();
    finish(progress, 1, 0);
    EXPECT_EQ(progress.gameScore(1), 0);
    EXPECT_EQ(home.read("Tovrinal.toml"), "selectCnt = 15\n");
}

TEST_F(Store, GetsTheScoresOfLevels14And15OnlyAtTheNextLevelEnd) {
    Progress progress = start();
    play(progress, 14, 100);
    progress.scoreFunc(14);
    play(progress, 15, 50);
    progress.scoreFunc(15);
    // Both scores are still missing here; the end of level 1 brings them in, as 5000000 / 100 and
    // 5000000 / 50.
    EXPECT_EQ(home.read("Tovrinal.toml"), "selectCnt = 15\ntimeCount14 = 100\n");

    finish(progress, 1, 1);
    EXPECT_EQ(onDisk("gameScore14"), 50000);
    EXPECT_EQ(onDisk("gameScore15"), 100000);
}

TEST_F(Store, CountsUnsoundValuesAsAbsent) {
    // These are below 1, one more than 32 signed bits hold, or not whole numbers. An absent
    // selectCnt reads as 15, and an absent time adds nothing to the total and leaves room for a
    // first one.
    for (const std::string value : {"0", "-4", "2147483648", "2.5", "nan", "true", "\"7\"", "[7]"}) {
        SCOPED_TRACE(value);
        home.write("Tovrinal.toml", "selectCnt = " + value + "\ntimeCount1 = " + value + "\ntimeCount2 = 9\n");
        Progress progress = start();
        EXPECT_EQ(progress.selectCnt(), 15);
        EXPECT_EQ(progress.overallTime(), 9);
        finish(progress, 1, 10);
        EXPECT_EQ(onDisk("timeCount1"), 10);
    }
    // A positive whole number is not enough: selectCnt has an upper limit too, below 17.
    home.write("Tovrinal.toml", "selectCnt = 17\n");
    EXPECT_EQ(start().selectCnt(), 15);
}

TEST_F(Store, TicksAndTotalsDoNotOverflow) {
    home.write("Tovrinal.toml", "timeCount1 = 2147483647\ntimeCount2 = 2147483647\n"
                                "gameScore1 = 2147483647\ngameScore2 = 2147483647\n");
    Progress progress = start();
    // The counter already stands at the 32-bit maximum, so the ticks leave it there. The totals
    // are twice that and need a wider type.
    play(progress, 1, 3);
    EXPECT_EQ(progress.overallTime(), 4294967294);
    EXPECT_EQ(progress.overallScore(), 4294967294);
}

TEST_F(Store, KeepsEveryUnreadableFileAside) {
    for (const char* rubbish : {"first = = rubbish", "second = = rubbish"}) {
        home.write("Tovrinal.toml", rubbish);
        Progress progress = start();
        finish(progress, 1, 10);
        EXPECT_EQ(onDisk("timeCount1"), 10);
    }
    // The second copy gets a number, so the first is not overwritten.
    EXPECT_EQ(home.read("Tovrinal.toml.unreadable"), "first = = rubbish");
    EXPECT_EQ(home.read("Tovrinal.toml.unreadable2"), "second = = rubbish");
}

TEST_F(Store, SurvivesAnEndlessKey) {
    std::string key;
    // A dotted key of 200001 parts, deep enough to exhaust the stack of a parser that recurses
    // into each.
    for (int i = 0; i < 200'000; ++i) key += "a.";
    home.write("Tovrinal.toml", key + "a = 1");
    Progress progress = start();
    finish(progress, 1, 10);
    EXPECT_EQ(onDisk("timeCount1"), 10);
}

TEST_F(Store, NeverWritesIntoTheOldRecord) {
    home.write("Tovrinal.toml", "timeCount5 = 5\n");
    home.write("Tovrinal.toml.new", "what a kill left half wri");
    // Opened before the game writes. The open stream stays with the old file, so it still reads
    // the old text only if the new record replaces that file instead of being written into it.
    std::ifstream old(home.path() / "Tovrinal.toml");

    Progress progress = start();
    finish(progress, 1, 10);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "timeCount5 = 5\n");
    EXPECT_EQ(onDisk("timeCount1"), 10);
    EXPECT_EQ(onDisk("timeCount5"), 5);
}

TEST_F(Store, SaysOnceThatItCannotBeWrittenAndStoresItAllAtTheNextStep) {
    home.write("blocked", ""); // where its folder should be
    store = platform::openStore(home.path() / "blocked", "Tovrinal", Progress::keeps);
    Progress progress(*store, complaints);
    finish(progress, 1, 60);
    finish(progress, 2, 20);
    EXPECT_EQ(progress.gameScore(1), 83333);
    EXPECT_EQ(std::ranges::count(complaints.str(), '\n'), 1) << complaints.str();
    EXPECT_THAT(complaints.str(), testing::HasSubstr("cannot be stored"));

    // With the obstacle gone, the next level end also writes what had piled up in memory.
    std::filesystem::remove(home.path() / "blocked");
    finish(progress, 3, 10);
    const auto stored = platform::openStore(home.path() / "blocked", "Tovrinal");
    for (const auto& [key, value] : {std::pair{"gameScore1", 83333}, {"timeCount2", 20}, {"gameScore3", 500000}}) {
        EXPECT_EQ(stored->get(key), value) << key;
    }
}

TEST_F(Store, ReadsEveryGoodLineOfAFlawedFileAndKeepsTheFileAside) {
    // The first flaw lacks its line end, so its 9 might be a number cut short and is not counted.
    // In the second, the earlier of two equal keys wins, so the total stays 30.
    for (const std::string flaw : {"timeCount2 = 9", "timeCount1 = 99\n", "gameScore4 = 99999999999999999999\n",
                                   "gameScore4 = 2147483648\n", "nonsense = 3\n", "selectCnt = = 2\n"}) {
        SCOPED_TRACE(flaw);
        const std::string file = "gameScore1 = 7\ntimeCount1 = 30\n" + flaw;
        home.write("Tovrinal.toml", file);
        Progress progress = start();
        EXPECT_EQ(progress.overallTime(), 30);
        finish(progress, 3, 10);
        EXPECT_EQ(home.read("Tovrinal.toml"), "gameScore1 = 7\ngameScore3 = 500000\nselectCnt = 15\ntimeCount1 = 30\n"
                                              "timeCount3 = 10\n");
        EXPECT_EQ(home.read("Tovrinal.toml.unreadable"), file);
        // Otherwise the next flaw's copy would get a numbered name.
        std::filesystem::remove(home.path() / "Tovrinal.toml.unreadable");
        std::filesystem::remove(home.path() / "Tovrinal.toml");
    }
}

TEST_F(Store, KeepsTheFirstScoreThatEitherOfTwoGamesAtOnceStored) {
    Progress earlier = start();
    const auto otherStore = platform::openStore(home.path(), "Tovrinal", Progress::keeps);
    Progress later(*otherStore, complaints);
    finish(later, 3, 61);
    // This game started before level 3 had a record, yet it must take over the one now in the
    // file: its own 30 seconds would give 166666.
    finish(earlier, 3, 30);
    finish(earlier, 1, 5);
    EXPECT_EQ(earlier.gameScore(3), 81967);
    EXPECT_EQ(onDisk("timeCount3"), 61);
    EXPECT_EQ(onDisk("gameScore3"), 81967);
    EXPECT_EQ(onDisk("timeCount1"), 5);
    EXPECT_EQ(complaints.str(), "");
}

TEST_F(Store, WritesOnlyWhatItKnowsSoThatItsFileStaysReadable) {
    std::string file = "timeCount1 = 30\n";
    for (int n = 0; file.size() < 32'000; ++n) file += "visitor" + std::to_string(n) + " = 1\n";
    home.write("Tovrinal.toml", file);
    Progress progress = start();
    finish(progress, 2, 10);
    // The visitor lines are dropped, since rewriting keeps known keys only.
    EXPECT_EQ(home.read("Tovrinal.toml"), "gameScore2 = 500000\nselectCnt = 15\ntimeCount1 = 30\ntimeCount2 = 10\n");
    EXPECT_EQ(start().overallTime(), 40);
}

TEST(TotalTime, ReadsAsMinutesAndSeconds) {
    // Minutes run on past 59, as there are no hours: 6000 seconds are 100 minutes.
    for (const auto& [seconds, text] : {std::pair{0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {6000, "100:00"}}) {
        EXPECT_EQ(shell::minutesAndSeconds(seconds), text);
    }
}

} // namespace
