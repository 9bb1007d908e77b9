#pragma once

#include "storyrt/math/vector3.hpp"

namespace storyrt {

/// Four components: a shader parameter, or a colour or tint as the engine takes it.
struct Vector4 {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 0;

    static const Vector4 one, zero;

    constexpr double lengthSq() const { return x * x + y * y + z * z + w * w; }
    double length() const { return std::sqrt(lengthSq()); }
    /// Returns the length it had. Zero stays zero.
    double normalize() { return math::normalize(*this); }
    [[nodiscard]] Vector4 normalized() const { return math::normalized(*this); }
    void setLength(double newLength) { *this = normalized() * newLength; }

    constexpr Vector2 toVec2() const { return {x, y}; }
    constexpr Vector3 toVec3() const { return {x, y, z}; }

    static constexpr double dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// `t` is clamped to [0, 1].
    static Vector4 lerp(const Vector4& from, const Vector4& to, double t);

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator*(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    friend constexpr Vector4 operator/(const Vector4& a, const Vector4& b) {
        return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
    }
    friend constexpr Vector4 operator*(const Vector4& a, double s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend constexpr Vector4 operator*(double s, const Vector4& a) { return a * s; }
    friend constexpr Vector4 operator/(const Vector4& a, double s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
    constexpr Vector4 operator-() const { return *this * -1; }
    constexpr Vector4& operator+=(const Vector4& other) { return *this = *this + other; }
    constexpr Vector4& operator-=(const Vector4& other) { return *this = *this - other; }
    constexpr Vector4& operator*=(double s) { return *this = *this * s; }

    /// A comparison holds when it holds for every component, so `<` is no ordering.
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) = default;
    friend constexpr bool operator<(const Vector4& a, const Vector4& b) {
        return a.x < b.x && a.y < b.y && a.z < b.z && a.w < b.w;
    }
    friend constexpr bool operator<=(const Vector4& a, const Vector4& b) {
        return a.x <= b.x && a.y <= b.y && a.z <= b.z && a.w <= b.w;
    }
    friend constexpr bool operator>(const Vector4& a, const Vector4& b) { return b < a; }
    friend constexpr bool operator>=(const Vector4& a, const Vector4& b) { return b <= a; }
};

inline constexpr Vector4 Vector4::one{1, 1, 1, 1};
inline constexpr Vector4 Vector4::zero{0, 0, 0, 0};

}  // namespace storyrt
