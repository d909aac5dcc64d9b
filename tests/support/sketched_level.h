// A fixture for the engine and the puzzle kinds: a level of bare press areas, run by a shell that only takes notes.
#pragma once

#include "engine/held_items.h"
#include "engine/level.h"
#include "engine/names.h"
#include "stage/stage.h"
#include "tests/support/sketch.h"

#include <gmock/gmock.h>

namespace testing_support {

// Calls whose order matters go into notes; the last state of ophide and the count of ads are kept
// apart, so they do not show up in that order.
struct NotingShell : shell::Services {
    void startTimer() override { notes.emplace_back("timer"); }
    void showOphide(bool shown) override { ophide = shown; }
    void hideOptions() override { notes.emplace_back("no options"); }
    void interAdFun() override { ++ads; }
    void scoreFunc() override { notes.emplace_back("score"); }
    void incFunc() override { notes.emplace_back("store"); }
    void showScreen(std::string_view label) override { notes.emplace_back(label); }
    nature::randomNumber& random() override { return dice; }

    std::vector<std::string> notes;
    bool ophide = false;
    int ads = 0;
    nature::randomNumber dice{1};
};

// It has the views "bg1" and "zoom2", items 1 to 20, and panels for items 1 and 2.
struct SketchedLevel : testing::Test {
    explicit SketchedLevel(const engine::Manner& manner = engine::manners::standard) : manner(manner) {
        level->wall("bg1").hotspot(1, "zoom2");
        level->view("zoom2", {.parent = "bg1"});
    }

    // A press area in a place of its own.
    Sketch button(std::string name, int frames = 1, const std::vector<Sketch>& parts = {}) {
        // Places fill rows of 20, set 50 apart and 40 wide, so that two buttons do not overlap:
        // place 23 is column 3 of row 1, at (150, 50).
        const int place = places++;
        const std::div_t cell = std::div(place, 20);
        return Sketch(std::move(name), frames, parts)
            .area({50.0F * static_cast<float>(cell.rem), 50.0F * static_cast<float>(cell.quot), 40, 40});
    }

    std::vector<Sketch> family(const std::string& stem, int count, int frames) {
        std::vector<Sketch> members;
        for (int number = 1; number <= count; ++number)
            members.push_back(button(stem + std::to_string(number), frames));
        return members;
    }

    // `clips` stand in "bg1". In a manner with an opening, that is an unlabelled frame before "bg1". The level has
    // started once `start` returns.
    void start(std::vector<Sketch> clips = {}) {
        put(std::move(clips));
        // One advance covers the longer of the two waits.
        stage.advance(std::max(manner.startDelay, manner.opening));
    }

    // Puts the level on the stage and lets no time pass.
    void put(std::vector<Sketch> clips = {}) {
        const bool opens = manner.opening > engine::Duration::zero();
        clips.push_back(button("hit1"));
        // Puts the clip on the frame of "bg1" and overrides whatever frames the caller chose. The
        // fittings are added afterwards and so stay on every frame.
        for (Sketch& clip : clips) clip.during(opens ? 2 : 1, opens ? 2 : 1);
        addFittings(clips);
        std::vector<std::string> labels{"bg1", "zoom2"};
        // The empty label pushes "bg1" to frame 2 and "zoom2" to frame 3.
        if (opens) labels.insert(labels.begin(), "");
        const auto art = Sketch("", static_cast<int>(labels.size()), clips).labelled(labels).scene();
        engine::Level::start(level, {stage.root(), "level", art, shell});
    }

    stage::Clip clip(std::string_view path) const { return level->clip(path); }
    bool canPress(std::string_view path) const { return stage.reach(clip(path)).has_value(); }
    std::vector<int> bar() const { return engine::heldItems(level->root()); }

    void press(std::string_view path, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // Looked up before each press, since the one before may have moved or covered the
            // clip.
            const auto point = stage.reach(clip(path));
            // A failed ASSERT leaves only this method; the test that called it goes on.
            ASSERT_TRUE(point) << path << " is out of reach";
            stage.down(*point);
            stage.up(*point);
        }
    }
    std::string icon(int item) const {
        return std::string(manner.bar.bar) + "." + engine::numbered(manner.bar.icon, item);
    }
    void give(int first, int last) const {
        for (int item = first; item <= last; ++item) level->give({item});
    }

    // Must stay above level, which is built from this copy. Members are destroyed in reverse
    // order, so the shell outlives the stage and the fixture's hold on the level.
    engine::Manner manner;
    NotingShell shell;
    stage::Stage stage;
    std::shared_ptr<engine::Level> level = std::make_shared<engine::Level>(manner);

private:
    void addFittings(std::vector<Sketch>& clips) {
        clips.push_back(button(std::string(manner.backButton)));
        // Ends at 1150, short of the bar at 1160, so it leaves the bar free. The panels come after
        // it and so lie on top.
        clips.push_back(Sketch(std::string(manner.panelBlocker), 2).area({0, 0, 1150, 720}).blocking());
        for (const int number : {1, 2}) {
            const Sketch close = button(engine::numbered(manner.panels.closeButton, number));
            clips.emplace_back(engine::numbered(manner.panels.panel, number), 1, std::vector{close, Sketch("objj", 6)});
        }

        std::vector<Sketch> strip;
        // Thirty places 100 apart, of which the bar's window shows five at first: pos5 begins at
        // 400, and pos6 at 500, where the window ends.
        for (int number = 1; number <= 30; ++number) {
            strip.push_back(Sketch("pos" + std::to_string(number)).at(0, 100.0F * static_cast<float>(number - 1)));
        }
        for (int number = 1; number <= 20; ++number) {
            strip.push_back(
                Sketch(engine::numbered(manner.bar.icon, number), 1, {Sketch("count")}).area({0, 0, 90, 90}));
        }
        clips.push_back(Sketch(std::string(manner.bar.bar), 1, strip).at(1160, 100));
        clips.back().window = stage::Rect{0, 0, 100, 500};

        // The arrows lie clear of the bar's window, which runs from 100 to 600 down the stage.
        const stage::Rect above{1160, 0, 90, 90};
        const stage::Rect below{1160, 620, 90, 90};
        clips.push_back(Sketch("prev_inv").area(above));
        clips.push_back(Sketch("next_inv").area(below));
        // Same areas as the arrows and added later, so a blocker that is shown takes the arrow's
        // presses.
        clips.push_back(Sketch(std::string(manner.bar.prevBlocker)).area(above).blocking());
        clips.push_back(Sketch(std::string(manner.bar.nextBlocker)).area(below).blocking());
        // Comes last and so lies over the rest. The clip exists in either case, but has an empty
        // area where the manner names no stop blocker.
        clips.push_back(
            Sketch("stop_mc").area(manner.stopBlocker.empty() ? stage::Rect{} : stage::wholeStage).blocking());
    }

    int places = 0;
};

} // namespace testing_support
