#include "platform/screen/coverage.h"

#include "platform/screen/blocks.h"

#include <cmath>
#include <span>

namespace platform {
namespace {

using stage::Rect;

// Bilinear sampling lets a texel count up to one and a half texels from its centre, and a layer's bounds round its
// edge out by up to half an output pixel: so a cell's texels may colour this far round it.
constexpr float texelReach = 2;
constexpr float pixelReach = 1;

int cellsFor(int pixels) {
    return (pixels + Coverage::cell - 1) / Coverage::cell;
}

Rect grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

bool holdsAnything(const Bitmap& bitmap, const Rect& cell) {
    const auto left = static_cast<int>(cell.x);
    const auto width = static_cast<std::size_t>(cell.width);
    for (auto y = static_cast<int>(cell.y); y < static_cast<int>(cell.bottom()); ++y) {
        // Or-ing the whole row, rather than stopping at the first colour, lets the compiler take many at once.
        std::uint32_t any = 0;
        for (const std::uint32_t pixel : std::span(&bitmap.at(left, y), width)) any |= pixel;
        if (any != 0) return true;
    }
    return false;
}

} // namespace

Coverage::Coverage(const Bitmap& bitmap)
    : columns_(cellsFor(bitmap.size().width)), rows_(cellsFor(bitmap.size().height)),
      clear_(static_cast<std::size_t>(columns_) * rows_) {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const bool isClear = !holdsAnything(bitmap, intersection(cellAt(column, row), bitmap.size().rect()));
            clear_[static_cast<std::size_t>(row) * columns_ + column] = isClear ? 1 : 0;
            clearCells_ += isClear ? 1 : 0;
        }
    }
}

Rect Coverage::cellAt(int column, int row) const {
    return {static_cast<float>(column * cell), static_cast<float>(row * cell), cell, cell};
}

std::vector<Rect> footprint(const Layer& layer, const Coverage& coverage, const Rect& area) {
    const Rect box = intersection(layer.bounds, area);
    if (box.empty()) return {};
    if (coverage.everywhere()) return {box};

    Blocks reached(box);
    for (int row = 0; row < coverage.rows(); ++row) {
        for (int column = 0; column < coverage.columns(); ++column) {
            if (!coverage.clear(column, row)) {
                reached.mark(grown(layer.transform.apply(grown(coverage.cellAt(column, row), texelReach)), pixelReach));
            }
        }
    }
    return reached.marked(box);
}

} // namespace platform
