#pragma once

#include "storyrt/foundation/definition.hpp"
#include "storyrt/math/quaternion.hpp"
#include "storyrt/math/scalar.hpp"

namespace storyrt {

/// Beyond any length, angle or time that means something, and so small that no product of a few of them overflows.
inline constexpr double largestSane = 1e30;

/// False for not-a-number too.
constexpr bool isSane(double value) {
    return value >= -largestSane && value <= largestSane;
}

constexpr bool isSane(const Vector2& v) {
    return isSane(v.x) && isSane(v.y);
}

constexpr bool isSane(const Vector3& v) {
    return isSane(v.x) && isSane(v.y) && isSane(v.z);
}

constexpr bool isSane(const Quaternion& q) {
    return isSane(q.toVec3()) && isSane(q.w);
}

/// For state that lasts: one wild value must not poison it for good.
template <class T>
constexpr void assignIfSane(T& state, const T& value) {
    if (isSane(value)) state = value;
}

template <class T>
constexpr T saneOr(const T& value, const T& fallback) {
    return isSane(value) ? value : fallback;
}

/// A number of the content. One that is not sane gives the fallback, and a warning.
inline double saneNumber(const Definition& entry, double fallback) {
    const double number = entry.number(fallback);
    if (isSane(number)) return number;
    entry.warn("the number is out of range; using " + toText(fallback) + " (the default)");
    return fallback;
}

}  // namespace storyrt
