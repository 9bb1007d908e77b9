/*
 * Implements the longer operations of the four-component vector. Rotation and the cross product
 * work on `x`, `y` and `z` and set `w` apart, whereas normalizing and projecting count all four.
 */
#include "storyrt/legacy/vector.hpp"

#include <fmt/core.h>

#include "storyrt/math/scalar.hpp"

namespace storyrt::legacy {

Vector& Vector::normalized() {
    normalize();
    return *this;
}

void Vector::setLength(double newLength) {
    // The last factor leaves `w` at its normalized value: {3, 0, 0, 4} set to length 10 becomes
    // {6, 0, 0, 0.8}.
    normalized().scale({newLength, newLength, newLength, 1});
}

Vector Vector::rotateBy(const Quaternion& rotation) const {
    const Vector3 turned = Vector3{x, y, z}.rotateBy(rotation);
    return {turned.x, turned.y, turned.z, w};
}

Vector Vector::cross(const Vector& a, const Vector& b) {
    const Vector3 product = Vector3::cross({a.x, a.y, a.z}, {b.x, b.y, b.z});
    return {product.x, product.y, product.z, 0};
}

std::optional<double> Vector::angle(Vector a, Vector b) {
    // Both are copies, so the caller's vectors keep their lengths. Rounding can push the product
    // just past 1, hence the clamp.
    if (a.normalize() > 0 && b.normalize() > 0) return math::clampedAcos(dot(a, b));
    return std::nullopt;
}

Vector Vector::project(const Vector& v, Vector& n) {
    if (n.lengthSq() > 1) n.normalize();
    // A shorter `n` is used as it is: at length 0.5 the result is a quarter of the true
    // projection.
    return n * dot(v, n);
}

Vector Vector::reflect(const Vector& v, Vector& n) {
    return v - 2 * project(v, n);
}

std::string toText(const Vector& vector) {
    return fmt::format("{{{:.2f},{:.2f},{:.2f},{:.2f}}}", vector.x, vector.y, vector.z, vector.w);
}

}  // namespace storyrt::legacy
