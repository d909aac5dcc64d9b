#include "platform/screen/bitmap.h"

#include <webp/decode.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <thread>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "WebP's byte order BGRA is read as the word ARGB");

// Fewer pixels than this are decoded sooner than a thread starts.
constexpr std::size_t pixelsPerThread = 40'000;

bool decode(const stage::Picture& picture, const Recipe& recipe, Bitmap& bitmap) {
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0) return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(picture.webp.data());
    if (WebPGetFeatures(bytes, picture.webp.size(), &config.input) != VP8_STATUS_OK) return false;
    const Size stored{config.input.width, config.input.height};
    if (stored != Size{picture.width, picture.height}) return false;

    config.options.use_scaling = recipe.inner != stored ? 1 : 0;
    config.options.scaled_width = recipe.inner.width;
    config.options.scaled_height = recipe.inner.height;

    if (recipe.margin > 0) std::ranges::fill(bitmap.pixels(), 0);
    const std::span inside(&bitmap.at(recipe.margin, recipe.margin), std::to_address(bitmap.pixels().end()));
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(inside.data()), bitmap.pitch(), inside.size_bytes()};
    return WebPDecode(bytes, picture.webp.size(), &config) == VP8_STATUS_OK;
}

std::uint32_t tinted(std::uint32_t colour, float alpha) {
    const auto level = static_cast<std::uint32_t>(std::clamp(alpha, 0.0F, 1.0F) * 255);
    const auto channel = [&](int shift) { return ((colour >> shift) & 0xFF) * level / 255 << shift; };
    return level << 24 | channel(16) | channel(8) | channel(0);
}

// Averages each row over `radius` to either side and returns the rows as columns, so two calls blur both ways.
std::vector<float> blurAndTurn(const std::vector<float>& values, int width, int radius) {
    const int height = static_cast<int>(values.size()) / width;
    const float weight = 1.0F / static_cast<float>(2 * radius + 1);
    std::vector<float> turned(values.size());
    for (int y = 0; y < height; ++y) {
        float sum = 0;
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += values[y * width + x + radius];
            if (x - radius > 0) sum -= values[y * width + x - radius - 1];
            if (x >= 0) turned[x * height + y] = sum * weight;
        }
    }
    return turned;
}

void turnIntoHalo(Bitmap& bitmap, const Recipe& recipe) {
    std::vector<float> alphas(bitmap.pixels().size());
    std::ranges::transform(bitmap.pixels(), alphas.begin(),
                           [](std::uint32_t pixel) { return static_cast<float>(pixel >> 24) / 255; });
    const auto [width, height] = bitmap.size();
    for (const int rowLength : {width, height, width, height}) {
        alphas = blurAndTurn(alphas, rowLength, recipe.margin / 2);
    }
    std::ranges::transform(alphas, bitmap.pixels().begin(),
                           [&](float alpha) { return tinted(recipe.colour, alpha * recipe.strength); });
}

void drawStroke(Bitmap& bitmap, const Recipe& recipe) {
    const stage::Rect inner = recipe.inner.rect();
    const float radius = inner.height / 2;
    for (int y = 0; y < bitmap.size().height; ++y) {
        for (int x = 0; x < bitmap.size().width; ++x) {
            const stage::Point p{static_cast<float>(x - recipe.margin) + 0.5F,
                                 static_cast<float>(y - recipe.margin) + 0.5F};
            const float distance = std::hypot(p.x - std::clamp(p.x, radius, inner.width - radius), p.y - radius);
            bitmap.at(x, y) = tinted(recipe.colour, radius + 0.5F - distance);
        }
    }
}

bool fill(Bitmap& bitmap, const Layer& layer) {
    if (layer.recipe.kind == Recipe::Kind::Stroke) {
        drawStroke(bitmap, layer.recipe);
        return true;
    }
    if (!decode(*layer.picture, layer.recipe, bitmap)) return false;
    if (layer.recipe.kind == Recipe::Kind::Halo) turnIntoHalo(bitmap, layer.recipe);
    return true;
}

} // namespace

Result<std::vector<Bitmap>> makeBitmaps(std::span<const Layer> layers) {
    std::vector<Bitmap> bitmaps;
    std::size_t pixels = 0;
    for (const Layer& layer : layers) pixels += bitmaps.emplace_back(layer.recipe.size()).pixels().size();

    std::atomic<std::size_t> next = 0;
    std::atomic<bool> damaged = false;
    const auto work = [&] {
        for (std::size_t i = next++; i < layers.size(); i = next++) {
            if (!fill(bitmaps[i], layers[i])) damaged = true;
        }
    };
    const std::size_t cores = std::thread::hardware_concurrency();
    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min({cores, layers.size(), pixels / pixelsPerThread})) others.emplace_back(work);
    work();
    others.clear();

    if (damaged) return Failure{"the art is damaged: a picture cannot be decoded"};
    return bitmaps;
}

} // namespace platform
