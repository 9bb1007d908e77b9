#pragma once

#include "storyrt/math/quaternion.hpp"

namespace storyrt {

/// A pose, the identity by default. It scales a point first, then turns it, then moves it.
struct SRT {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one;

    void applyScale(double factor) { scale *= factor; }
    void applyScale(const Vector3& factors) { scale = scale * factors; }
    /// `turn` applies after the present rotation.
    void applyRotation(const Quaternion& turn) { rotation = turn * rotation; }
    void applyTranslation(const Vector3& offset) { position += offset; }

    Vector3 transformPoint(const Vector3& point) const { return transformVector(point) + position; }
    Vector3 transformVector(const Vector3& vector) const { return (vector * scale).rotateBy(rotation); }

    Vector3 right() const { return Vector3::right.rotateBy(rotation); }
    Vector3 forward() const { return Vector3::forward.rotateBy(rotation); }
    Vector3 up() const { return Vector3::up.rotateBy(rotation); }

    Matrix4 getMatrix() const;

    /// Exact only at the scale (1, 1, 1): the position is turned back but not scaled. A scale of 0 stays 0.
    [[nodiscard]] SRT inverted() const;
    void invert() { *this = inverted(); }

    /// Position and scale clamp `t` to [0, 1]; the rotation follows `Quaternion::slerp`.
    static SRT lerp(const SRT& from, const SRT& to, double t);

    /// Member by member; the rotations per component.
    friend SRT operator+(const SRT& a, const SRT& b);
    friend SRT operator-(const SRT& a, const SRT& b);
    /// Multiplies the scales and the rotations, applies both products to `a.position` and adds `b.position`.
    /// This is not "child within parent": for that, use `transformPoint`.
    friend SRT operator*(const SRT& a, const SRT& b);

    /// A comparison holds when it holds for all three members.
    friend constexpr bool operator==(const SRT& a, const SRT& b) = default;
    friend constexpr bool operator<(const SRT& a, const SRT& b) {
        return a.position < b.position && a.rotation < b.rotation && a.scale < b.scale;
    }
    friend constexpr bool operator<=(const SRT& a, const SRT& b) {
        return a.position <= b.position && a.rotation <= b.rotation && a.scale <= b.scale;
    }
    friend constexpr bool operator>(const SRT& a, const SRT& b) { return b < a; }
    friend constexpr bool operator>=(const SRT& a, const SRT& b) { return b <= a; }
};

}  // namespace storyrt
