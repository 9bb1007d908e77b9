/*
 * Lets GoogleTest print vectors and quaternions as text and compare them within a tolerance.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "storyrt/math/text.hpp"

namespace storyrt {

// Stands outside `test`, because GoogleTest finds PrintTo through the namespace of the printed
// type.
inline void PrintTo(const Vector2& value, std::ostream* out) {
    *out << toText(value);
}

inline void PrintTo(const Vector3& value, std::ostream* out) {
    *out << toText(value);
}

inline void PrintTo(const Vector4& value, std::ostream* out) {
    *out << toText(value);
}

inline void PrintTo(const Quaternion& value, std::ostream* out) {
    *out << toText(value);
}

namespace test {

/// Matches a vector or quaternion within `tolerance` of `expected`.
MATCHER_P2(isNear, expected, tolerance, "") {
    // Compares components, so the same rotation with the opposite sign does not match; `isTurn`
    // accepts both.
    return (arg - expected).length() <= tolerance;
}

template <class T>
auto isNear(const T& expected) {
    return isNear(expected, 1e-9);
}

}  // namespace test
}  // namespace storyrt
