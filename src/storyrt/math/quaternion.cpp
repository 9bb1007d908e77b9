/*
 * Makes rotations from angles, matrices and directions, reads angles back out of them, and blends
 * and multiplies them. Most constructors work out a quaternion of convenient length and normalize
 * it last, which saves square roots and inverse trigonometry on the way. The readers for yaw,
 * pitch and roll turn a fixed axis with `Vector3::rotateBy` and measure where it ends up. A
 * quaternion and its negative are the same orientation, which `slerp` allows for but `angle` and
 * `lerp` do not.
 */
#include "storyrt/math/quaternion.hpp"

#include "storyrt/math/matrix4.hpp"
#include "storyrt/math/scalar.hpp"

namespace storyrt {
namespace {

Quaternion unitQuaternion(const Vector3& vector, double scalar) {
    return Quaternion{vector.x, vector.y, vector.z, scalar}.normalized();
}

/// The rotation of `m` at some positive length, worked out from its largest component to keep the precision.
Quaternion scaledRotation(const Matrix4& m) {
    // Each branch gives the rotation times four times one of its components, so that entry is four
    // times a square. The tests pick one that is at least 1 for a matrix without scale, which
    // keeps the others from being lost in rounding. The identity has trace 3 and gives {0, 0, 0,
    // 4}; a half turn about X has trace -1 and gives {4, 0, 0, 0}.
    const double trace = m.m00 + m.m11 + m.m22;
    if (trace > 0) return {m.m21 - m.m12, m.m02 - m.m20, m.m10 - m.m01, trace + 1};
    if (m.m00 > m.m11 && m.m00 > m.m22) return {m.m00 - m.m11 - m.m22 + 1, m.m10 + m.m01, m.m02 + m.m20, m.m21 - m.m12};
    if (m.m11 > m.m22) return {m.m10 + m.m01, m.m11 - m.m00 - m.m22 + 1, m.m21 + m.m12, m.m02 - m.m20};
    return {m.m02 + m.m20, m.m21 + m.m12, m.m22 - m.m00 - m.m11 + 1, m.m10 - m.m01};
}

}  // namespace

Quaternion Quaternion::fromAxisAngle(const Vector3& axis, double angle) {
    return unitQuaternion(axis * std::sin(angle / 2), std::cos(angle / 2));
}

// The product of the three single-axis turns written out, so it has unit length without being
// normalized.
Quaternion Quaternion::fromEuler(double aboutX, double aboutY, double aboutZ) {
    const double c1 = std::cos(aboutX / 2), s1 = std::sin(aboutX / 2);
    const double c2 = std::cos(aboutY / 2), s2 = std::sin(aboutY / 2);
    const double c3 = std::cos(aboutZ / 2), s3 = std::sin(aboutZ / 2);
    return {.x = s1 * c2 * c3 - c1 * s2 * s3,
            .y = c1 * s2 * c3 + s1 * c2 * s3,
            .z = c1 * c2 * s3 - s1 * s2 * c3,
            .w = c1 * c2 * c3 + s1 * s2 * s3};
}

Quaternion Quaternion::fromMatrix(const Matrix4& m) {
    return scaledRotation(m).normalized();
}

Quaternion Quaternion::fromTo(const Quaternion& a, const Quaternion& b) {
    // The conjugate differs from the true inverse only by a positive factor, which the normalizing
    // product removes.
    return a.inverse() * b;
}

Quaternion Quaternion::lookAt(const Vector3& from, const Vector3& to) {
    // Both parts carry the same factor, twice the cosine of half the angle, and normalizing
    // removes it. From +X to +Y this is (0, 0, 1) with scalar 1, a quarter turn about Z.
    return unitQuaternion(Vector3::cross(from, to), 1 + Vector3::dot(from, to));
}

Quaternion Quaternion::lookAtWithUp(const Vector3& dir, const Vector3& up) {
    const Vector3 right = Vector3::cross(dir, up).normalized();
    const Vector3 top = Vector3::cross(right, dir).normalized();
    // The columns are where X, Y and Z go, so -Z goes to `dir`. `up` must not be parallel to
    // `dir`, or the first two columns are zero.
    return fromMatrix(Matrix4::fromRows({right.x, top.x, -dir.x, 0}, {right.y, top.y, -dir.y, 0},
                                        {right.z, top.z, -dir.z, 0}, {0, 0, 0, 1}));
}

AxisAngle Quaternion::getAxisAngle() const {
    const double cosine = math::clamp(w, -1, 1);
    const double sine = std::sqrt(1 - cosine * cosine);
    // Near no turn at all the sine is too small to divide by, so the axis comes back almost zero
    // instead of at unit length.
    return {toVec3() / (sine < 0.0005 ? 1 : sine), 2 * std::acos(cosine)};
}

Vector3 Quaternion::getEuler() const {
    // Only the arc sine needs the division by the squared length: in each `atan2` both arguments
    // share that factor. Near a quarter turn about Z those arguments approach zero, and X and Y
    // become unstable.
    return {std::atan2(2 * (x * w - y * z), -x * x + y * y - z * z + w * w),
            std::atan2(2 * (y * w - x * z), x * x - y * y - z * z + w * w),
            math::clampedAsin(2 * (x * y + z * w) / lengthSq())};
}

double Quaternion::getYaw() const {
    const Vector3 forward = Vector3::forward.rotateBy(*this);
    // A quarter turn left takes forward to (-1, 0, 0), where `atan2` gives -pi/2; the minus makes
    // it positive.
    return -std::atan2(forward.x, -forward.z);
}

double Quaternion::getPitch() const {
    const Vector3 backward = Vector3{0, 0, 1}.rotateBy(*this).normalized();
    return math::clampedAsin(backward.y);
}

double Quaternion::getRoll() const {
    const Vector3 right = Vector3::right.rotateBy(*this).normalized();
    const Vector3 up = Vector3::up.rotateBy(*this).normalized();
    // The angle itself has no sign, so the height of the right side supplies it. As `math::sign`
    // is never 0, an upside-down view with a level right side still reads pi.
    return math::sign(-right.y) * Vector3::angle(Vector3::up, {right.y, up.y, 0});
}

double Quaternion::getYawDegrees() const {
    return math::degrees(getYaw());
}

double Quaternion::getPitchDegrees() const {
    return math::degrees(getPitch());
}

double Quaternion::getRollDegrees() const {
    return math::degrees(getRoll());
}

double Quaternion::angle(const Quaternion& a, const Quaternion& b) {
    return 2 * math::clampedAcos(fromTo(a, b).w);
}

Quaternion Quaternion::lerp(const Quaternion& from, const Quaternion& to, double t) {
    const auto [x, y, z, w] = Vector4::lerp(from.toVec4(), to.toVec4(), t);
    return {x, y, z, w};
}

Quaternion Quaternion::slerp(const Quaternion& from, const Quaternion& to, double t) {
    const double cosine = dot(from, to);
    if (cosine >= 0.9) return lerp(from, to, t);

    const double sine = std::sqrt(std::abs(1 - cosine * cosine));
    // The cosine is below 0.9 here, so a tiny sine means it is near -1: both are almost the same
    // orientation with opposite signs.
    if (sine < 0.005) return from;

    // The arc sine stays within a quarter turn, which picks the shorter way. At cosine -0.5 the
    // arc is 60 degrees, not 120, and the sign below negates `to` to match.
    const double arc = math::clampedAsin(sine);
    return from * (std::sin((1 - t) * arc) / sine) + to * (math::sign(cosine) * std::sin(t * arc) / sine);
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    const Quaternion product{.x = a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                             .y = a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                             .z = a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                             .w = a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    // Keeps rounding from building up over long chains of turns, but also discards the lengths of
    // both factors.
    return product.normalized();
}

}  // namespace storyrt
