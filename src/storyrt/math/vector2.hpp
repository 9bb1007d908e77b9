#pragma once

#include <cmath>

#include "storyrt/math/normalize.hpp"

namespace storyrt {

struct Vector3;
struct Vector4;

/// A point, offset or size in a plane.
struct Vector2 {
    double x = 0;
    double y = 0;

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

    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, double s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(double s, const Vector2& a) { return a * s; }
    friend constexpr Vector2 operator/(const Vector2& a, double s) { return {a.x / s, a.y / s}; }
    constexpr Vector2 operator-() const { return *this * -1; }
    constexpr Vector2& operator+=(const Vector2& other) { return *this = *this + other; }
    constexpr Vector2& operator-=(const Vector2& other) { return *this = *this - other; }
    constexpr Vector2& operator*=(double s) { return *this = *this * s; }

    /// A comparison holds when it holds for every component, so `<` is no ordering.
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) = default;
    friend constexpr bool operator<(const Vector2& a, const Vector2& b) { return a.x < b.x && a.y < b.y; }
    friend constexpr bool operator<=(const Vector2& a, const Vector2& b) { return a.x <= b.x && a.y <= b.y; }
    friend constexpr bool operator>(const Vector2& a, const Vector2& b) { return b < a; }
    friend constexpr bool operator>=(const Vector2& a, const Vector2& b) { return b <= a; }
};

}  // namespace storyrt
