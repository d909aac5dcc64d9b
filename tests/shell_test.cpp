// The shell on its real art and real files, played by touch, with a level that is nothing but exits.
#include "app/game.h"
#include "platform/file_store.h"
#include "shell/screens.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/sketch.h"

#include <gmock/gmock.h>

#include <array>

namespace {

using namespace std::chrono_literals;
using stage::Clip;
using testing::ElementsAre;
using testing_support::Sketch;

// leaveBy() waits exactly this long, so the next screen is there when it returns.
constexpr auto exitDelay = 300ms;
constexpr auto adLoadTime = 1s;

// `exit` ends it as levels 1 to 13 end, `fuse` likewise two seconds later, and `finale` as level 14 does. Level 10
// starts a second late.
Clip makeLevel(const shell::LevelSetting& setting) {
    shell::Services& services = setting.services;
    const Clip level = setting.holder.add(setting.art, setting.name);
    // The delay hangs on the level's clip and is dropped with it.
    level.after(level.number() == 10 ? 1s : 0s, [&services] { services.startTimer(); });

    const auto end = [&services, level](std::string_view screen) {
        services.hideOptions();
        services.scoreFunc();
        // Finishing by `finale` does not raise the count of open levels.
        if (screen == shell::levelCompleteScreen) services.incFunc();
        // The score is taken before this delay, so the 300 ms until the next screen are not part
        // of the level's time.
        level.after(exitDelay, [&services, screen] { services.showScreen(screen); });
    };
    level["exit"].onPress([end] { end(shell::levelCompleteScreen); });
    level["finale"].onPress([end] { end(shell::gameCompleteScreen); });
    level["fuse"].onPress([end, level] { level.after(2s, [end] { end(shell::levelCompleteScreen); }); });
    return level;
}

// Level 9 has no art.
constexpr std::array<shell::LevelEntry, 4> levels{{{1, makeLevel}, {2, makeLevel}, {9, makeLevel}, {10, makeLevel}}};

struct Speaker : platform::Sound {
    void startMusic() override {
        playing = true;
        // Counted apart from playing, so that a test can tell music that was started once from
        // music that was started again.
        ++starts;
    }
    void stopAll() override { playing = false; }

    bool playing = false;
    int starts = 0;
};

struct PageLog : platform::Browser {
    void open(const std::string& address) override { pages.push_back(address); }

    std::vector<std::string> pages;
};

class Shell : public testing::Test {
protected:
    Shell() {
        // The shell and the ads use the real art through links, while the levels get a made-up
        // scene of their own.
        for (const char* file : {"shell.scene", "ads.scene"}) {
            std::filesystem::create_symlink(std::filesystem::path(MIRTHWICK_DATA_DIR) / file, data.path() / file);
        }
        const auto spot = [](const char* name, float x) {
            Sketch clip = Sketch(name).area({x, 200, 100, 100}).during(1, 1);
            clip.children.front().on = clip.on;
            return clip;
        };
        // The three areas are 100 wide and 200 apart, so they do not overlap and a press hits just
        // one of them.
        const Sketch room = Sketch("", 1, {spot("exit", 200), spot("finale", 400), spot("fuse", 600)}).during(1, 1);
        const std::vector<std::byte> bytes = platform::packScene(*room.scene());
        // Level 9 is in the list of levels but gets no file here, which the tests of missing art
        // rely on.
        for (const char* file : {"level1.scene", "level2.scene", "level10.scene"}) {
            data.write(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        }
    }

    // Hands back the result unopened, so that a test can look at the failure; start() takes it for
    // granted that the game was made.
    platform::Result<std::unique_ptr<app::Game>> make(std::optional<int> level) {
        return app::Game::make({data.path(), home.path(), home.path(), 1, level, scenes, speaker, browser, levels});
    }
    void start(std::optional<int> level = {}) {
        game = std::move(*make(level));
        // Gives the level time to open and to run a delay of zero, such as the one before its
        // timer.
        if (level) wait(10ms);
    }
    void startAtTitle() {
        start();
        // Outlasts the loading, which takes a hundred frames and a second.
        wait(5s);
    }

    void wait(stage::Duration time) { game->advance(time); }
    Clip at(std::string_view path) const { return game->stage().root().children().front()[path]; }
    // Ads are placed beside the game under the root, not inside it. Without an ad of this name the
    // result is an empty clip, which tests as false.
    Clip ad(std::string_view name) const {
        for (const Clip& clip : game->stage().root().children()) {
            if (clip.name() == name) return clip.children().front();
        }
        return {};
    }
    Clip inLevel(std::string_view name) const { return game->level()[name]; }
    bool reachable(const Clip& clip) const { return game->stage().reach(clip).has_value(); }

    void tap(const Clip& clip) {
        const std::optional<stage::Point> point = game->stage().reach(clip);
        // Nothing is pressed on a clip that is hidden or covered. This ASSERT leaves only this
        // function, so the test itself goes on after the failure.
        ASSERT_TRUE(point) << clip.name() << " is out of reach on " << game->screen();
        game->stage().down(*point);
        game->stage().up(*point);
    }
    void tap(std::string_view path, stage::Duration thenWait = {}) {
        tap(at(path));
        wait(thenWait);
    }
    // The wait lets the panel finish sliding in.
    void openOptions() { tap("options", 500ms); }
    void leaveBy(std::string_view exit) {
        tap(inLevel(exit));
        wait(exitDelay);
    }
    std::optional<std::int64_t> stored(const std::string& key) const {
        // Opens the store anew on each call, so it sees what the game has written to the folder
        // and not what it holds in memory.
        return platform::openStore(home.path(), "Tovrinal")->get(key);
    }

    testing_support::ScratchFolder data;
    testing_support::ScratchFolder home;
    // Takes its path from data, which must be declared above it.
    platform::SceneShelf scenes{data.path()};
    Speaker speaker;
    PageLog browser;
    // Last, so that it is destroyed before the scenes, the speaker and the browser that it was
    // given.
    std::unique_ptr<app::Game> game;
};

TEST_F(Shell, LoadsForAHundredFramesAndASecondThenRestsOnTheTitle) {
    start();
    wait(60 * stage::frameTime);
    EXPECT_EQ(at("preloader").frame(), 60);
    // 60 and 40 frames make the hundred, and the extra second is just over. The title comes one
    // frame later.
    wait(40 * stage::frameTime + 1s);
    EXPECT_EQ(game->screen(), "");
    EXPECT_FALSE(speaker.playing);
    wait(stage::frameTime);
    EXPECT_EQ(game->screen(), "playPage");
    EXPECT_TRUE(speaker.playing);
    wait(10s);
    EXPECT_EQ(game->screen(), "playPage");
}

TEST_F(Shell, PlayOpensTheLastPageAndTheArrowsSlideOnePageAtATime) {
    startAtTitle();
    tap("play_btn");
    // The eighth page, with levels 15 and 16 by position. Each page holds two levels and lies 1000
    // from the next, but the first rests at 60 and not at 0.
    EXPECT_EQ(at("coml.comlevel").position(), (stage::Point{-7000, -24.9F}));
    EXPECT_FALSE(at("prevlevel").shown());

    tap("nextlevel", 500ms);
    // This press falls into the slide of the one before and is ignored, so the list has moved by
    // one page, from -7000 to -6000.
    tap("nextlevel", 500ms);
    EXPECT_EQ(at("coml.comlevel").position().x, -6000);
    EXPECT_TRUE(at("prevlevel").shown());

    // `nextlevel` leads towards the first page, so six presses go from page 7 to page 1, where it
    // hides.
    for (int page = 7; page > 1; --page) tap("nextlevel", 1s);
    EXPECT_EQ(at("coml.comlevel").position().x, 60);
    EXPECT_FALSE(at("nextlevel").shown());
    tap("coml.comlevel.levl2", 10ms);
    EXPECT_EQ(game->level().path(), "cont_mc.level2");
}

TEST_F(Shell, OpensOnlyTheLevelsThatExistUpToTheStoredCount) {
    home.write("Tovrinal.toml", "selectCnt = 9\n");
    start(10); // on the page of levels 9 and 10
    openOptions();
    tap("optionsPanel.levelSelectBtn");
    EXPECT_EQ(at("coml.comlevel").position().x, -4000);
    for (int level = 1; level <= 15; ++level) {
        // Levels 3 to 8 are within the count but do not exist, and level 10 exists but lies beyond
        // the count of 9.
        EXPECT_EQ(at("coml.comlevel").child("levl", level).listens(), level <= 2 || level == 9) << level;
    }
}

TEST_F(Shell, ScoresALevelByItsSecondsOutsideTheOptionsPanel) {
    start(1);
    wait(30s);
    openOptions();
    EXPECT_FALSE(reachable(inLevel("exit")));
    // These 100 s pass under the open panel and must not count.
    wait(100s);
    tap("optionsPanel.closeOp");
    // A second press while the panel slides away must not start a second timer.
    tap("optionsPanel.closeOp");
    game->deactivate();
    wait(31s);
    leaveBy("exit");

    // 30 s before the panel and 31 s after it make 61, and 5000000 / 61 is 81967 in whole numbers.
    // Deactivating the game did not stop the count.
    EXPECT_EQ(at("levelscore_txt").text(), "81967");
    EXPECT_EQ(stored("gameScore1"), 81967);
    EXPECT_FALSE(game->level());
    tap("nextbtnn");
    EXPECT_EQ(game->screen(), "levelpage");
}

TEST_F(Shell, LeavingDuringThePanelsSlideStopsTheTimerAndTheLevelsDelays) {
    start(1);
    wait(20s);
    // Would end the level after two seconds, but the level is left before that.
    tap(inLevel("fuse"));
    openOptions();
    tap("optionsPanel.closeOp");
    tap("optionsPanel.levelSelectBtn", 100s);
    // The 100 s are over, and the fuse has not brought up the end screen.
    EXPECT_EQ(game->screen(), "levelpage");

    tap("coml.comlevel.levl1", 10ms + 5s);
    EXPECT_FALSE(reachable(at("optionsPanel.closeOp")));
    leaveBy("exit");
    // The time of the first visit is kept: its 20 s and the 5 s of this one. The 100 s on the
    // level page are not in it.
    EXPECT_EQ(stored("timeCount1"), 25);
}

TEST_F(Shell, ALevelThatStartsUnderTheOpenPanelWaitsForItToClose) {
    start(10);
    // Opened before the level's one-second delay is over, so its request to start the timer
    // arrives under the panel.
    openOptions();
    wait(50s);
    tap("optionsPanel.closeOp", 4s);
    leaveBy("exit");
    EXPECT_EQ(stored("timeCount10"), 4);
}

TEST_F(Shell, ALevelThatEndsUnderTheOpenPanelLeavesNothingOverTheNextScreen) {
    start(1);
    tap(inLevel("fuse"));
    openOptions();
    // With the half second of opening, 2.5 s have passed since the fuse was pressed. The end
    // screen is due after 2.3 s, so it appears while the panel is open.
    wait(2s);
    tap("nextbtnn");
    tap("coml.comlevel.levl2", 10ms);
    EXPECT_TRUE(reachable(inLevel("exit")));
    EXPECT_TRUE(reachable(at("options")));
}

TEST_F(Shell, ClosingThePanelAfterTheScoreStepDoesNotStartTheTimer) {
    static constexpr std::array<shell::LevelEntry, 1> slowExit{
        {{1, [](const shell::LevelSetting& setting) {
              shell::Services& services = setting.services;
              const Clip level = setting.holder.add(setting.art, setting.name);
              services.startTimer();
              level.after(5s, [&services] { services.scoreFunc(); });
              level.after(60s, [&services] { services.showScreen(shell::gameCompleteScreen); });
              return level;
          }}}};
    game = std::move(*app::Game::make(
        {.startLevel = 1, .scenes = scenes, .sound = speaker, .browser = browser, .levels = slowExit}));
    // Half a second off a full one, so that small shifts do not change the count of 3.
    wait(3500ms);
    openOptions();
    wait(2s);
    // Some six seconds in, the score step at five seconds is already past. If closing started the
    // timer again, the last screen would show far more than 00:03.
    tap("optionsPanel.closeOp", 60s);
    EXPECT_EQ(at("totaltime_mc").text(), "00:03");
}

TEST_F(Shell, TheLastScreenAddsUpAllLevelsAndAgainLeadsToTheTitle) {
    home.write("Tovrinal.toml", "timeCount3 = 61\ngameScore3 = 81967\n");
    start(2);
    wait(100s);
    leaveBy("finale");
    // Level 2 took 100 s, so it scores 5000000 / 100 = 50000; the stored 81967 of level 3 is
    // added. The times add up likewise: 100 + 61 = 161 s, or 02:41.
    EXPECT_EQ(at("totalscore_mc").text(), "131967");
    EXPECT_EQ(at("totaltime_mc").text(), "02:41");
    game->deactivate();
    // On the last screen the music goes on through deactivation, whereas on the title it stops
    // until the game is active again.
    EXPECT_TRUE(speaker.playing);

    tap("Again_btn");
    EXPECT_EQ(game->screen(), "playPage");
    game->deactivate();
    EXPECT_FALSE(speaker.playing);
    game->activate();
    EXPECT_TRUE(speaker.playing);
}

TEST_F(Shell, MutingHoldsAcrossScreensAndActivation) {
    start(1);
    openOptions();
    tap("optionsPanel.sound");
    EXPECT_FALSE(speaker.playing);
    tap("optionsPanel.menuBtn");
    game->activate();
    EXPECT_EQ(at("sound1").frame(), 2);
    // Still the one start from the beginning: neither the change of screen nor activate() may
    // start music that is muted.
    EXPECT_EQ(speaker.starts, 1);

    tap("sound1");
    EXPECT_EQ(at("sound1").frame(), 1);
    EXPECT_TRUE(speaker.playing);
}

TEST_F(Shell, TheBackKeyAsksBeforeQuitting) {
    start(1);
    openOptions();
    game->back();
    tap("gamesClose_mc.no_btn", 700ms);
    EXPECT_FALSE(at("gamesClose_mc").shown());
    // The dialog lay over the options panel, and refusing to quit returns to that panel as it was.
    EXPECT_TRUE(reachable(at("optionsPanel.closeOp")));
    EXPECT_FALSE(game->quitting());

    game->back();
    // The dialog faded out before, so asking again has to bring it back to full opacity.
    EXPECT_EQ(at("gamesClose_mc").alpha(), 1);
    tap("gamesClose_mc.yes_btn");
    EXPECT_TRUE(game->quitting());
    EXPECT_FALSE(speaker.playing);
}

TEST_F(Shell, NothingUnderTheQuitDialogAnswersWhileItAsks) {
    startAtTitle();
    game->back();
    game->stage().down({640, 620}); // the lower half of Play, below the dialog
    game->stage().up({640, 620});
    wait(1s);
    EXPECT_EQ(game->screen(), shell::titleScreen);

    // Replaces the game that was at the title, where the dialog was left open.
    start(1);
    game->back();
    for (const Clip& under : {at("options"), inLevel("exit"), inLevel("finale")}) {
        EXPECT_FALSE(reachable(under)) << under.name();
    }
    tap("gamesClose_mc.no_btn", 700ms);
    leaveBy("exit");
    game->back();
    EXPECT_FALSE(reachable(at("nextbtnn")));
    tap("gamesClose_mc.no_btn"); // and as it fades, it lets presses through
    EXPECT_TRUE(reachable(at("nextbtnn")));
}

TEST_F(Shell, EachButtonOpensItsOwnLinkAndAnUnsetOneNothing) {
    home.write("settings.toml", "[links]\nstore = 'https://store'\ndeveloper = 'https://maker'\n"
                                "social = 'https://social'\nwalkthroughs.level10 = 'https://walk10'");
    start(10);
    openOptions();
    // The order is a path through the screens: menuBtn leads to the title, and play_btn to the
    // page that has more_btn. These two open no address.
    for (const char* button :
         {"optionsPanel.walk_mc", "optionsPanel.menuBtn", "Rate_mc", "social_btn", "play_btn", "more_btn"}) {
        tap(button);
    }
    start(1);
    openOptions();
    // Level 1 has no walkthrough set, so this press adds nothing to the pages.
    tap("optionsPanel.walk_mc");
    EXPECT_THAT(browser.pages, ElementsAre("https://walk10", "https://store", "https://social", "https://maker"));
}

TEST_F(Shell, TheMoreGamesListScrollsFromEndToEndAndClosesForGood) {
    home.write("settings.toml", "[links.more_games]\nlink1 = 'https://1'\nlink17 = 'https://17'");
    // An arrow shows where it leads: beyond it lies an entry that the column hides.
    const auto onlyArrowsThatLeadSomewhere = [this] {
        for (const char* name : {"up_mc", "down_mc"}) {
            const Clip arrow = at("gamesPanel_mc")[name];
            const stage::Rect place = arrow.box();
            bool leads = false;
            for (int entry = 1; entry <= 17; ++entry) {
                const float y = at("gamesPanel_mc.clip_mc").child("link", entry).box().centre().y;
                // 360 is the middle of a stage 720 high and tells the lower arrow from the upper.
                // The lower one leads somewhere if an entry's centre lies below its top edge, the
                // upper one if a centre lies above its bottom edge.
                leads = leads || (place.centre().y > 360 ? y > place.y : y < place.bottom());
            }
            EXPECT_EQ(arrow.shown(), leads) << name;
        }
    };
    start(1);
    leaveBy("finale");
    onlyArrowsThatLeadSomewhere();
    tap("gamesPanel_mc.up_mc", 100ms); // the next press falls into this scroll
    tap("gamesPanel_mc.up_mc", 400ms);
    // The two presses above made one scroll, so these 13 bring it to 14, the whole way to link17.
    for (int step = 1; step < 14; ++step) tap("gamesPanel_mc.up_mc", 500ms);
    onlyArrowsThatLeadSomewhere();
    tap("gamesPanel_mc.clip_mc.link17");
    for (int step = 1; step < 14; ++step) tap("gamesPanel_mc.down_mc", 500ms);
    tap("gamesPanel_mc.down_mc", 100ms);
    tap("gamesPanel_mc.up_mc", 400ms); // scrolls nothing, so it brings no arrow back
    EXPECT_FALSE(at("gamesPanel_mc.down_mc").shown());
    tap("gamesPanel_mc.clip_mc.link1");
    EXPECT_THAT(browser.pages, ElementsAre("https://17", "https://1"));

    tap("gamesPanel_mc.close_mc", 700ms);
    tap("Again_btn");
    tap("play_btn");
    // Seven presses from the eighth page to the first. The same game goes on, so the closed panel
    // has to be remembered.
    for (int page = 8; page > 1; --page) tap("nextlevel", 1s);
    tap("coml.comlevel.levl1", 10ms);
    leaveBy("finale");
    EXPECT_FALSE(at("gamesPanel_mc").shown());
}

TEST_F(Shell, AFullScreenAdShowsOnTheRequestAfterItHasLoadedAndCoversTheGame) {
    home.write("settings.toml", "[ads]\nbanner = 'ads/house_banner'\nfull_screen = 'ads/house_poster'");
    start(1);
    openOptions();
    tap("optionsPanel.closeOp", adLoadTime);
    // The first opening of the panel only had the ad loaded; the second one, below, shows it.
    EXPECT_FALSE(ad("fullScreenAd"));
    EXPECT_NEAR(ad("bannerAd").box().centre().x, 640, 1);
    EXPECT_NEAR(ad("bannerAd").box().bottom(), 720, 1);

    openOptions();
    EXPECT_FALSE(reachable(at("optionsPanel.closeOp")));
    tap(ad("fullScreenAd")["close"]);
    tap("optionsPanel.closeOp", adLoadTime);
    openOptions();
    // The shown ad is used up, so this third opening has none ready and loads again.
    EXPECT_FALSE(ad("fullScreenAd"));
}

TEST_F(Shell, AVideoAdPlaysOnTheSecondEndScreen) {
    home.write("settings.toml", "ads.video = 'ads/house_reel'");
    start(1);
    leaveBy("exit");
    // The first end screen asked for the video, which loads while the level page is shown.
    tap("nextbtnn", adLoadTime);
    tap("coml.comlevel.levl2", 10ms);
    leaveBy("finale");
    EXPECT_TRUE(ad("videoAd").playing());
    tap(ad("videoAd")["close"]);
    EXPECT_TRUE(reachable(at("Again_btn")));
}

TEST_F(Shell, NeverShowsAnAdThatIsUnsetMissingOrCannotBeClosed) {
    // In turn: no unit, a folder that does not exist, a file that does not exist, and art without
    // a close button. The second opening is when a usable ad would show.
    for (const std::string unit : {"", "nowhere/poster", "ads/nothing", "ads/house_banner"}) {
        home.write("settings.toml", "ads.full_screen = '" + unit + "'");
        start(1);
        openOptions();
        tap("optionsPanel.closeOp", adLoadTime);
        openOptions();
        // The one child is the game itself.
        EXPECT_EQ(game->stage().root().children().size(), 1U) << unit;
    }
}

TEST_F(Shell, ALevelWhoseArtIsMissingOrDamagedStaysShutAndSaysWhy) {
    // Level 3 is not in the list at all, while level 9 is listed and fails for want of its file.
    EXPECT_FALSE(make(3));
    const auto missing = make(9);
    ASSERT_FALSE(missing);
    EXPECT_THAT(missing.failure().why, testing::HasSubstr("level9.scene"));

    data.write("level2.scene", "damaged");
    start(1);
    openOptions();
    tap("optionsPanel.levelSelectBtn");
    testing::internal::CaptureStderr();
    tap("coml.comlevel.levl2", 1s);
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_EQ(game->screen(), shell::levelSelectScreen);
    EXPECT_THAT(complaints, testing::HasSubstr("level2.scene"));
    EXPECT_EQ(std::ranges::count(complaints, '\n'), 1);
    // The failed opening must leave the level page working, so another level still opens from it.
    tap("coml.comlevel.levl1", 10ms);
    EXPECT_TRUE(game->level());
}

TEST_F(Shell, MissingOrDamagedShellArtIsAFailureThatNamesTheFile) {
    // The file here is a link to the real art. It has to be removed first, or the next line would
    // write through it and overwrite that art.
    std::filesystem::remove(data.path() / "shell.scene");
    data.write("shell.scene", "damaged");
    const auto damaged = make({});
    ASSERT_FALSE(damaged);
    EXPECT_THAT(damaged.failure().why, testing::HasSubstr("shell.scene"));
}

} // namespace
