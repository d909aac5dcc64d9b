// A mark on each square block of an area of pixels: a coarse map of where to paint, cheap to keep and to read.
#pragma once

#include "stage/geometry.h"

#include <cstdint>
#include <vector>

namespace platform {

class Blocks {
public:
    static constexpr int side = 16; // pixels

    // The blocks start at the area's corner, and the last ones are cut short by its edges.
    explicit Blocks(const stage::Rect& area, bool marked = false);

    // Every block that the rectangle touches.
    void mark(const stage::Rect& pixels, bool marked = true);
    // The marked blocks that touch `within`, whole, as few rectangles as rows of runs allow, from the top down.
    std::vector<stage::Rect> marked(const stage::Rect& within) const;

private:
    struct Span {
        int first = 0;
        int end = 0;
    };

    Span columnsOf(const stage::Rect& pixels) const;
    Span rowsOf(const stage::Rect& pixels) const;
    bool at(int column, int row) const { return marks_[static_cast<std::size_t>(row) * columns_ + column] != 0; }

    stage::Rect area_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> marks_;
};

} // namespace platform
