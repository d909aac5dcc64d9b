/*
 * Makes the pixels of each layer's texture. `makeBitmaps` first sets up all bitmaps and gathers
 * the WebP bands of all layers, then decodes the bands in parallel, each into its own rows, and at
 * last draws the strokes and turns decoded pictures into halos. Colours are multiplied by their
 * alpha throughout.
 */
#include "platform/screen/bitmap.h"

#include "platform/screen/bands.h"
#include "platform/screen/parallel.h"

#include <sys/mman.h>
#include <webp/decode.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "WebP's byte order BGRA is read as the word ARGB");

// Fewer pixels than this are decoded sooner than a thread starts.
constexpr std::size_t pixelsPerThread = 40'000;
constexpr std::size_t leastMappedBytes = 32 << 10;

// Into the band's own rows of the bitmap.
bool decode(const Band& band, const Layer& layer, const Bitmap& bitmap) {
    const Recipe& recipe = layer.recipe;
    // Both edges of a band are rounded by the same rule, so neighbours meet without a gap or an
    // overlap. When 1000 rows shrink to 333, bands split at row 500 get rows 0 to 165 and 166 to
    // 332.
    const auto shrunk = [&](int row) { return row * recipe.inner.height / layer.picture->height; };
    const int top = shrunk(band.top);
    const Size size{recipe.inner.width, shrunk(band.top + band.rows) - top};
    // A thin band can shrink to no rows at all, which is no damage.
    if (size.height == 0) return true;

    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0) return false;
    config.options.use_scaling = size != Size{layer.picture->width, band.rows} ? 1 : 0;
    config.options.scaled_width = size.width;
    config.options.scaled_height = size.height;

    const std::span inside(&bitmap.at(recipe.margin, recipe.margin + top), std::to_address(bitmap.pixels().end()));
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    // The pitch is that of the whole bitmap, so each decoded row skips the margins and lands under
    // the one before.
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(inside.data()), bitmap.pitch(), inside.size_bytes()};
    return WebPDecode(band.webp.data(), band.webp.size(), &config) == VP8_STATUS_OK;
}

std::uint32_t tinted(std::uint32_t colour, float alpha) {
    const auto level = static_cast<std::uint32_t>(std::clamp(alpha, 0.0F, 1.0F) * 255);
    // An alpha of 0.5 gives level 127, and a channel of 200 becomes 200 * 127 / 255 = 99. The top
    // byte of `colour` is ignored.
    const auto channel = [&](int shift) { return ((colour >> shift) & 0xFF) * level / 255 << shift; };
    return level << 24 | channel(16) | channel(8) | channel(0);
}

// Averages each row over `radius` to either side and returns the rows as columns, so two calls blur both ways.
// A halo is made in the frame that first glows, so the rows are shared out among the cores.
std::vector<float> blurAndTurn(const std::vector<float>& values, int width, int radius) {
    constexpr int rowsPerJob = 16;
    const int height = static_cast<int>(values.size()) / width;
    // The full width counts even at the edges, so what lies outside is taken as 0 and the blur
    // fades out there.
    const float weight = 1.0F / static_cast<float>(2 * radius + 1);
    std::vector<float> turned(values.size());
    const auto jobs = static_cast<std::size_t>((height + rowsPerJob - 1) / rowsPerJob);
    inParallel(jobs, values.size() / pixelsPerThread, [&](std::size_t job) {
        const int first = static_cast<int>(job) * rowsPerJob;
        for (int y = first; y < std::min(height, first + rowsPerJob); ++y) {
            float sum = 0;
            // Starts before the row to fill the window. With a radius of 2, the steps -2 and -1
            // add values 0 and 1, and step 0 adds value 2 and writes the first result. From step 3
            // on, the value that falls out on the left is taken off.
            for (int x = -radius; x < width; ++x) {
                if (x + radius < width) sum += values[y * width + x + radius];
                if (x - radius > 0) sum -= values[y * width + x - radius - 1];
                if (x >= 0) turned[x * height + y] = sum * weight;
            }
        }
    });
    return turned;
}

void turnIntoHalo(Bitmap& bitmap, const Recipe& recipe) {
    std::vector<float> alphas(bitmap.pixels().size());
    std::ranges::transform(bitmap.pixels(), alphas.begin(),
                           [](std::uint32_t pixel) { return static_cast<float>(pixel >> 24) / 255; });
    const auto [width, height] = bitmap.size();
    // Each call turns the image, so the row length alternates, and four calls blur twice each way
    // and leave it upright. Two passes of half the margin reach no further than the margin: with
    // 10, twice 5.
    for (const int rowLength : {width, height, width, height}) {
        alphas = blurAndTurn(alphas, rowLength, recipe.margin / 2);
    }
    // A strength above 1 may push the alpha past 1, which `tinted` clamps.
    std::ranges::transform(alphas, bitmap.pixels().begin(),
                           [&](float alpha) { return tinted(recipe.colour, alpha * recipe.strength); });
}

void drawStroke(Bitmap& bitmap, const Recipe& recipe) {
    const stage::Rect inner = recipe.inner.rect();
    // The stroke is a bar with round ends: all points within `radius` of a centre line that stops
    // `radius` short of either end. The clamp below needs the width to be no less than the height.
    const float radius = inner.height / 2;
    for (int y = 0; y < bitmap.size().height; ++y) {
        for (int x = 0; x < bitmap.size().width; ++x) {
            const stage::Point p{static_cast<float>(x - recipe.margin) + 0.5F,
                                 static_cast<float>(y - recipe.margin) + 0.5F};
            const float distance = std::hypot(p.x - std::clamp(p.x, radius, inner.width - radius), p.y - radius);
            // The edge is smoothed over one pixel: a centre exactly on the outline gets an alpha
            // of 0.5, and one half a pixel further out gets 0.
            bitmap.at(x, y) = tinted(recipe.colour, radius + 0.5F - distance);
        }
    }
}

} // namespace

// Large blocks of ever new sizes would leave the heap full of holes, so they come straight from the system.
Bitmap::Bitmap(Size size) : size_(size) {
    const std::size_t bytes = count() * sizeof(std::uint32_t);
    void* pages = bytes < leastMappedBytes
                      ? MAP_FAILED
                      : mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // Small bitmaps come here, and so do large ones that the system would not map. The 0 tells
    // `Release` to use `delete[]`.
    if (pages == MAP_FAILED) {
        pixels_ = {new std::uint32_t[count()], Release{0}};
    } else {
        pixels_ = {static_cast<std::uint32_t*>(pages), Release{bytes}};
    }
}

void Bitmap::Release::operator()(std::uint32_t* pixels) const {
    if (mappedBytes > 0) {
        munmap(pixels, mappedBytes);
    } else {
        delete[] pixels;
    }
}

Result<std::vector<Bitmap>> makeBitmaps(std::span<const Layer> layers) {
    const Failure damage{"the art is damaged: a picture cannot be decoded"};
    std::vector<Bitmap> bitmaps;
    std::vector<std::pair<Band, std::size_t>> bands; // each with the index of its layer
    std::size_t pixels = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Recipe& recipe = layers[i].recipe;
        pixels += bitmaps.emplace_back(recipe.size()).pixels().size();
        // Decoding fills only the part inside the margin, so the margin must be cleared
        // beforehand.
        if (recipe.margin > 0) std::ranges::fill(bitmaps[i].pixels(), 0);
        if (recipe.kind == Recipe::Kind::Stroke) continue;
        const std::vector<Band> own = bandsOf(*layers[i].picture);
        if (own.empty()) return damage;
        for (const Band& band : own) bands.emplace_back(band, i);
    }

    std::atomic<bool> damaged = false;
    // The jobs are bands and not layers, so that one large picture is shared out too. Both vectors
    // have stopped growing by now, and no two bands of a layer share a row.
    inParallel(bands.size(), pixels / pixelsPerThread, [&](std::size_t job) {
        const auto& [band, i] = bands[job];
        if (!decode(band, layers[i], bitmaps[i])) damaged = true;
    });
    if (damaged) return damage;

    // Only now, as a halo blurs the alpha of its whole bitmap and so needs all its bands decoded.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].recipe.kind == Recipe::Kind::Stroke) drawStroke(bitmaps[i], layers[i].recipe);
        if (layers[i].recipe.kind == Recipe::Kind::Halo) turnIntoHalo(bitmaps[i], layers[i].recipe);
    }
    return bitmaps;
}

} // namespace platform
