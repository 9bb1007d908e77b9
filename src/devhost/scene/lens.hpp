#pragma once

#include <variant>

#include "devhost/names.hpp"
#include "storyrt/host/camera.hpp"

namespace devhost {

using Projection = std::variant<host::Perspective, host::Orthographic>;

/// A projection placed in the world. A field of view outside (0, 180) degrees counts as the nearest one inside.
class Lens {
public:
    Lens(const SRT& pose, const Projection& projection, double aspect);

    host::Frustum frustum() const;
    /// The world direction of the ray through a point of the picture, which spans -1 to 1 with y up.
    Vector3 direction(const Vector2& point) const;

    /// From the world to the eye's space, which looks along -Z.
    Vector3 toEye(const Vector3& point) const;
    /// From the eye's space to the picture, for a point that is not behind the near plane.
    Vector2 project(const Vector3& point) const;
    double znear() const { return window_.znear; }
    const Vector3& position() const { return position_; }

private:
    Vector3 position_;
    Quaternion rotation_;
    bool perspective_;
    /// The sides of a perspective are those at distance 1.
    host::Orthographic window_;
};

}  // namespace devhost
