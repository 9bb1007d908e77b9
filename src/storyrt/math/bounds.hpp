#pragma once

#include "storyrt/math/vector3.hpp"

namespace storyrt {

/// An axis-aligned box.
struct Bounds {
    Vector3 min;
    Vector3 max;

    /// The centre.
    constexpr Vector3 origin() const { return (min + max) * 0.5; }
    /// The full size along each axis.
    constexpr Vector3 exents() const { return max - min; }

    constexpr void translateBy(Vector3 offset) {
        min += offset;
        max += offset;
    }

    /// The faces belong to the box.
    constexpr bool contains(const Vector3& point) const {
        return !(point.x < min.x || point.x > max.x || point.y < min.y || point.y > max.y || point.z < min.z ||
                 point.z > max.z);
    }
    /// Boxes that only touch do not overlap.
    constexpr bool overlaps(const Bounds& other) const { return min < other.max && max > other.min; }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) = default;
};

}  // namespace storyrt
