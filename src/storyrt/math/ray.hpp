#pragma once

#include <optional>

#include "storyrt/math/vector3.hpp"

namespace storyrt {

struct Ray {
    Vector3 origin;
    Vector3 dir = Vector3::forward;
};

struct Sphere {
    Vector3 origin;
    double radius = 0;
};

/// How far along a ray of unit direction it enters the sphere. A ray that only grazes it misses, and so does one that
/// has the centre behind it, even from inside.
inline std::optional<double> intersect(const Ray& ray, const Sphere& sphere) {
    const Vector3 toCentre = sphere.origin - ray.origin;
    const double along = Vector3::dot(toCentre, ray.dir);
    const double halfChordSq = sphere.radius * sphere.radius - (toCentre.lengthSq() - along * along);
    if (along >= 0 && halfChordSq > 0) return along - std::sqrt(halfChordSq);
    return std::nullopt;
}

}  // namespace storyrt
