#pragma once

#include <optional>
#include <string>

#include "storyrt/math/quaternion.hpp"
#include "storyrt/math/vector4.hpp"

namespace storyrt::legacy {

/// The older four-component vector, a point by default. Lengths and products count `w` too.
struct Vector {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 1;

    static const Vector one, zero, up, forward, right;

    static constexpr Vector from(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
    constexpr Vector4 toVec4() const { return {x, y, z, w}; }

    constexpr void set(double newX = 0, double newY = 0, double newZ = 0, double newW = 1) {
        *this = {newX, newY, newZ, newW};
    }
    constexpr void scale(double factor) { *this = *this * factor; }
    constexpr void scale(const Vector& factors) { *this = *this * factors; }

    constexpr double lengthSq() const { return dot(*this, *this); }
    double length() const { return std::sqrt(lengthSq()); }
    /// Returns the length it had. Zero stays zero.
    double normalize() { return math::normalize(*this); }
    /// Normalizes this vector itself.
    Vector& normalized();
    /// Normalizes all four components, but scales only `x`, `y` and `z`.
    void setLength(double newLength);

    /// A copy turned by `rotation`, with the same `w`.
    [[nodiscard]] Vector rotateBy(const Quaternion& rotation) const;

    static constexpr double dot(const Vector& a, const Vector& b) { return Vector4::dot(a.toVec4(), b.toVec4()); }
    /// Of `x`, `y` and `z`; `w` is 0.
    static Vector cross(const Vector& a, const Vector& b);
    /// In radians; empty when either has no length.
    static std::optional<double> angle(Vector a, Vector b);
    static double distance(const Vector& from, const Vector& to) { return (to - from).length(); }
    static constexpr double distanceSq(const Vector& from, const Vector& to) { return (to - from).lengthSq(); }
    /// Both first normalize `n` itself when it is longer than 1.
    static Vector project(const Vector& v, Vector& n);
    static Vector reflect(const Vector& v, Vector& n);
    /// `t` is not clamped.
    static constexpr Vector lerp(double t, const Vector& a, const Vector& b) { return a + (b - a) * t; }

    friend constexpr Vector operator+(const Vector& a, const Vector& b) { return from(a.toVec4() + b.toVec4()); }
    friend constexpr Vector operator-(const Vector& a, const Vector& b) { return from(a.toVec4() - b.toVec4()); }
    friend constexpr Vector operator*(const Vector& a, const Vector& b) { return from(a.toVec4() * b.toVec4()); }
    friend constexpr Vector operator/(const Vector& a, const Vector& b) { return from(a.toVec4() / b.toVec4()); }
    friend constexpr Vector operator*(const Vector& a, double s) { return from(a.toVec4() * s); }
    friend constexpr Vector operator*(double s, const Vector& a) { return a * s; }
    friend constexpr Vector operator/(const Vector& a, double s) { return from(a.toVec4() / s); }
    constexpr Vector& operator*=(double s) { return *this = *this * s; }

    /// A comparison holds when it holds for every component, so `<` is no ordering.
    friend constexpr bool operator==(const Vector& a, const Vector& b) = default;
    friend constexpr bool operator<(const Vector& a, const Vector& b) { return a.toVec4() < b.toVec4(); }
    friend constexpr bool operator<=(const Vector& a, const Vector& b) { return a.toVec4() <= b.toVec4(); }
    friend constexpr bool operator>(const Vector& a, const Vector& b) { return b < a; }
    friend constexpr bool operator>=(const Vector& a, const Vector& b) { return b <= a; }
};

inline constexpr Vector Vector::one{1, 1, 1, 1};
inline constexpr Vector Vector::zero{0, 0, 0, 0};
inline constexpr Vector Vector::up{0, 1, 0, 0};
inline constexpr Vector Vector::forward{0, 0, -1, 0};
inline constexpr Vector Vector::right{1, 0, 0, 0};

/// With two decimals: {1.00,0.50,-2.00,1.00}.
std::string toText(const Vector& vector);

}  // namespace storyrt::legacy
