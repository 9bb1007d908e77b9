/*
 * Builds, inverts and applies 4x4 matrices for column vectors. `fromRows` and `rows` convert
 * between the sixteen entries and four row vectors, and the view matrix, the transform and the sum
 * are built on them. Inversion reads the columns instead and writes its results back as rows.
 */
#include "storyrt/math/matrix4.hpp"

namespace storyrt {
namespace {

/// The cofactors of the first row of a matrix whose other rows are `a`, `b` and `c`.
Vector4 cofactors(const Vector4& a, const Vector4& b, const Vector4& c) {
    using Column = double Vector4::*;
    const auto minor3 = [&](Column i, Column j, Column k) {
        return Vector3::dot({a.*i, a.*j, a.*k}, Vector3::cross({b.*i, b.*j, b.*k}, {c.*i, c.*j, c.*k}));
    };
    constexpr Column x = &Vector4::x, y = &Vector4::y, z = &Vector4::z, w = &Vector4::w;
    return {minor3(y, z, w), -minor3(x, z, w), minor3(x, y, w), -minor3(x, y, z)};
}

}  // namespace

Matrix4 Matrix4::fromRows(const Vector4& row0, const Vector4& row1, const Vector4& row2, const Vector4& row3) {
    return {row0.x, row0.y, row0.z, row0.w, row1.x, row1.y, row1.z, row1.w,
            row2.x, row2.y, row2.z, row2.w, row3.x, row3.y, row3.z, row3.w};
}

Matrix4 Matrix4::lookAt(const Vector3& eye, const Vector3& at, const Vector3& up) {
    const Vector3 forward = (at - eye).normalized();
    const Vector3 side = Vector3::cross(forward, up).normalized();
    // The fourth entry makes the row's product with a point `axis · (point - eye)`. With the eye
    // at (0, 0, 5) looking at the origin, the last axis is +Z and the entry -5, so the origin
    // lands at z = -5.
    const auto row = [&eye](const Vector3& axis) { return axis.toVec4(-Vector3::dot(axis, eye)); };
    return fromRows(row(side), row(Vector3::cross(side, forward)), row(-forward), {0, 0, 0, 1});
}

std::array<Vector4, 4> Matrix4::rows() const {
    return {{{m00, m01, m02, m03}, {m10, m11, m12, m13}, {m20, m21, m22, m23}, {m30, m31, m32, m33}}};
}

void Matrix4::setTranslation(double x, double y, double z) {
    m03 = x;
    m13 = y;
    m23 = z;
}

// Moves after whatever the matrix already does, since only the last column changes.
void Matrix4::translate(double x, double y, double z) {
    setTranslation(m03 + x, m13 + y, m23 + z);
}

void Matrix4::invert() {
    // The cofactors of a column are a row of the adjugate.
    const Vector4 a{m00, m10, m20, m30}, b{m01, m11, m21, m31}, c{m02, m12, m22, m32}, d{m03, m13, m23, m33};
    const Vector4 first = cofactors(b, c, d);
    // Expansion along the first column: for the diagonal 2, 1, 1, 1 `first` is {1, 0, 0, 0}, the
    // determinant 2 and the new first row {0.5, 0, 0, 0}.
    const double determinant = Vector4::dot(a, first);
    if (determinant == 0) return;

    // The signs alternate because bringing the second, third or fourth column to the front takes
    // one, two or three swaps.
    const double s = 1 / determinant;
    *this = fromRows(first * s, cofactors(a, c, d) * -s, cofactors(a, b, d) * s, cofactors(a, b, c) * -s);
}

// There is no division by w. A `v.w` of 0 leaves the translation out, 1 applies it in full.
Vector4 Matrix4::applyTransform(const Vector4& v) const {
    const auto row = rows();
    return {Vector4::dot(row[0], v), Vector4::dot(row[1], v), Vector4::dot(row[2], v), Vector4::dot(row[3], v)};
}

Matrix4 operator+(const Matrix4& a, const Matrix4& b) {
    const auto p = a.rows(), q = b.rows();
    return Matrix4::fromRows(p[0] + q[0], p[1] + q[1], p[2] + q[2], p[3] + q[3]);
}

}  // namespace storyrt
