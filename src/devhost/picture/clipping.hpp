#pragma once

#include <array>
#include <cmath>
#include <cstddef>

namespace devhost {

/// Where the segment between two points meets the border, given how far inside each lies. It is measured from the
/// nearer end, which keeps it precise when the other is very far away.
template <class Point>
Point crossing(const Point& a, double depthA, const Point& b, double depthB) {
    return std::abs(depthA) < std::abs(depthB) ? a + (b - a) * (depthA / (depthA - depthB))
                                               : b + (a - b) * (depthB / (depthB - depthA));
}

/// Cuts a segment down to where `depth` is not negative. False when nothing is left, or when a depth is not finite.
template <class Point, class Depth>
bool clipSegment(Point& from, Point& to, Depth depth) {
    const double a = depth(from);
    const double b = depth(to);
    if (!std::isfinite(a) || !std::isfinite(b) || (a < 0 && b < 0)) return false;
    if (a < 0 || b < 0) (a < 0 ? from : to) = crossing(from, a, to, b);
    return true;
}

/// A convex polygon, with room for the corners that clipping adds.
template <class Point>
struct Polygon {
    void add(const Point& corner) {
        if (size < corners.size()) corners[size++] = corner;
    }

    /// The part where `depth` is not negative; nothing when a depth is not finite.
    template <class Depth>
    Polygon clipped(Depth depth) const {
        Polygon inside;
        for (std::size_t index = 0; index < size; ++index) {
            const Point& from = corners[index];
            const Point& to = corners[(index + 1) % size];
            const double a = depth(from);
            const double b = depth(to);
            if (!std::isfinite(a)) return {};
            if (a >= 0) inside.add(from);
            if ((a < 0) != (b < 0)) inside.add(crossing(from, a, to, b));
        }
        return inside;
    }

    std::array<Point, 8> corners{};
    std::size_t size = 0;
};

}  // namespace devhost
