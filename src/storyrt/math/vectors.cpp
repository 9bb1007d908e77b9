/*
 * Holds the vector functions that need the complete types `Vector4` or `Quaternion`, or the scalar
 * helpers, which the vector headers do not include.
 */
#include <algorithm>

#include "storyrt/math/quaternion.hpp"
#include "storyrt/math/scalar.hpp"

namespace storyrt {
namespace {

/// Unlike `math::saturate` this turns not-a-number into 1, so a blend over no time at all is at its end.
double blendFactor(double t) {
    // The argument order matters: `std::min` returns its first argument when the comparison with
    // not-a-number fails.
    return std::max(0.0, std::min(1.0, t));
}

}  // namespace

Vector3 Vector2::toVec3(double z) const {
    return {x, y, z};
}

Vector4 Vector2::toVec4(double z, double w) const {
    return {x, y, z, w};
}

Vector4 Vector3::toVec4(double w) const {
    return {x, y, z, w};
}

Vector3 Vector3::rotateBy(const Quaternion& rotation) const {
    const Vector3 u = rotation.toVec3();
    const Vector3 a = cross(u, *this);
    // Two cross products do the work of a matrix. For a quarter turn about Z, (1, 0, 0) gains (0,
    // 1, 0) and then (-1, 0, 0), which leaves (0, 1, 0).
    return *this + a * (2 * rotation.w) + cross(u, a) * 2;
}

double Vector3::angle(const Vector3& from, const Vector3& to) {
    return math::clampedAcos(dot(from.normalized(), to.normalized()));
}

Vector3 Vector3::project(const Vector3& v, const Vector3& n) {
    return n * dot(v, n.normalized());
}

Vector3 Vector3::reflect(const Vector3& v, const Vector3& n) {
    // A true mirror image needs a unit `n`, as `project` grows with its length: (1, -1, 0) against
    // +Y gives (1, 1, 0).
    return v - 2 * project(v, n);
}

Vector3 Vector3::lerp(double t, const Vector3& from, const Vector3& to) {
    return from + (to - from) * blendFactor(t);
}

Vector4 Vector4::lerp(const Vector4& from, const Vector4& to, double t) {
    return from + (to - from) * blendFactor(t);
}

}  // namespace storyrt
