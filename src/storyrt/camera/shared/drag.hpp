#pragma once

#include "storyrt/host/input.hpp"

namespace storyrt {

/// Whether the mouse moves with its left button held.
inline bool isMouseDragging(const host::Input& input) {
    return input.isMouseMoving() && input.getMouseButton(host::MB_L_BUTTON);
}

/// `look` turned by `-offset.x` radians about the world's up axis and by `-offset.y` about its own right axis.
inline Quaternion turnLook(const Quaternion& look, const Vector2& offset) {
    return Quaternion::fromAxisAngle(Vector3::up, -offset.x) * look *
           Quaternion::fromAxisAngle(Vector3::right, -offset.y);
}

/// `point` turned in its plane, from x towards y. Turned by the device's roll, a drag on the screen becomes level.
inline Vector2 rotate2D(const Vector2& point, double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

}  // namespace storyrt
