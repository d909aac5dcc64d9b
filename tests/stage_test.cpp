/*
 * Drives a bare stage with hand-made scenes and checks how it treats frames, scripts, time,
 * presses, drags and animations. A test turns a Sketch into a scene, adds it under the stage's
 * root and gets back a Clip, through which it changes frames and sets handlers. Time passes when a
 * test calls advance, and touches come in through down, move and up. Scripts and handlers write to
 * the fixture's log, whose order is then compared, so tests that do not care about the entries
 * made while the scene is added clear it first.
 */
#include "stage/stage.h"
#include "tests/support/sketch.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace stage;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Sketch;

namespace {

constexpr Rect square{0, 0, 100, 100};
constexpr Point inSquare{50, 50};

struct StageTest : testing::Test {
    // Every frame script writes "name:frame" to the log.
    Clip addLogged(const Sketch& sketch) {
        // The setup function runs for the clips below as well, including those made on a later
        // frame; that is how "inner" can log its first frame when its parent appears.
        return stage.root().add(sketch.scene(), "top", [this](const Clip& clip) {
            clip.onFrame([this](const Clip& self) { log.push_back(self.name() + ":" + std::to_string(self.frame())); });
        });
    }
    // The action keeps the pointer and not the text, so pass string literals or text that outlives
    // it.
    Action note(const char* text) {
        return [this, text] { log.emplace_back(text); };
    }
    void tap(Point point) {
        stage.down(point);
        stage.up(point);
    }

    // Declared before the stage and so destroyed after it, since the stage's clips hold scripts
    // that write here.
    std::vector<std::string> log;
    Stage stage;
};

TEST_F(StageTest, NewChildrenRunTheirScriptsInStackingOrderBeforeTheirParent) {
    const Clip top = addLogged(
        Sketch("", 3, {Sketch("lasting"), Sketch("a", 1, {Sketch("inner")}).during(3, 3), Sketch("b").during(3, 3)}));
    log.clear();
    // Asking for frame 99 of 3 and then for frame 3 gives one entry into frame 3, not two.
    // "lasting" stays over the change, so it is not made anew and logs nothing.
    top.go(99);
    top.go(3);
    EXPECT_THAT(log, ElementsAre("inner:1", "a:1", "b:1", "top:3"));
}

TEST_F(StageTest, APlayingClipRunsEveryScriptOfALateTickAndAScriptCanStopIt) {
    const Clip top = addLogged(Sketch("", 9));
    log.clear();
    // This takes the place of the script from addLogged: the log shows "2" and not "top:2".
    top.onFrame([&](const Clip& self) {
        log.push_back(std::to_string(self.frame()));
        if (self.frame() == 5) self.stop();
    });
    top.play(2);
    // One long advance still runs frames 3, 4 and 5 one by one, and the stop in frame 5 drops the
    // ticks that are left.
    stage.advance(10s);
    EXPECT_THAT(log, ElementsAre("2", "3", "4", "5"));
    EXPECT_EQ(stage.idleFor(), std::nullopt);
}

TEST_F(StageTest, AHiddenOrnamentLetsTheGameSleepAndKeepsTime) {
    const Clip top = stage.root().add(Sketch("", 1, {Sketch("glint", 9)}).scene(), "top");
    top["glint"].play(1);
    EXPECT_EQ(stage.idleFor(), stage::frameTime);
    top.hide();
    EXPECT_EQ(stage.idleFor(), std::nullopt);
    stage.advance(4 * stage::frameTime);
    EXPECT_EQ(top["glint"].frame(), 5);
    top["glint"].onFrame([](const Clip&) {});
    EXPECT_EQ(stage.idleFor(), stage::frameTime) << "a script may do anything";
}

TEST_F(StageTest, AnOrnamentComesToRestOnlyAfterItHasBeenSeen) {
    Sketch twinkle("", 10);
    twinkle.plays = twinkle.hidden = true;
    twinkle.rounds = 2;
    const Clip top = stage.root().add(twinkle.scene(), "top");
    stage.advance(10s);
    EXPECT_TRUE(top.playing());
    top.show();
    stage.advance(1s);
    EXPECT_EQ(top.frame(), 10);
    EXPECT_EQ(stage.idleFor(), std::nullopt);
}

TEST_F(StageTest, EnteringTheLabelOnShowRemakesItsOwnChildrenOnly) {
    const Clip top = addLogged(Sketch("", 2, {Sketch("own", 2).during(1, 1), Sketch("bar", 2)}).labelled({"a", "b"}));
    top["own"].go(2);
    top["bar"].go(2);
    // Label "a" is frame 1, where the clip already stands. "own" lives on that frame alone and
    // starts over; "bar" spans both frames and is left as it was.
    top.go("a");
    EXPECT_EQ(top["own"].frame(), 1);
    EXPECT_EQ(top["bar"].frame(), 2);
}

TEST_F(StageTest, ANameOffItsFramesIsHarmlessAndOneThatTheArtLacksIsAMistake) {
    const Clip top = addLogged(Sketch("", 2, {Sketch("lid", 1, {Sketch("key")}).during(2, 2)}));
    // "lid" exists on frame 2 only, so on frame 1 this is an empty clip on which go does nothing.
    // Names are checked against the art and not against the living clips, so "keys" throws even
    // now.
    EXPECT_FALSE(top["lid.key"]);
    top["lid.key"].go(2);
    EXPECT_THROW(top["lid.keys"], std::logic_error);
}

TEST_F(StageTest, DelaysDieWithTheirFrameOrTheirClip) {
    const Clip top = stage.root().add(Sketch("", 2, {Sketch("child").during(1, 1)}).scene(), "top");
    top.step(100ms, note("step"));
    top.after(100ms, note("delay"));
    top["child"].every(100ms, note("child"));
    top["child"].animate({.x = 5}, 100ms, note("animation"));
    top.after(50ms, note("cancelled")).cancel();
    // Leaving frame 1 ends the step delay and removes "child" with its timer and animation; a
    // plain after belongs to the clip and goes on.
    top.go(2);
    stage.advance(1s);
    EXPECT_THAT(log, ElementsAre("delay"));
}

TEST_F(StageTest, AHandlerMayRemoveItsWholeSceneAndItsOwnerOutlivesIt) {
    auto owner = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = owner;
    // The owner is moved in, so the test keeps no hold of its own and watch tells when the stage
    // lets go: not while the handler runs, but by the end of the tap.
    const Clip top =
        stage.root().add(Sketch("", 1, {Sketch("button").area(square)}).scene(), "top", {}, std::move(owner));
    top["button"].onPress([&, top] {
        top.remove();
        log.emplace_back(watch.expired() ? "gone" : "still here");
    });
    tap(inSquare);
    EXPECT_THAT(log, ElementsAre("still here"));
    EXPECT_TRUE(watch.expired());
}

TEST_F(StageTest, APressPassesMuteClipsStopsAtSolidOnesAndBubbles) {
    const Clip top = stage.root().add(Sketch("", 1,
                                             {Sketch("box", 1, {Sketch("lid").area(square)}),
                                              Sketch("mute").area(square), Sketch("blocker").area(square).blocking()})
                                          .scene(),
                                      "top");
    top["box"].onPress(note("box"));
    top["box.lid"].onPress([&] {
        log.emplace_back("lid");
        // A handler that is set while the press bubbles up takes no part in that press.
        top.onPress(note("added meanwhile"));
    });
    tap(inSquare);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(stage.reach(top["box.lid"]), std::nullopt);

    top["blocker"].hide();
    tap(*stage.reach(top["box.lid"]));
    EXPECT_THAT(log, ElementsAre("lid", "box"));
}

TEST_F(StageTest, AClickNeedsTheSameLivingClipAtBothEnds) {
    const auto scene = Sketch("", 2, {Sketch("way").area(square).during(1, 1)}).labelled({"a", "b"}).scene();
    const Clip top = stage.root().add(scene, "top", [&](const Clip& clip) {
        if (clip.name() == "way") clip.onClick(note("click"));
    });
    stage.down(inSquare);
    stage.up({500, 500});
    stage.down(inSquare);
    // Entering the label makes "way" anew, so the clip that was pressed is gone though its
    // successor lies at the same place. The setup function gives the successor its click handler,
    // as the last tap shows.
    top.go("a");
    stage.up(inSquare);
    EXPECT_THAT(log, IsEmpty());
    tap(inSquare);
    EXPECT_THAT(log, ElementsAre("click"));
}

TEST_F(StageTest, WhatIsOutsideAWindowIsNotPressed) {
    Sketch strip("strip", 1, {Sketch("icon").area(square)});
    strip.window = Rect{0, 0, 200, 100};
    const Clip icon = stage.root().add(Sketch("", 1, {strip}).scene(), "top")["strip.icon"];
    icon.onPress(note("icon"));
    EXPECT_TRUE(stage.reach(icon));
    // The icon now spans 100 to 200 downwards, just past the window's end at 100.
    icon.setPosition({0, 100});
    EXPECT_FALSE(stage.reach(icon));
}

TEST_F(StageTest, ADragEndsWhereverTheFingerLifts) {
    const Clip top = stage.root().add(Sketch("").area(square).scene(), "top");
    top.onPress([&] {
        top.drag({[&](Point at) { top.setPosition(at); }, [&](Point) { log.emplace_back("dropped"); }});
    });
    stage.down(inSquare);
    stage.move({300, 200});
    // Lifting the finger does not move the clip, which stays where the last move put it, and ends
    // the drag, so the next move is ignored.
    stage.up({-20, 900});
    stage.move({1, 1});
    EXPECT_EQ(top.position(), (Point{300, 200}));
    EXPECT_THAT(log, ElementsAre("dropped"));
}

TEST_F(StageTest, ALaterAnimationReplacesARunningOneAndEndsExactly) {
    const Clip top = stage.root().add(Sketch("").scene(), "top");
    top.animate({.x = 100}, 500ms, note("first"));
    stage.advance(250ms);
    EXPECT_THAT(top.position().x, testing::AllOf(testing::Gt(0), testing::Lt(100)));
    EXPECT_EQ(stage.idleFor(), Duration::zero());
    top.animate({.x = -24.9F}, 500ms, note("second"));
    stage.advance(2s);
    EXPECT_EQ(top.position().x, -24.9F);
    EXPECT_THAT(log, ElementsAre("second"));
}

TEST_F(StageTest, KeyPosesGlideBetweenTheFramesOfASlowClip) {
    Sketch lid("lid");
    lid.area(square).motions = {{.keys = {{.frame = 1}, {.frame = 3, .pose = {.x = 200}}}}};
    const Clip top = stage.root().add(Sketch("", 3, {lid}).scene(), "top");
    top.play(1, 300ms);
    stage.advance(450ms);
    // 450 ms at 300 ms a frame is 1.5 of the 2 frames between the keys: 200 * 1.5 / 2 = 150.
    EXPECT_FLOAT_EQ(top["lid"].box().x, 150);
}

// The picture ids that the clips that play will show soon.
std::vector<std::uint64_t> comingIds(const Stage& stage) {
    std::vector<std::uint64_t> ids;
    for (const auto& part : stage.drawComing()) ids.push_back(std::get<Sprite>(part).picture->id);
    return ids;
}

TEST_F(StageTest, TheComingDrawingHoldsThePicturesOfAPlayingClipsNextFrames) {
    // A reel of six frames, each with a picture of its own; a clip that is still, within it, waits on frame 6.
    stage::Scene scene{.root = Sketch("")};
    Sketch reel("reel", 6);
    for (int frame = 1; frame <= 6; ++frame) {
        scene.pictures.push_back({.id = static_cast<std::uint64_t>(100 + frame), .width = 10, .height = 10});
        stage::Node& picture = reel.children.emplace_back();
        picture.kind = Node::Kind::Picture;
        picture.picture = frame - 1;
        picture.box = {0, 0, 10, 10};
        picture.on.set(static_cast<std::size_t>(frame - 1));
    }
    scene.pictures.push_back({.id = 200, .width = 10, .height = 10});
    Sketch still("still");
    stage::Node& lamp = still.children.emplace_back();
    lamp.kind = Node::Kind::Picture;
    lamp.picture = 6;
    lamp.box = {0, 0, 10, 10};
    lamp.on.set();
    // push_back copies, so the lamp has to be complete by now.
    reel.children.push_back(still.during(6, 6));
    scene.root.children.push_back(reel);
    const Clip top = stage.root().add(std::make_shared<const stage::Scene>(std::move(scene)), "top");
    const Clip clip = top["reel"];

    EXPECT_THAT(comingIds(stage), IsEmpty()) << "nothing plays";
    clip.play(1);
    EXPECT_THAT(comingIds(stage), ElementsAre(102, 103, 104, 105));
    stage.advance(3 * frameTime);
    // Four frames ahead, without the one on show: from frame 4 these are 5, 6, 1 and 2. Frame 6
    // adds two pictures, its own and the lamp's.
    EXPECT_THAT(comingIds(stage), ElementsAre(105, 106, 200, 101, 102)) << "it plays round, and the still clip comes";
    stage.advance(frameTime);
    EXPECT_THAT(comingIds(stage), ElementsAre(106, 200, 101, 102, 103));
    clip.hide();
    EXPECT_THAT(comingIds(stage), IsEmpty()) << "what is not shown will not be seen";
    clip.show();
    clip.stop();
    EXPECT_THAT(comingIds(stage), IsEmpty());
}

} // namespace
