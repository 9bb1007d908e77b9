#pragma once

#include <array>
#include <cmath>

#include "storyrt/math/componentwise.hpp"
#include "storyrt/math/normalize.hpp"
#include "storyrt/math/vector2.hpp"

namespace storyrt {

struct Quaternion;

/// A point, direction, offset or per-axis scale. Space is right-handed, with +Y up and -Z forward.
struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    static constexpr double Vector3::*components[] = {&Vector3::x, &Vector3::y, &Vector3::z};
    static constexpr math::Operators operators = math::vectorOperators;

    static const Vector3 one, zero, up, forward, right;

    constexpr double lengthSq() const { return x * x + y * y + z * z; }
    double length() const { return std::sqrt(lengthSq()); }
    /// Returns the length it had. Zero stays zero.
    double normalize() { return math::normalize(*this); }
    [[nodiscard]] Vector3 normalized() const { return math::normalized(*this); }
    void setLength(double newLength) { *this = normalized() * newLength; }

    /// A copy turned by `rotation`, which must have unit length.
    [[nodiscard]] Vector3 rotateBy(const Quaternion& rotation) const;

    constexpr std::array<double, 3> array() const { return {x, y, z}; }
    constexpr Vector2 toVec2() const { return {x, y}; }
    Vector4 toVec4(double w = 0) const;

    static constexpr double dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// In radians, from 0 to pi; a right angle when either is zero.
    static double angle(const Vector3& from, const Vector3& to);
    static double distance(const Vector3& from, const Vector3& to) { return (to - from).length(); }
    static constexpr double distanceSq(const Vector3& from, const Vector3& to) { return (to - from).lengthSq(); }
    /// The part of `v` along the unit vector `n`. A longer `n` lengthens the result.
    static Vector3 project(const Vector3& v, const Vector3& n);
    static Vector3 reflect(const Vector3& v, const Vector3& n);
    /// `t` is clamped to [0, 1].
    static Vector3 lerp(double t, const Vector3& from, const Vector3& to);
};

inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::forward{0, 0, -1};
inline constexpr Vector3 Vector3::right{1, 0, 0};

}  // namespace storyrt
