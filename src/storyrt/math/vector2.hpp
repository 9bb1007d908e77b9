#pragma once

#include <cmath>

#include "storyrt/math/componentwise.hpp"
#include "storyrt/math/normalize.hpp"

namespace storyrt {

struct Vector3;
struct Vector4;

/// A point, offset or size in a plane.
struct Vector2 {
    double x = 0;
    double y = 0;

    static constexpr double Vector2::*components[] = {&Vector2::x, &Vector2::y};
    static constexpr math::Operators operators = math::vectorOperators;

    constexpr double lengthSq() const { return x * x + y * y; }
    double length() const { return std::sqrt(lengthSq()); }
    /// Returns the length it had. Zero stays zero.
    double normalize() { return math::normalize(*this); }
    [[nodiscard]] Vector2 normalized() const { return math::normalized(*this); }
    void setLength(double newLength) { *this = normalized() * newLength; }

    /// Turned a quarter turn clockwise.
    constexpr Vector2 perp() const { return {y, -x}; }

    Vector3 toVec3(double z = 0) const;
    Vector4 toVec4(double z = 0, double w = 0) const;
};

}  // namespace storyrt
