#pragma once

#include <span>
#include <variant>

#include "devhost/names.hpp"
#include "storyrt/math/scalar.hpp"

namespace devhost::shapes {

/// A ray, or with a finite length a stretch of one.
struct Line {
    Vector3 origin;
    Vector3 dir;  ///< Of length 1.
    double length = storyrt::math::infinity;

    static Line between(const Vector3& from, const Vector3& to);
    Vector3 at(double distance) const { return origin + dir * distance; }
};

/// Solid, and without a far end.
struct Cone {
    Line axis;
    double angle = 0;  ///< Between the axis and the side, in radians.
};

/// A solid convex body, which may be flat. Its triangles may be wound either way.
struct Polytope {
    std::span<const Vector3> vertices;
    std::span<const std::size_t> indices;
    SRT pose;
};

using Shape = std::variant<Line, Sphere, Cone, Polytope>;

/// Whether they have a point in common. Exact but for two cones, where a slight overlap of the sides may be missed.
bool meets(const Shape& a, const Shape& b);

}  // namespace devhost::shapes
