// The bake, from SVG in a folder to a scene's tree and pixels.
#include "platform/screen/bands.h"
#include "platform/screen/bitmap.h"
#include "tools/bake/bake.h"
#include "tools/bake/files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <random>

namespace {

using stage::FrameSet;
using stage::Matrix;
using stage::Node;
using stage::Point;
using stage::Rect;
using testing::ElementsAre;
using testing::HasSubstr;

using Rgba = std::array<int, 4>;
constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba green{0, 255, 0, 255};
constexpr Rgba blue{0, 0, 255, 255};

// Channels may differ by 8 of 255, which leaves room for rounding in blending and resampling.
MATCHER_P(IsColour, wanted, "") {
    return std::ranges::equal(arg, wanted, [](int a, int b) { return std::abs(a - b) <= 8; });
}

// Compares the four edges, not the width and height, so an error in position and one in size
// cannot add up unseen. An edge may be off by less than one unit, since pictures end on whole
// pixels.
MATCHER_P(IsBox, wanted, "") {
    const std::array sides{arg.x - wanted.x, arg.y - wanted.y, arg.right() - wanted.right(),
                           arg.bottom() - wanted.bottom()};
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.width << ' ' << arg.height;
    return std::ranges::all_of(sides, [](float error) { return std::abs(error) < 1; });
}

// From a node to its parent.
Matrix placed(const Node& node, float frame = 1) {
    // A point goes through the placement first, then through the motions from the last to the
    // first, so the first motion is the outermost.
    Matrix matrix;
    for (const stage::Motion& motion : node.motions) matrix = matrix * motion.transform(motion.poseAt(frame));
    return matrix * node.placement;
}

Rect boxOf(const Node& node, float frame = 1) {
    return placed(node, frame).apply(node.box);
}

const Node& clipOf(const Node& parent, const std::string& name, std::size_t copy = 0) {
    // Looks at direct children only. The copy counts down on a matching name alone, so copy 1 is
    // the second child of that name, such as the one from the second view.
    for (const Node& child : parent.children)
        if (child.name == name && copy-- == 0) return child;
    throw std::out_of_range("no clip " + name);
}

// Gives a test its own folder of SVG files and bakes them. The cache lies in the same folder, so a
// second bake within one test finds what the first one left.
class Bake : public testing::Test {
protected:
    ~Bake() override { std::filesystem::remove_all(folder); }

    void write(const std::string& file, const std::string& content) const {
        ASSERT_TRUE(bake::replaceFile(folder / file, "<svg xmlns='http://www.w3.org/2000/svg' "
                                                     "xmlns:m='urn:mirthwick'>\n" +
                                                         content + "</svg>"));
    }

    platform::Result<bake::Baked> attempt(const std::string& content) const {
        write("scene.svg", content);
        return bake::bakeScene({folder}, folder / "cache");
    }

    // The reference points into the fixture's last bake and is overwritten by the next call. A
    // refused bake throws, which ends the test with the reason as its message.
    const Node& bakeRoot(const std::string& content) {
        auto result = attempt(content);
        if (!result) throw std::runtime_error(result.failure().why);
        baked = std::move(*result);
        return baked.scene.root;
    }

    const stage::Picture& pictureOf(const Node& node) const {
        return baked.scene.pictures.at(static_cast<std::size_t>(node.picture));
    }

    // Premultiplied, at a point of the picture's parent.
    Rgba colourAt(const Node& node, Point point) const {
        const stage::Picture& picture = pictureOf(node);
        // The layer is as large as the stored picture, so its pixels are read unscaled and one
        // pixel can be looked up directly.
        const platform::Layer layer{.recipe = {.inner = {picture.width, picture.height}}, .picture = &picture};
        const auto bitmaps = platform::makeBitmaps({&layer, 1});
        // The inverse of the node's placement leads from the parent's units straight to the
        // picture's pixels.
        const Point pixel = placed(node).inverse().apply(point);
        const std::uint32_t argb = bitmaps->front().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        const auto byte = [argb](int shift) { return static_cast<int>(argb >> shift & 0xFF); };
        return {byte(16), byte(8), byte(0), byte(24)};
    }

    // The random number keeps tests that run at the same time out of each other's folders.
    const std::filesystem::path folder = testing::TempDir() + "bake-" + std::to_string(std::random_device{}());
    bake::Baked baked;
};

// The camera shows 100 units on 400, so it enlarges four times. The prop is also turned and
// shifted by the room, and its paint comes from the group around it in another file.
TEST_F(Bake, AClipIsBakedAsSharplyAsItsCameraShowsItAndKeepsItsOwnCoordinates) {
    write("props.svg", R"x(<linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
        <g id="room" fill="url(props.svg#paint)"><use href="#prop" x="10" transform="translate(110 120) rotate(90)"/></g>
        <g id="prop" m:name="prop"><rect width="20" height="10"/><rect m:area="" x="-5" width="30" height="12"/></g>)x");
    const Node& prop = clipOf(bakeRoot(R"(<svg m:view="near" width="400" height="400" viewBox="100 100 100 100">
        <use href="props.svg#room"/></svg>)"),
                              "prop");

    ASSERT_EQ(prop.children.size(), 2);
    const Node& picture = prop.children[0];
    EXPECT_THAT(boxOf(picture), IsBox(Rect{0, 0, 20, 10}));
    // The prop's point x, y lands at 110 - y, 130 + x in the room. The rectangle thus covers 100
    // to 110 by 130 to 150, and the camera makes that 0 to 40 by 120 to 200.
    EXPECT_THAT(placed(prop).apply(boxOf(picture)), IsBox(Rect{0, 120, 40, 80}));
    // The picture is stored as it stands on the stage, already turned: 40 by 80 units at 1.5
    // pixels each.
    EXPECT_EQ(pictureOf(picture).width, 60);
    EXPECT_EQ(pictureOf(picture).height, 120);
    EXPECT_THAT(colourAt(picture, {10, 5}), IsColour(red));
    EXPECT_EQ(prop.children[1].kind, Node::Kind::Area);
    // Compared exactly, since an area is not drawn and so is not rounded to pixels.
    EXPECT_EQ(boxOf(prop.children[1]), (Rect{-5, 0, 30, 12}));
}

// A group without a name gets no node of its own, so its frames, keys and transform have to end up
// on the leaves below it.
TEST_F(Bake, UnnamedGroupsHandTheirFramesAndKeysDown) {
    const Node& root = bakeRoot(R"x(<defs><g id="door" m:frames="5" m:plays="3">
          <rect width="10" height="10"/><g opacity=".5"><rect x="10" width="10" height="10"/></g>
          <g m:on="2-" m:keys="1; 3 x=10 ease; 5 r=90" m:pivot="0 10" transform="scale(2)">
            <rect m:on="1-3 5" m:keys="1; 5 y=8" width="10" height="10"/>
          </g>
        </g></defs><use m:name="door" href="#door"/>)x");
    const Node& door = clipOf(root, "door");
    EXPECT_EQ(door.frames, 5);
    EXPECT_TRUE(door.plays);
    EXPECT_EQ(door.rounds, 3);

    ASSERT_EQ(door.children.size(), 2);
    // The plain rectangle and the faint one next to it, 0 to 10 and 10 to 20, share one picture.
    // Opacity alone does not split them.
    EXPECT_THAT(boxOf(door.children[0]), IsBox(Rect{0, 0, 20, 10}));
    const Node& leaf = door.children[1];
    // The group is on from frame 2 and the rectangle on 1 to 3 and 5, which leaves 2, 3 and 5.
    // Frame 1 is the lowest bit.
    EXPECT_EQ(leaf.on, FrameSet(0b10110));
    EXPECT_EQ(leaf.motions.at(0).keys.at(1).easing, stage::Easing::InOut);
    // On frame 3 the rectangle is halfway to y=8, at 4, and the group has reached x=10. The scale
    // of 2 is applied last and gives 20, 8.
    EXPECT_THAT(boxOf(leaf, 3), IsBox(Rect{20, 8, 20, 20}));
    // On frame 5 the rectangle spans y 8 to 18. A quarter turn about 0, 10 takes it to x -8 to 2
    // and y 10 to 20. The last key names no x, so 10 still holds: x 2 to 12, and doubled 4 to 24.
    EXPECT_THAT(boxOf(leaf, 5), IsBox(Rect{4, 20, 20, 20}));
}

// The room is used by two views, so each name in it occurs twice: copy 0 belongs to wide and copy
// 1 to near. A copy with nothing to show stays in the tree, but is on in no frame.
TEST_F(Bake, WhatAViewLacksLeavesOnlyItsNames) {
    const Node& root = bakeRoot(R"(<defs><g id="room">
          <g m:name="far"><rect m:name="knob" x="150" width="10" height="10"/></g>
          <g m:name="comer" m:frames="9"><rect m:keys="1; 9 x=-100" x="150" width="10" height="10"/></g>
          <rect m:name="hit" m:area="" m:in="near" width="64" height="64"/>
          <g m:name="timer" m:frames="30"/>
          <rect m:name="slid" m:moves="" x="150" width="10" height="10"/>
        </g></defs>
        <svg m:view="wide" width="200" height="100"><use href="#room"/></svg>
        <svg m:view="near" width="100" height="100"><use href="#room"/></svg>
        <g m:view="menu"><rect m:name="curtain" m:moves="" y="-50" width="10" height="10"/></g>
        <rect m:name="back" m:not-in="wide menu" width="10" height="10"/>)");
    // The views become the root's frames in their order in the file, so wide is bit 0, near bit 1
    // and menu bit 2.
    EXPECT_THAT(root.labels, ElementsAre("wide", "near", "menu"));
    const auto framesOf = [&](const char* name) {
        return std::array{clipOf(root, name, 0).on.to_ulong(), clipOf(root, name, 1).on.to_ulong()};
    };
    // The knob at x 150 lies outside the near camera, which ends at 100.
    EXPECT_THAT(framesOf("far"), ElementsAre(0b01, 0));
    // This one starts outside the near camera too, but its keys bring it in, so near keeps it.
    EXPECT_THAT(framesOf("comer"), ElementsAre(0b01, 0b10));
    EXPECT_THAT(framesOf("hit"), ElementsAre(0, 0b10));
    // A timer has no pictures, yet its 30 frames are enough to keep it in both views.
    EXPECT_THAT(framesOf("timer"), ElementsAre(0b01, 0b10));
    EXPECT_THAT(framesOf("slid"), ElementsAre(0b01, 0));
    // The curtain lies wholly above the stage at y -50 and keeps its picture all the same, because
    // menu is a plain group with no camera to cut it.
    EXPECT_EQ(clipOf(root, "curtain").children.size(), 1);
    EXPECT_EQ(clipOf(root, "back").on, FrameSet(0b10));
    EXPECT_TRUE(clipOf(clipOf(root, "far", 1), "knob").children.empty());
    EXPECT_THAT(boxOf(clipOf(root, "comer", 1).children.at(0), 9), IsBox(Rect{50, 0, 10, 10}));
}

// The plank reaches from -20 to 180 and the camera from 0 to 100. What code may move, what scrolls
// behind a window and what stands outside the camera must keep the parts that are out of sight at
// first.
TEST_F(Bake, OnlyStillPicturesAreCutToTheCamera) {
    const Node& root = bakeRoot(R"(<defs><rect id="plank" x="-20" width="200" height="10"/></defs>
        <svg m:view="" width="100" height="100">
          <use m:name="still" href="#plank"/><use m:name="slid" m:moves="" href="#plank"/>
          <use m:name="reel" m:window="0 0 10 10" href="#plank"/>
        </svg><use m:name="panel" href="#plank"/>)");
    EXPECT_THAT(boxOf(clipOf(root, "still").children.at(0)), IsBox(Rect{0, 0, 100, 10}));
    for (const char* name : {"slid", "reel", "panel"})
        EXPECT_THAT(boxOf(clipOf(root, name).children.at(0)), IsBox(Rect{-20, 0, 200, 10})) << name;
    // One is the plank cut to the camera, the other the whole plank, shared by the other three.
    EXPECT_EQ(baked.scene.pictures.size(), 2) << "equal pictures are stored once";
}

// At 1.5 pixels per unit, the two rectangles make a picture of 1350 by about 1052 pixels, enough
// for more than two bands.
TEST_F(Bake, ALargePictureIsStoredInBandsThatComeTogetherAtAnySize) {
    const Node& sheet = bakeRoot(R"(<rect width="900" height="350" fill="#f00"/>
        <rect y="350" width="900" height="351" fill="#00f" opacity=".25"/>)")
                            .children.at(0);
    const stage::Picture& picture = pictureOf(sheet);
    EXPECT_GT(platform::bandsOf(picture).size(), 2);
    EXPECT_THAT(colourAt(sheet, {450, 340}), IsColour(red));
    // A quarter of 255 is 64, and the blue is 64 as well because colours are premultiplied.
    EXPECT_THAT(colourAt(sheet, {450, 690}), IsColour(Rgba{0, 0, 64, 64}));

    const platform::Layer shrunk{.recipe = {.inner = {84, 66}, .margin = 1}, .picture = &picture};
    const auto bitmaps = platform::makeBitmaps({&shrunk, 1});
    // The margin puts the picture on rows 1 to 66. The opaque part is 350 of 701 units high, which
    // is 33 rows. A gap between two bands would show as a dip in alpha beyond the tolerance.
    for (int y = 1; y <= 66; ++y) EXPECT_NEAR(bitmaps->front().at(40, y) >> 24, y <= 33 ? 255 : 64, 60) << y;
}

// The lines are 0.3 units wide, and a level or upright one has no height or width of its own. The
// box must still take them in: the cat's lines reach from -30 to 40, while its circle ends at 10
// on either side.
TEST_F(Bake, HairlinesAreNotCutOff) {
    const Node& root = bakeRoot(R"(<g stroke="#fff" stroke-width=".3">
          <g m:name="cat"><circle r="10" stroke="none"/><path d="M0 0L40 5M0 0H-30"/></g>
          <path m:name="thread" d="M0 0V50"/>
        </g>)");
    EXPECT_THAT(boxOf(clipOf(root, "cat").children.at(0)), IsBox(Rect{-30, -10, 70, 20}));
    EXPECT_THAT(boxOf(clipOf(root, "thread").children.at(0)), IsBox(Rect{0, 0, 0, 50}));
}

// Samples are taken at x 15, 50 and 85: under the green strip, under nothing, and under the
// half-black light. The scenery before and after the clips is merged into one backdrop at the
// back, so a still clip must have what covers it painted into its own picture.
TEST_F(Bake, LaterSceneryCoversStillPicturesAndOnlyLightFallsOnMovingOnes) {
    const Node& root = bakeRoot(R"(<g m:view="">
          <rect width="100" height="100" fill="#00f"/>
          <circle m:name="still" cx="50" cy="50" r="45" fill="#f00"/>
          <rect m:name="slid" m:moves="" width="100" height="100" fill="#f00"/>
          <rect width="30" height="100" fill="#0f0"/>
          <rect m:light="" x="70" width="30" height="100" opacity=".5"/>
        </g>)");
    ASSERT_EQ(root.children.size(), 3);
    const auto across = [&](const Node& picture) {
        return std::array{colourAt(picture, {15, 50}), colourAt(picture, {50, 50}), colourAt(picture, {85, 50})};
    };
    const Node& backdrop = root.children[0];
    const Node& still = clipOf(root, "still").children.at(0);
    constexpr Rgba darkRed{128, 0, 0, 255};
    EXPECT_THAT(across(backdrop), ElementsAre(IsColour(green), IsColour(blue), IsColour(Rgba{0, 0, 128, 255})));
    EXPECT_THAT(across(still), ElementsAre(IsColour(green), IsColour(red), IsColour(darkRed)));
    // A clip that moves cannot carry the green strip along, so just the light is painted into it.
    EXPECT_THAT(across(clipOf(root, "slid").children.at(0)),
                ElementsAre(IsColour(red), IsColour(red), IsColour(darkRed)));
    // The point 8, 8 is about 59 from the circle's centre and so outside its radius of 45, though
    // the green strip covers that spot.
    EXPECT_EQ(colourAt(still, {8, 8})[3], 0) << "scenery adds nothing to a picture's shape";
    EXPECT_TRUE(pictureOf(backdrop).opaque);
    EXPECT_FALSE(pictureOf(still).opaque);
}

// The sample text is not baked as a picture. The field gets one glyph per character instead, from
// which any text can be set.
TEST_F(Bake, AFieldHasEachCharacterCentredInItsAdvance) {
    const Node& clock = clipOf(bakeRoot(R"(<text m:name="clock" m:field="" x="200" y="100" font-size="50"
        text-anchor="end" font-family="Roboto Slab">sample</text>)"),
                               "clock");
    EXPECT_TRUE(clock.children.empty());
    ASSERT_TRUE(clock.field);
    EXPECT_EQ(clock.field->anchor, 1);
    for (const auto& [character, advance] : {std::pair{'0', 30.0F}, {'8', 30.0F}, {':', 15.0F}}) {
        const stage::Glyph& glyph = clock.field->glyphs.at(stage::fieldCharacters.find(character));
        const stage::Picture& picture = baked.scene.pictures.at(static_cast<std::size_t>(glyph.picture));
        const Rect ink =
            glyph.placement.apply(Rect{0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)});
        EXPECT_FLOAT_EQ(glyph.advance, advance);
        // A glyph's placement already holds the field's own position, so a 0 with an advance of 30
        // is centred on 200 + 15 and stands on the baseline at 100.
        EXPECT_NEAR(ink.centre().x, 200 + advance / 2, 1.5) << character;
        EXPECT_NEAR(ink.bottom(), 100, 2) << character;
    }
}

TEST_F(Bake, AnEditRedoesOnlyThePicturesThatShowIt) {
    const auto bakeWith = [&](const std::string& colour) {
        write("paint.svg", "<linearGradient id='paint'><stop stop-color='" + colour + "'/></linearGradient>");
        bakeRoot(R"x(<defs><g id="room"><rect width="200" height="100"/><circle m:name="ball" cx="20" cy="20" r="9"/>
              <rect x="150" width="50" height="50" fill="url(#paint)"/></g></defs>
            <svg m:view="wide" width="200" height="100"><use href="#room"/></svg>
            <svg m:view="near" width="100" height="100" viewBox="0 0 50 50"><use href="#room"/></svg>)x");
        return baked.freshPictures;
    };
    // Backdrop and ball, once for each of the two views.
    EXPECT_EQ(bakeWith("#f00"), 4);
    EXPECT_EQ(bakeWith("#f00"), 0);
    const auto cacheSize = std::filesystem::file_size(folder / "cache");
    // The painted square starts at x 150, and the near camera shows the first 50 units, so the
    // wide backdrop is the one picture that changes.
    for (const char* colour : {"#ff0", "#0ff", "#0f0"}) EXPECT_EQ(bakeWith(colour), 1);
    EXPECT_THAT(colourAt(baked.scene.root.children.at(0), {175, 25}), IsColour(green));
    // Three edits in a row must not pile up: pictures no longer used have to leave the cache.
    EXPECT_LT(std::filesystem::file_size(folder / "cache"), cacheSize * 5 / 4);

    std::filesystem::resize_file(folder / "cache", cacheSize / 2);
    // The colour is the same as in the last bake, so with the cache whole this would have been 0.
    EXPECT_EQ(bakeWith("#0f0"), 4) << "a damaged cache counts for nothing";
}

// One fault per case. The expected text is the beginning of the message after the file and line,
// so its wording may go on. The last case shows the limit counted in pixels: 3000 units are 4500.
TEST_F(Bake, BadArtIsRefusedWithItsPlaceAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g>", "broken XML"},
        {"<g id='a' x='1' x='2'/>", "<g a>: broken XML: x is given twice"},
        {"<use href='#gone'/>", "<use #gone>: missing reference #gone"},
        {"<rect fill='url(#gone)'/>", "<rect>: missing reference #gone"},
        {"<g id='a'/><rect id='a'/>", "<rect a>: the id is already taken"},
        {"<g id='a' m:name='n'><use href='#b'/></g><g id='b'><use href='#a'/></g>", "<g a>: reference cycle"},
        {"<g m:name='a' m:frames='3'><g m:on='2-4'/></g>", "<g>: m:on: frame 4 is out of range"},
        {"<g m:name='a' m:frames='257'/>", "<g a>: m:frames: must be"},
        {"<g m:name='a'/><g><g m:name='a'/></g>", "<g a>: two siblings are named a"},
        {"<g m:nome='a'/>", "<g>: unknown attribute m:nome"},
        {"<g m:hidden=''/>", "<g>: m:hidden needs m:name"},
        {"<g m:keys='1 q=3'/>", "<g>: m:keys: \"q=3\" is not part of a key"},
        {"<g m:keys='1; 1'/>", "<g>: m:keys: the keys' frames must rise"},
        {"<g m:name='a' transform='turn(3)'/>", "<g a>: transform:"},
        {"<g m:in='attic'/>", "<g>: m:in: unknown view attic"},
        {"<text font-family='No Such Face'/>", "<text>: the font \"No Such Face\" is not installed"},
        {"<rect m:name='a' width='3000' height='2'/>", "<rect a>: its picture is 4500 x 3 pixels"},
    };
    for (const auto& [art, reason] : cases) {
        const auto result = attempt(art);
        ASSERT_FALSE(result) << art;
        EXPECT_THAT(result.failure().why, HasSubstr(std::string("scene.svg:2: ") + reason));
    }
}

// The room is baked for two views, but its fault is in the file once and must be told once. The
// second line of the message is the missing reference, on the fourth line of the content and so
// the fifth of the file.
TEST_F(Bake, EveryFaultIsReportedAtOnceAndOnlyOnce) {
    const auto result = attempt("<defs><g id='room' m:on='3'/></defs>\n<use m:view='a' href='#room'/>\n"
                                "<use m:view='b' href='#room'/>\n<use href='#gone'/>");
    ASSERT_FALSE(result);
    EXPECT_THAT(result.failure().why, AllOf(HasSubstr("scene.svg:2: <g room>"), HasSubstr("scene.svg:5: <use")));
    // One line break means two lines, and so two faults.
    EXPECT_EQ(std::ranges::count(result.failure().why, '\n'), 1);
}

// What the ball refers to must come along, here its paint, while the unrelated spare stays behind.
TEST_F(Bake, AMergedSceneAndAnIconTakeWhatTheyNeedFromOtherFiles) {
    write("props.svg", "<circle id='ball' r='5' fill='url(#paint)'/><linearGradient id='paint'/><g id='spare'/>");
    write("scene.svg", "<use href='props.svg#ball'/>");
    EXPECT_THAT(*bake::mergeScene({folder}),
                AllOf(HasSubstr("href=\"#ball\""), HasSubstr("id=\"paint\""), Not(HasSubstr("spare"))));

    // A PNG starts with 8 bytes of signature, then the length and type of the header chunk, 4
    // bytes each. Width and height follow, highest byte first, so 48 is 0, 0, 0, 0x30.
    constexpr std::size_t pngSizeOffset = 16;
    EXPECT_EQ(bake::renderIcon({folder}, "ball", 48)->substr(pngSizeOffset, 8), std::string("\0\0\0\x30\0\0\0\x30", 8));
    EXPECT_FALSE(bake::renderIcon({folder}, "gone", 48));
}

} // namespace
