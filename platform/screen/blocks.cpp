/*
 * Keeps one byte for each block of an area, row after row. Pixel rectangles are clipped to the
 * area and turned into half-open ranges of columns and rows, which writing and reading share.
 * Reading back joins marked blocks into runs, and runs into taller rectangles.
 */
#include "platform/screen/blocks.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using stage::Rect;

// Rounds up, so a block cut short still counts: 40 pixels need 3 blocks. A negative length gives 0
// rather than a negative count.
int blocksFor(float pixels) {
    return std::max(0, static_cast<int>(std::ceil(pixels / Blocks::side)));
}

// A rectangle that continues one above it, as wide and in the same place, lengthens that one instead.
void add(std::vector<Rect>& rects, const Rect& rect) {
    for (Rect& above : rects) {
        if (above.x == rect.x && above.width == rect.width && above.bottom() == rect.y) {
            above.height += rect.height;
            return;
        }
    }
    rects.push_back(rect);
}

} // namespace

Blocks::Blocks(const Rect& area, bool marked)
    : area_(area), columns_(blocksFor(area.width)), rows_(blocksFor(area.height)),
      marks_(static_cast<std::size_t>(columns_) * rows_, marked ? 1 : 0) {}

Blocks::Span Blocks::columnsOf(const Rect& pixels) const {
    const Rect inside = intersection(pixels, area_);
    if (inside.empty()) return {};
    // The start rounds down and the end up, which takes in partly touched blocks: 10 to 40 pixels
    // from the area's corner gives columns 0 to 2, with an end of 3.
    return {static_cast<int>((inside.x - area_.x) / side), blocksFor(inside.right() - area_.x)};
}

Blocks::Span Blocks::rowsOf(const Rect& pixels) const {
    const Rect inside = intersection(pixels, area_);
    if (inside.empty()) return {};
    return {static_cast<int>((inside.y - area_.y) / side), blocksFor(inside.bottom() - area_.y)};
}

void Blocks::mark(const Rect& pixels, bool marked) {
    const Span columns = columnsOf(pixels);
    const Span rows = rowsOf(pixels);
    for (int row = rows.first; row < rows.end; ++row) {
        std::fill(marks_.begin() + row * columns_ + columns.first, marks_.begin() + row * columns_ + columns.end,
                  marked ? 1 : 0);
    }
}

std::vector<Rect> Blocks::marked(const Rect& within) const {
    const Span columns = columnsOf(within);
    const Span rows = rowsOf(within);
    std::vector<Rect> rects;
    for (int row = rows.first; row < rows.end; ++row) {
        for (int column = columns.first; column < columns.end; ++column) {
            if (!at(column, row)) continue;
            const int first = column;
            while (column < columns.end && at(column, row)) ++column;
            const Rect run{area_.x + static_cast<float>(first * side), area_.y + static_cast<float>(row * side),
                           static_cast<float>((column - first) * side), side};
            // Cuts the run at the area's edges, not at `within`: in an area 40 wide, a run of
            // three blocks comes out 40 wide, not 48.
            add(rects, intersection(run, area_));
        }
    }
    return rects;
}

} // namespace platform
