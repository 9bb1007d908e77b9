#pragma once

#include "storyrt/math/vector4.hpp"

namespace storyrt {

/// A matrix for column vectors, the identity by default. The first digit of an entry is its row, the second its
/// column; the translation is the last column.
struct Matrix4 {
    double m00 = 1, m01 = 0, m02 = 0, m03 = 0;
    double m10 = 0, m11 = 1, m12 = 0, m13 = 0;
    double m20 = 0, m21 = 0, m22 = 1, m23 = 0;
    double m30 = 0, m31 = 0, m32 = 0, m33 = 1;

    static const Matrix4 identity;

    static Matrix4 fromRows(const Vector4& row0, const Vector4& row1, const Vector4& row2, const Vector4& row3);
    /// The view matrix that takes `eye` to the origin and the direction towards `at` to -Z.
    static Matrix4 lookAt(const Vector3& eye, const Vector3& at, const Vector3& up);

    std::array<Vector4, 4> rows() const;

    void setTranslation(double x, double y, double z);
    void translate(double x, double y, double z);
    /// A singular matrix stays as it is.
    void invert();

    Vector4 applyTransform(const Vector4& v) const;

    friend Matrix4 operator+(const Matrix4& a, const Matrix4& b);
    friend constexpr bool operator==(const Matrix4& a, const Matrix4& b) = default;
};

inline constexpr Matrix4 Matrix4::identity{};

}  // namespace storyrt
