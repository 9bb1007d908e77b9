/*
 * Turns poses into matrices, and inverts, blends and combines them. The matrix applies scale,
 * rotation and position in the same order as `transformPoint`, and both need a rotation of unit
 * length.
 */
#include "storyrt/math/srt.hpp"

#include "storyrt/math/matrix4.hpp"

namespace storyrt {

Matrix4 SRT::getMatrix() const {
    const auto [x, y, z, w] = rotation;
    const Vector3 row0{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)};
    const Vector3 row1{2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)};
    const Vector3 row2{2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)};
    // Multiplying a row by `scale` scales the matrix's columns, which is what makes the scale act
    // before the rotation.
    return Matrix4::fromRows((row0 * scale).toVec4(position.x), (row1 * scale).toVec4(position.y),
                             (row2 * scale).toVec4(position.z), {0, 0, 0, 1});
}

SRT SRT::inverted() const {
    const auto reciprocal = [](double factor) { return std::abs(factor) > 0 ? 1 / factor : factor; };
    const Quaternion back = rotation.conjugate();
    return {(-position).rotateBy(back), back, {reciprocal(scale.x), reciprocal(scale.y), reciprocal(scale.z)}};
}

SRT SRT::lerp(const SRT& from, const SRT& to, double t) {
    return {Vector3::lerp(t, from.position, to.position), Quaternion::slerp(from.rotation, to.rotation, t),
            Vector3::lerp(t, from.scale, to.scale)};
}

// The sum is no usable pose until its rotation is normalized: two identities give the rotation (0,
// 0, 0, 2) and the scale (2, 2, 2).
SRT operator+(const SRT& a, const SRT& b) {
    return {a.position + b.position, a.rotation + b.rotation, a.scale + b.scale};
}

SRT operator-(const SRT& a, const SRT& b) {
    return {a.position - b.position, a.rotation - b.rotation, a.scale - b.scale};
}

SRT operator*(const SRT& a, const SRT& b) {
    SRT product{b.position, a.rotation * b.rotation, a.scale * b.scale};
    // `transformPoint` still reads `b.position` here, before the assignment replaces it. Without
    // rotation, scales 2 and 3 and both positions at (1, 0, 0) give 1 * 6 + 1 = 7 along X.
    product.position = product.transformPoint(a.position);
    return product;
}

}  // namespace storyrt
