#pragma once

#include "storyrt/math/componentwise.hpp"
#include "storyrt/math/vector4.hpp"

namespace storyrt {

struct Matrix4;

struct AxisAngle {
    Vector3 axis;
    double angle = 0;
};

/// A rotation. Angles are in radians, counter-clockwise when seen from the tip of the axis.
/// Nothing keeps it at unit length, which the angle readers and `Vector3::rotateBy` assume.
struct Quaternion {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 1;

    static constexpr double Quaternion::*components[] = {&Quaternion::x, &Quaternion::y, &Quaternion::z,
                                                         &Quaternion::w};
    static constexpr math::Operators operators{.quotient = true};

    static const Quaternion identity;

    /// `axis` must have unit length: the result is normalized, but another length gives another angle.
    static Quaternion fromAxisAngle(const Vector3& axis, double angle);
    /// Turns about the fixed X axis first, then Y, then Z.
    static Quaternion fromEuler(double aboutX, double aboutY, double aboutZ);
    /// The rotation in the upper-left 3x3 part.
    static Quaternion fromMatrix(const Matrix4& m);
    /// The rotation `d` with `a * d == b`.
    static Quaternion fromTo(const Quaternion& a, const Quaternion& b);
    /// The shortest arc between two unit vectors; all zero for opposite ones.
    static Quaternion lookAt(const Vector3& from, const Vector3& to);
    /// Points forward along the unit vector `dir`, with its up as near to `up` as possible.
    static Quaternion lookAtWithUp(const Vector3& dir, const Vector3& up);

    void setAxisAngle(const Vector3& axis, double radians) { *this = fromAxisAngle(axis, radians); }
    void setEuler(double aboutX, double aboutY, double aboutZ) { *this = fromEuler(aboutX, aboutY, aboutZ); }
    void setMatrix(const Matrix4& m) { *this = fromMatrix(m); }

    AxisAngle getAxisAngle() const;
    /// The angles for turning about X first, then Z, then Y: not the order of `setEuler`.
    Vector3 getEuler() const;
    /// Positive when the view has turned left.
    double getYaw() const;
    /// Positive when the view points down.
    double getPitch() const;
    /// Positive when the right side of the view goes down.
    double getRoll() const;
    double getYawDegrees() const;
    double getPitchDegrees() const;
    double getRollDegrees() const;

    constexpr Quaternion conjugate() const { return {-x, -y, -z, w}; }
    /// The conjugate, which is the inverse at unit length.
    constexpr Quaternion inverse() const { return conjugate(); }

    constexpr double lengthSq() const { return x * x + y * y + z * z + w * w; }
    double length() const { return std::sqrt(lengthSq()); }
    /// Returns the length it had. Zero stays zero.
    double normalize() { return math::normalize(*this); }
    [[nodiscard]] Quaternion normalized() const { return math::normalized(*this); }
    void setLength(double newLength) { *this = normalized() * newLength; }

    constexpr Vector2 toVec2() const { return {x, y}; }
    constexpr Vector3 toVec3() const { return {x, y, z}; }
    constexpr Vector4 toVec4() const { return {x, y, z, w}; }

    static constexpr double dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// From 0 to 2 pi.
    static double angle(const Quaternion& a, const Quaternion& b);
    /// `t` is clamped to [0, 1]; the result is not normalized.
    static Quaternion lerp(const Quaternion& from, const Quaternion& to, double t);
    /// Along the shorter arc, and beyond it for `t` outside [0, 1]. Orientations less than about 52 degrees apart
    /// take `lerp` instead.
    static Quaternion slerp(const Quaternion& from, const Quaternion& to, double t);

    /// Turns by `b` first and then by `a`. The result is normalized.
    friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
};

inline constexpr Quaternion Quaternion::identity{};

}  // namespace storyrt
