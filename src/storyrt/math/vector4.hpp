#pragma once

#include "storyrt/math/componentwise.hpp"
#include "storyrt/math/vector3.hpp"

namespace storyrt {

/// Four components: a shader parameter, or a colour or tint as the engine takes it.
struct Vector4 {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 0;

    static constexpr double Vector4::*components[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
    static constexpr math::Operators operators = math::vectorOperators;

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
};

inline constexpr Vector4 Vector4::one{1, 1, 1, 1};
inline constexpr Vector4 Vector4::zero{0, 0, 0, 0};

}  // namespace storyrt
