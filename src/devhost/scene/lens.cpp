/*
 * Converts between the world, the eye's space and the picture. Both kinds of projection are first
 * reduced to one window, so the methods share most of their arithmetic: for a perspective its
 * sides are taken at distance 1, for an orthographic they are the box itself.
 */
#include "devhost/scene/lens.hpp"

#include <algorithm>

#include "devhost/scene/playhead.hpp"
#include "storyrt/math/scalar.hpp"

namespace devhost {
namespace {

host::Orthographic windowOf(const Projection& projection, double aspect) {
    if (const auto* box = std::get_if<host::Orthographic>(&projection)) return *box;
    const auto& [fov, znear, zfar] = std::get<host::Perspective>(projection);
    // The clamp keeps the tangent finite and above zero. 90 degrees with aspect 2 gives a window
    // from -2 to 2 by -1 to 1.
    const double top = std::tan(storyrt::math::radians(std::clamp(finiteOrZero(fov), 0.01, 179.99)) / 2);
    return {-top * aspect, top * aspect, -top, top, znear, zfar};
}

}  // namespace

Lens::Lens(const SRT& pose, const Projection& projection, double aspect)
    : position_(pose.position),
      rotation_(pose.rotation.normalized()),
      perspective_(std::holds_alternative<host::Perspective>(projection)),
      window_(windowOf(projection, aspect)) {}

host::Frustum Lens::frustum() const {
    // `distance` is measured from the eye; the dot product makes it count from the world's origin.
    // Normals point into the frustum.
    const auto plane = [this](const Vector3& inwards, double distance) {
        const Vector3 normal = inwards.normalized().rotateBy(rotation_);
        return host::Plane{normal, distance - Vector3::dot(normal, position_)};
    };
    const auto side = [&](const Vector3& inwards, double reach) {
        // The sides of a perspective pass through the eye, so the reach tilts the normal; those of
        // a box are shifted by it.
        return perspective_ ? plane(inwards + Vector3::forward * reach, 0) : plane(inwards, reach);
    };
    return {.znear = plane(Vector3::forward, -window_.znear),
            .zfar = plane(-Vector3::forward, window_.zfar),
            .bottom = side(Vector3::up, -window_.bottom),
            .top = side(-Vector3::up, window_.top),
            .left = side(Vector3::right, -window_.left),
            .right = side(-Vector3::right, window_.right)};
}

Vector3 Lens::direction(const Vector2& point) const {
    // Orthographic rays are parallel, so the point does not matter.
    const Vector3 ray = perspective_ ? Vector3{point.x * window_.right, point.y * window_.top, -1} : Vector3::forward;
    return ray.normalized().rotateBy(rotation_);
}

Vector3 Lens::toEye(const Vector3& point) const {
    return (point - position_).rotateBy(rotation_.inverse());
}

Vector2 Lens::project(const Vector3& point) const {
    const Vector2 flat = perspective_ ? point.toVec2() / -point.z : point.toVec2();
    const Vector2 low{window_.left, window_.bottom};
    const Vector2 high{window_.right, window_.top};
    // Maps the window's low side to -1 and its high side to 1: from -2 to 2, x = 1 gives (2 + 2 -
    // 2) / 4 = 0.5.
    return (flat * 2 - low - high) / (high - low);
}

}  // namespace devhost
