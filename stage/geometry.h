// Points, rectangles and affine transforms, in the units of the stage.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {

struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
};

inline constexpr Rect wholeStage{0, 0, 1280, 720};

inline Rect intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    const Rect both{x, y, std::min(a.right(), b.right()) - x, std::min(a.bottom(), b.bottom()) - y};
    return both.empty() ? Rect{} : both;
}

// The smallest rectangle around both; an empty one adds nothing.
inline Rect hull(const Rect& a, const Rect& b) {
    if (a.empty() || b.empty()) return a.empty() ? b : a;
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

// As in SVG: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    bool operator==(const Matrix&) const = default;

    static Matrix translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
    }

    // The transform that applies `inner` first and then this one.
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The upright box around the transformed rectangle.
    Rect apply(const Rect& r) const {
        const Point centre = apply(r.centre());
        const float width = std::abs(a) * r.width + std::abs(c) * r.height;
        const float height = std::abs(b) * r.width + std::abs(d) * r.height;
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    float determinant() const { return a * d - b * c; }

    // What has been scaled to nothing has no inverse; every point then maps to one far outside any picture.
    Matrix inverse() const {
        const float det = determinant();
        if (det == 0) return {0, 0, 0, 0, 1e9F, 1e9F};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

} // namespace stage
