#include "tools/bake/thrift.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {
namespace {

constexpr float colourLeeway = 3; // of 255: how far the faintest pixel may be off, once laid over something
constexpr int edgeStep = 17;      // a smoothed edge gets by with 16 levels of alpha; a glow would show them as rings
constexpr int edgeSlope = 3 * edgeStep;

struct Colour {
    std::array<float, 3> channels{}; // blue first, 0 to 255
    float alpha = 0;                 // 0 to 1
};

struct Grid {
    Grid(int width, int height) : width(width), height(height), colours(static_cast<std::size_t>(width) * height) {}

    Colour& at(int x, int y) { return colours[static_cast<std::size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<Colour> colours;
};

Grid halved(Grid& grid) {
    Grid half((grid.width + 1) / 2, (grid.height + 1) / 2);
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const Colour& part = grid.at(x, y);
            Colour& mean = half.at(x / 2, y / 2);
            mean.alpha += part.alpha / 4;
            for (std::size_t c = 0; c < part.channels.size(); ++c) mean.channels[c] += part.channels[c] / 4;
        }
    }
    return half;
}

// Divides the colours by their alpha. That alone would blow the rounding errors of a faint pixel up into noise, and
// leave clear pixels black to darken the edge, so each takes the colour around it as far as its faintness hides that.
void straighten(Grid& grid, float leeway) {
    Grid around = halved(grid);
    if (grid.colours.size() > 1) straighten(around, leeway / 2);
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            auto& [channels, alpha] = grid.at(x, y);
            const float slack = grid.colours.size() > 1 ? leeway * (1 - alpha) : 0;
            for (std::size_t c = 0; c < channels.size(); ++c) {
                const float wanted = around.at(x / 2, y / 2).channels[c];
                channels[c] = alpha > 0
                                  ? std::clamp(wanted, (channels[c] - slack) / alpha, (channels[c] + slack) / alpha)
                                  : wanted;
            }
        }
    }
}

std::uint32_t alphaFor(const Raster& raster, int x, int y) {
    const PixelBox box = raster.box();
    const auto near = [&](int dx, int dy) {
        const auto row = static_cast<std::size_t>(std::clamp(y + dy, 0, box.height - 1));
        return static_cast<int>(raster.pixels()[row * box.width + std::clamp(x + dx, 0, box.width - 1)] >> 24U);
    };
    const bool onEdge = std::max(std::abs(near(-1, 0) - near(1, 0)), std::abs(near(0, -1) - near(0, 1))) >= edgeSlope;
    return static_cast<std::uint32_t>(onEdge ? (near(0, 0) + edgeStep / 2) / edgeStep * edgeStep : near(0, 0));
}

} // namespace

std::vector<std::uint32_t> thriftyPixels(const Raster& raster) {
    std::vector<std::uint32_t> pixels(raster.pixels().begin(), raster.pixels().end());
    if (raster.opaque()) return pixels;

    Grid grid(raster.box().width, raster.box().height);
    std::ranges::transform(pixels, grid.colours.begin(), [](std::uint32_t pixel) {
        const auto byte = [pixel](unsigned shift) { return static_cast<float>(pixel >> shift & 0xFFU); };
        return Colour{{byte(0), byte(8), byte(16)}, byte(24) / 255};
    });
    straighten(grid, colourLeeway);

    auto pixel = pixels.begin();
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const auto byte = [&](std::size_t c) {
                return static_cast<std::uint32_t>(std::lround(std::clamp(grid.at(x, y).channels[c], 0.0F, 255.0F)));
            };
            *pixel++ = alphaFor(raster, x, y) << 24U | byte(2) << 16U | byte(1) << 8U | byte(0);
        }
    }
    return pixels;
}

} // namespace bake
