/*
 * Paints small two-coloured pictures and checks the pixels, along with the layout, coverage and
 * texture cache behind them. The fixture encodes the pictures as WebP and keeps their bytes, and
 * its sprites place them in stage units. Where the painter keeps something from one frame to the
 * next, a long-used canvas is compared with a new one given the same drawing, so anything stale
 * shows up as a difference. The coverage test builds its texture by hand, and the cache tests
 * count uploads through the function they pass in.
 */
#include "platform/screen/canvas.h"
#include "platform/screen/coverage.h"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <list>

namespace {

using platform::Canvas;
using stage::Drawing;
using stage::Matrix;
using stage::Sprite;

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t blue = 0x0000FF;
// The colours above have no alpha. This is full alpha on its own, to be added to a pixel or masked
// away from one.
constexpr std::uint32_t solid = 0xFF000000;

class CanvasTest : public testing::Test {
protected:
    // 60 units square, in one colour on the left and one on the right.
    stage::Picture& picture(std::uint32_t left, std::uint32_t right) {
        // At 1.5 pixels per unit, 90 pixels make 60 units.
        constexpr int side = 90;
        std::vector<std::uint32_t> pixels(std::size_t{side} * side);
        // The remainder is the column, so columns 0 to 44 are left and 45 to 89 right.
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % side < side / 2 ? left : right;
        std::uint8_t* webp = nullptr;
        const std::size_t size =
            WebPEncodeLosslessBGRA(reinterpret_cast<std::uint8_t*>(pixels.data()), side, side, side * 4, &webp);
        // The picture refers to these bytes without owning them, so they are kept for the whole
        // test and then freed the way WebP asks for.
        files_.emplace_back(webp, WebPFree);
        // The count of files serves as the id, which makes it different for each picture of a
        // test. A picture counts as opaque if both its colours have full alpha.
        return pictures_.emplace_back(stage::Picture{files_.size(), side, side, (left & right & solid) == solid,
                                                     std::as_bytes(std::span(webp, size))});
    }

    // The pose turns and scales about the picture's top left corner, which lands on x, y. The
    // innermost scaling turns pixels into units.
    static Sprite at(const stage::Picture& picture, float x, float y, const Matrix& pose = {}) {
        constexpr float unit = 1 / stage::pixelsPerUnit;
        return {&picture, picture.id, Matrix::translation(x, y) * pose * Matrix::scaling(unit, unit)};
    }

    static std::uint32_t colourAt(const Canvas& canvas, int x, int y) { return canvas.bitmap().at(x, y) & ~solid; }

private:
    std::vector<std::shared_ptr<void>> files_;
    // A list, since the references handed out must stay valid when more pictures are added.
    std::list<stage::Picture> pictures_;
};

// The flag covers 100 to 160 both ways and changes from red to blue at 130. Half of 255 over black
// gives 0x7F. Turned by 45 degrees, the point 125, 140 comes from about 46, 11 in the flag, its
// blue half, while 135, 105 lies within the turned flag's bounds but outside the flag.
TEST_F(CanvasTest, PaintsEveryKindOfPart) {
    const auto& flag = picture(solid | red, solid | blue);
    const Sprite plain = at(flag, 100, 100);
    Sprite faint = plain;
    faint.alpha = 0.5F;
    Sprite framed = plain;
    framed.window = {0, 0, 110, 720};
    Sprite halo = plain;
    halo.glow = stage::Glow{.colour = 0x00FF00};

    const struct {
        const char* what;
        Drawing drawing;
        int x, y;
        std::uint32_t colour;
    } cases[] = {
        {"plain", {plain}, 105, 105, red},
        {"faded", {faint}, 105, 105, 0x7F0000},
        {"see-through", {plain, at(picture(0x800000FF, 0), 100, 100)}, 105, 105, 0x7F0080},
        {"inside a window", {framed}, 109, 105, red},
        {"outside a window", {framed}, 110, 105, black},
        {"mirrored", {at(flag, 160, 100, Matrix::scaling(-1, 1))}, 105, 105, blue},
        {"turned", {at(flag, 100, 100, Matrix::rotation(45))}, 125, 140, blue},
        {"beside a turned one", {at(flag, 100, 100, Matrix::rotation(45))}, 135, 105, black},
        {"shrunk", {at(flag, 100, 100, Matrix::scaling(0.2F, 0.2F))}, 110, 105, blue},
        {"halo", {halo, plain}, 99, 130, 0x00FF00},
        {"line", {stage::Line{{100, 100}, {200, 200}, 6, red}}, 150, 150, red},
    };
    for (const auto& [what, drawing, x, y, colour] : cases) {
        // A new canvas for each case, so that nothing painted before can pass for the result.
        Canvas canvas;
        ASSERT_TRUE(canvas.paint(drawing)) << what;
        EXPECT_EQ(colourAt(canvas, x, y), colour) << what;
    }
}

// The veils are half transparent, so both kinds of error show: a pixel painted by both tiles would
// come out brighter than 0x80, and one missed or only partly covered by both would be darker.
TEST_F(CanvasTest, TilesLeaveNoSeamAtAnySizeOrOffset) {
    const auto& veil = picture(0x80FF0000, 0x80FF0000);
    for (const platform::Size size : {platform::Size{1280, 720}, {1366, 768}, {1920, 1200}}) {
        Canvas canvas(size);
        for (const float x : {0.0F, -1 / 3.0F, -0.5F, -0.77F}) {
            ASSERT_TRUE(canvas.paint({at(veil, x, 0), at(veil, x + 60, 0)}));
            // On 1280 pixels the seam lies near column 60. Column 114 is still within the second
            // tile at the largest shift, where it ends above 119.
            for (int column = 0; column < 115; ++column) ASSERT_EQ(colourAt(canvas, column, 9), 0x800000U) << x;
        }
    }
}

// A picture at its own scale gets a texture of 60 pixels for its 60 units, and the 0.3 in its
// position is rounded away. One that is scaled or turned keeps all 90 pixels and is resampled.
TEST_F(CanvasTest, AStillPictureIsDecodedAtItsShownSizeAndCopiedOnWholePixels) {
    const auto& flag = picture(solid | red, solid | blue);
    const struct {
        const char* what;
        Sprite sprite;
        int side; // of the texture
        bool copied;
    } cases[] = {
        {"still", at(flag, 100.3F, 100), 60, true},
        {"growing", at(flag, 100, 100, Matrix::scaling(1.1F, 1.1F)), 90, false},
        {"turned", at(flag, 100, 100, Matrix::rotation(10)), 90, false},
    };
    for (const auto& [what, sprite, side, copied] : cases) {
        const platform::Layers layers = platform::layOut({sprite}, {1280, 720});
        ASSERT_EQ(layers.size(), 1U) << what;
        EXPECT_EQ(layers[0].recipe.inner, (platform::Size{side, side})) << what;
        const Matrix& m = layers[0].transform;
        EXPECT_EQ(m.a == 1 && m.d == 1 && m.tx == std::round(m.tx), copied) << what;
    }
}

TEST_F(CanvasTest, RepaintsOnlyWhatChangedAndLeavesNothingStale) {
    const Sprite still = at(picture(solid | red, 0), 900, 500);
    const Sprite a = at(picture(solid | red, solid | blue), 100, 100);
    const Sprite b = at(picture(0x80FFFFFF, solid), 120.4F, 110);
    Sprite halo = b;
    halo.glow = stage::Glow{};

    Canvas canvas;
    // The still picture is painted beforehand, so that the loop measures changes alone.
    ASSERT_TRUE(canvas.paint({still}));
    // The steps change the order, add a halo below its sprite and take sprites away, down to the
    // still picture alone.
    for (const Drawing& drawing : {Drawing{a, still, b}, {still, b, a}, {still, a, halo, b}, {still, b}, {still}}) {
        const auto changed = canvas.paint(drawing);
        Canvas fresh;
        ASSERT_TRUE(changed && fresh.paint(drawing));
        EXPECT_TRUE(std::ranges::equal(canvas.bitmap().pixels(), fresh.bitmap().pixels()));
        // The still picture starts at 900, so a changed area that ends before 200 proves it was
        // left alone.
        EXPECT_LT(changed->right(), 200);
    }
}

TEST_F(CanvasTest, WhatStoodStillBelowAnAnimationStaysRightWhenItChanges) {
    const Sprite ground = at(picture(solid | red, solid | blue), 100, 100);
    const Sprite veil = at(picture(0x80FFFFFF, 0x40000000), 110, 105);
    Sprite dimmed = veil;
    dimmed.alpha = 0.5F;
    const auto& puppet = picture(solid | blue, 0);
    const auto moving = [&](float x) { return at(puppet, x, 120); };

    // The ground and the veil stand still long enough to be kept composed; then the veil fades, goes and comes
    // back while something moves above.
    Canvas canvas;
    for (const Drawing& drawing : {Drawing{ground, veil},
                                   {ground, veil, moving(100)},
                                   {ground, veil, moving(104)},
                                   {ground, veil, moving(108)},
                                   {ground, dimmed, moving(112)},
                                   {ground, moving(116)},
                                   {ground, moving(120)},
                                   {ground, moving(124)},
                                   {ground, veil, moving(128)}}) {
        // A new canvas has nothing composed from earlier frames, so it shows what the drawing
        // should look like.
        Canvas fresh;
        ASSERT_TRUE(canvas.paint(drawing) && fresh.paint(drawing));
        EXPECT_TRUE(std::ranges::equal(canvas.bitmap().pixels(), fresh.bitmap().pixels()));
    }
}

TEST(CoverageTest, ATurnedPictureIsPaintedOnlyWhereItHoldsAnything) {
    // Clear but for the texel in a corner of a cell, whose colour bilinear sampling spreads a little way out of it.
    platform::Bitmap texture({400, 400});
    std::ranges::fill(texture.pixels(), 0);
    constexpr stage::Point dot{159.5F, 63.5F};
    texture.at(static_cast<int>(dot.x), static_cast<int>(dot.y)) = 0xFFFFFFFF;
    const platform::Coverage coverage(texture);

    // Upright, a cell's edge can fall on that of a block of the output, which starts at the corner of the bounds.
    for (const float degrees : {0.0F, 10.0F, 30.0F}) {
        platform::Layer layer;
        // The offset and the half scale put the upright dot at 380.125, 232.125, so it does not
        // fall on whole pixels.
        layer.transform =
            Matrix::translation(300.375F, 200.375F) * Matrix::rotation(degrees) * Matrix::scaling(0.5F, 0.5F);
        layer.bounds = layer.transform.apply(texture.size().rect());
        const std::vector<stage::Rect> parts = platform::footprint(layer, coverage, {0, 0, 1280, 720});
        float area = 0;
        for (const stage::Rect& part : parts) area += part.width * part.height;
        // Painting the whole bounds would be correct but wasteful. Upright they are 200 by 200, so
        // the parts must stay below 4000 of 40000.
        EXPECT_LT(area, layer.bounds.width * layer.bounds.height / 10);

        const stage::Point landing = layer.transform.apply(dot);
        const Matrix toTexture = layer.transform.inverse();
        for (float y = std::floor(landing.y) - 3; y < landing.y + 3; ++y) {
            for (float x = std::floor(landing.x) - 3; x < landing.x + 3; ++x) {
                const stage::Point centre{x + 0.5F, y + 0.5F};
                const stage::Point sampled = toTexture.apply(centre);
                // Bilinear sampling takes in a texel from less than one texel away. Upright, the
                // pixel centre 380.5, 232.5 samples 160.25, 64.25, which is 0.75 from the dot both
                // ways and past the cell's corner, so that pixel must still be covered.
                if (std::abs(sampled.x - dot.x) >= 1 || std::abs(sampled.y - dot.y) >= 1) continue;
                EXPECT_TRUE(std::ranges::any_of(parts, [&](const stage::Rect& part) { return part.contains(centre); }))
                    << x << ", " << y;
            }
        }
    }
}

TEST_F(CanvasTest, DamagedPictureIsAFailure) {
    auto& cut = picture(solid | red, solid | blue);
    // The view is cut in half, so the decoder runs out of data partway. The bytes themselves stay
    // with the fixture.
    cut.webp = cut.webp.first(cut.webp.size() / 2);
    EXPECT_FALSE(Canvas().paint({at(cut, 0, 0)}));
}

// The textures are all the same size, so room for two means that a third has to push one out. The
// steps depend on each other, as each leaves the cache as the next one needs it.
TEST_F(CanvasTest, CacheDropsTheLongestUnusedButNeverWhatAFrameNeeds) {
    int uploads = 0;
    // On 1280 x 720, a picture of 90 pixels shown at its own scale is a texture of 60.
    constexpr std::size_t roomForTwo = std::size_t{2} * 60 * 60 * 4;
    platform::TextureCache<int> cache([&](const platform::Bitmap&) { return ++uploads; }, roomForTwo);
    const auto uploadsFor = [&](const Drawing& drawing) {
        uploads = 0;
        // What comes back is a failure, if there was one, so false is success.
        EXPECT_FALSE(cache.prepare(platform::layOut(drawing, {1280, 720})));
        return uploads;
    };
    const Sprite a = at(picture(1, 1), 0, 0);
    const Sprite b = at(picture(2, 2), 0, 0);
    const Sprite c = at(picture(3, 3), 0, 0);

    EXPECT_EQ(uploadsFor({a, b, a}), 2);
    // Uses a again, which leaves b as the one longest unused. The next step drops b for c, and the
    // step after it finds a still there.
    EXPECT_EQ(uploadsFor({a}), 0);
    EXPECT_EQ(uploadsFor({c}), 1);
    EXPECT_EQ(uploadsFor({a, c}), 0);
    // All three are needed at once, so the cache goes over its limit instead of dropping one. The
    // repeat uploads nothing, which shows that they all stayed.
    EXPECT_EQ(uploadsFor({a, b, c}), 1);
    EXPECT_EQ(uploadsFor({a, b, c}), 0);
}

TEST_F(CanvasTest, APictureMadeAheadIsNotDecodedAgainEvenIfItsBytesAreGone) {
    int uploads = 0;
    platform::TextureCache<platform::Bitmap> cache([&](platform::Bitmap bitmap) {
        ++uploads;
        return bitmap;
    });
    const auto layers = [](const Drawing& drawing) { return platform::layOut(drawing, {1280, 720}); };
    stage::Picture& split = picture(solid | red, solid | blue);
    cache.makeAhead(layers({at(split, 0, 0)}));
    // The stage may drop a scene while its pictures are being decoded ahead.
    std::ranges::fill(std::span(const_cast<std::byte*>(split.webp.data()), split.webp.size()), std::byte{0});

    ASSERT_FALSE(cache.prepare(layers({at(split, 0, 0)})));
    EXPECT_TRUE(cache.made().empty());
    // The upload still takes place, once, with the bitmap that was ready.
    EXPECT_EQ(uploads, 1);
    const platform::Bitmap& texture = cache[layers({at(split, 0, 0)}).front()];
    EXPECT_EQ(texture.at(0, 0) & ~solid, red);
    // Column 59 is the last of the 60, so both halves of the picture came through.
    EXPECT_EQ(texture.at(59, 0) & ~solid, blue);
}

} // namespace
