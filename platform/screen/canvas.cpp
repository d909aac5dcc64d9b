/*
 * Paints a drawing into a bitmap in memory, redoing only the box in which it differs from the last
 * one. The drawing becomes layers, whose textures must all be ready before painting starts. The
 * lowest layers go into a backdrop kept between frames; the changed box is then copied from it and
 * the remaining layers are composited on top. Both passes cut their areas into strips that threads
 * share out.
 */
#include "platform/screen/canvas.h"

#include "platform/screen/parallel.h"

#include <pixman.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

// Pixman does the compositing, because SDL's own software blitters neither place a picture between pixels nor
// smooth a slanting one.

namespace platform {
namespace {

using stage::Rect;

constexpr float stripRows = 24;
// Fewer pixels than this are painted sooner than a thread starts and ends.
constexpr float pixelsPerThread = 200'000;
constexpr std::size_t mostThreads = 8;

// Layers that overlap count once each, since each is composited. The division rounds down: 500,000
// pixels give 2 threads, and fewer than 200,000 give 0, which leaves the work to the caller's
// thread alone.
std::size_t threadsFor(const std::vector<std::vector<Rect>>& footprints) {
    float pixels = 0;
    for (const auto& parts : footprints) {
        for (const Rect& part : parts) pixels += part.width * part.height;
    }
    return std::min(static_cast<std::size_t>(pixels / pixelsPerThread), mostThreads);
}

struct ReleaseImage {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using Image = std::unique_ptr<pixman_image_t, ReleaseImage>;

// The image borrows the bitmap's pixels and does not free them, so the bitmap must outlive it.
Image imageOf(const Bitmap& bitmap) {
    return Image(pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.size().width, bitmap.size().height,
                                          bitmap.pixels().data(), bitmap.pitch()));
}

// No mask stands for a full one.
Image maskOf(float alpha) {
    if (alpha == 1) return nullptr;
    // Only the mask's alpha scales the source, so the other channels can stay zero. An alpha of
    // 0.5 becomes 32767.
    const pixman_color_t colour{.alpha = static_cast<std::uint16_t>(alpha * 0xFFFF)};
    return Image(pixman_image_create_solid_fill(&colour));
}

// The texture as pixman samples it for the layer; nothing if it has been squeezed to nothing.
Image sourceOf(const Layer& layer, const Bitmap& texture) {
    // Counting from the layer's own corner keeps the numbers within fixed point.
    const stage::Matrix m = layer.transform.inverse() * stage::Matrix::translation(layer.bounds.x, layer.bounds.y);
    // Pixman asks where in the source each target pixel comes from, hence the inverse of the
    // layer's transform.
    const pixman_f_transform exact{{{m.a, m.c, m.tx}, {m.b, m.d, m.ty}, {0, 0, 1}}};
    pixman_transform_t toTexture;
    // The conversion to 16.16 fixed point fails if a number does not fit, as when the inverse of a
    // very small scale grows huge.
    if (pixman_transform_from_pixman_f_transform(&toTexture, &exact) == 0) return nullptr;

    Image source = imageOf(texture);
    pixman_image_set_transform(source.get(), &toTexture);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Samples beyond the edge repeat the nearest texel. Otherwise they would be clear, and the rim
    // of an opaque layer would blend towards transparency.
    pixman_image_set_repeat(source.get(), PIXMAN_REPEAT_PAD);
    return source;
}

// Paints the layer's footprint within the strip.
void composite(const Layer& layer, const Bitmap& texture, const std::vector<Rect>& footprint, const Rect& strip,
               pixman_image_t* target) {
    Image source;
    Image mask;
    for (const Rect& part : footprint) {
        const Rect area = intersection(part, strip);
        if (area.empty()) continue;
        // Made at the first part that meets the strip, so a layer that misses it costs no images,
        // and then used again for the parts that follow.
        if (!source) {
            source = sourceOf(layer, texture);
            if (!source) return;
            mask = maskOf(layer.alpha);
        }
        // An opaque layer replaces what is below without blending; its alpha is 1, so it has no
        // mask. The source position counts from the corner of the layer's bounds, to match the
        // translation in sourceOf.
        pixman_image_composite32(layer.opaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, source.get(), mask.get(), target,
                                 static_cast<int>(area.x - layer.bounds.x), static_cast<int>(area.y - layer.bounds.y),
                                 0, 0, static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                                 static_cast<int>(area.height));
    }
}

// `to` is written despite its const, which does not extend to the pixels.
void copy(const Bitmap& from, const Bitmap& to, const Rect& area) {
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
        std::copy_n(&from.at(static_cast<int>(area.x), y), static_cast<int>(area.width),
                    &to.at(static_cast<int>(area.x), y));
    }
}

void blacken(const Bitmap& bitmap, const Rect& area) {
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
        std::fill_n(&bitmap.at(static_cast<int>(area.x), y), static_cast<int>(area.width), 0xFF000000);
    }
}

std::optional<Failure> writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(bitmap.pixels().size() * 3);
    for (const std::uint32_t pixel : bitmap.pixels()) {
        // Drops the alpha and puts red first: 0xFF336699 becomes the bytes 33, 66, 99 in
        // hexadecimal.
        for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<std::uint8_t>(pixel >> shift));
    }
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.size().width),
                  .height = static_cast<png_uint_32>(bitmap.size().height),
                  .format = PNG_FORMAT_RGB,
                  .flags = PNG_IMAGE_FLAG_FAST};
    if (png_image_write_to_file(&png, file.c_str(), 0, rgb.data(), 0, nullptr) != 0) return std::nullopt;
    return Failure{"cannot write " + file.string() + ": " + png.message};
}

} // namespace

Canvas::Canvas(Size size)
    : bitmap_(size), backdrop_(size), textures_([](Bitmap bitmap) {
          // The coverage has to be measured before the bitmap is moved from.
          Coverage coverage(bitmap);
          return Texture{std::move(bitmap), std::move(coverage)};
      }) {
    // Pixels that no layer has yet reached are never in a changed box, so they must be black from
    // the start.
    blacken(bitmap_, size.rect());
}

Result<Rect> Canvas::paint(const stage::Drawing& drawing) {
    Layers layers = layOut(drawing, bitmap_.size());
    // Returning here leaves both bitmap_ and shown_ at the last frame, so the next call still
    // compares against what was really painted.
    if (auto failure = textures_.prepare(layers)) return *failure;

    const Rect changed = difference(shown_, layers);
    backdrop_.follow(shown_, layers);
    const std::span all(layers);
    const auto below = all.first(backdrop_.depth());
    const Bitmap& behind = backdrop_.bitmap();
    // The backdrop must be up to date before the second pass, which copies from it.
    paintOver(behind, backdrop_.claim(changed), below, [&](const Rect& strip) { blacken(behind, strip); });
    paintOver(bitmap_, {changed}, all.subspan(below.size()), [&](const Rect& strip) { copy(behind, bitmap_, strip); });
    shown_ = std::move(layers);
    return changed;
}

void Canvas::paintOver(const Bitmap& onto, const std::vector<Rect>& areas, std::span<const Layer> layers,
                       const std::function<void(const Rect&)>& begin) const {
    // Footprints are worked out once, within the box round all the areas, and each strip then cuts
    // them to its own size.
    const Rect all = std::accumulate(areas.begin(), areas.end(), Rect{}, stage::hull);
    std::vector<std::vector<Rect>> footprints;
    footprints.reserve(layers.size());
    for (const Layer& layer : layers) footprints.push_back(footprint(layer, textures_[layer].coverage, all));

    std::vector<Rect> strips;
    for (const Rect& area : areas) {
        // An area 60 rows high gives strips of 24, 24 and 12 rows.
        for (float top = area.y; top < area.bottom(); top += stripRows) {
            strips.push_back(intersection(area, {area.x, top, area.width, stripRows}));
        }
    }
    // Strips of one area share no pixels, so their jobs can write without a lock. Within a strip
    // the order matters: the background first, then the layers from the bottom up.
    inParallel(strips.size(), threadsFor(footprints), [&](std::size_t index) {
        begin(strips[index]);
        const Image target = imageOf(onto);
        for (std::size_t i = 0; i < layers.size(); ++i) {
            composite(layers[i], textures_[layers[i]].bitmap, footprints[i], strips[index], target.get());
        }
    });
}

std::optional<Failure> Canvas::shoot(const stage::Drawing& drawing, const std::filesystem::path& file) {
    // A failed paint writes no file. After a good one the whole bitmap is written, including what
    // earlier frames left unchanged.
    if (const auto painted = paint(drawing); !painted) return painted.failure();
    return writePng(bitmap_, file);
}

} // namespace platform
