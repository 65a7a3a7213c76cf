// Points, sizes and rectangles, in pixels.
#pragma once

#include <algorithm>

namespace vexa {

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
    constexpr bool empty() const { return width <= 0 || height <= 0; }
};

// `right` and `bottom` lie just outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect at(Point corner, Size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }

    bool operator==(const Rect&) const = default;
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Point corner() const { return {left, top}; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr bool empty() const { return size().empty(); }
};

// All zeros if they do not meet. Safe for any coordinates.
constexpr Rect intersection(Rect a, Rect b) {
    const Rect common = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                         std::min(a.bottom, b.bottom)};
    return common.left < common.right && common.top < common.bottom ? common : Rect{};
}

// The smallest rectangle round both.
constexpr Rect enclosure(Rect a, Rect b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Sizes and positions that come from a page are held within plus or minus this, so that adding a handful of
// them cannot overflow. Take products and long sums in 64 bits and bring them back with `bounded`.
constexpr int kMaxCoordinate = 1 << 26;

constexpr int bounded(long long value) {
    if (value > kMaxCoordinate) return kMaxCoordinate;
    return value < -kMaxCoordinate ? -kMaxCoordinate : static_cast<int>(value);
}

constexpr Point bounded(Point point) {
    return {bounded(point.x), bounded(point.y)};
}

constexpr Rect bounded(Rect rect) {
    return {bounded(rect.left), bounded(rect.top), bounded(rect.right), bounded(rect.bottom)};
}

}  // namespace vexa
