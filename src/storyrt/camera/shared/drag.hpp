#pragma once

#include "storyrt/host/input.hpp"

namespace storyrt {

/// Whether the mouse moves with its left button held.
inline bool isMouseDragging(const host::Input& input) {
    return input.isMouseMoving() && input.getMouseButton(host::MB_L_BUTTON);
}

/// `point` turned in its plane, from x towards y.
inline Vector2 rotate2D(const Vector2& point, double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

/// This frame's mouse drag as an offset for `turnLook`. The sensitivity is in radians per pixel.
inline Vector2 mouseDrag(const host::Input& input, double sensitivity) {
    return isMouseDragging(input) ? input.getMouseDelta() * -sensitivity : Vector2{};
}

/// The same for the first finger, which must be down. Its x runs along the horizon of a device with that roll.
inline Vector2 touchDrag(const host::Input& input, double sensitivity, double rollRadians) {
    return rotate2D(input.getTouch(0).delta, rollRadians) * -sensitivity;
}

/// `look` turned by `-offset.x` radians about the world's up axis and by `-offset.y` about its own right axis.
inline Quaternion turnLook(const Quaternion& look, const Vector2& offset) {
    return Quaternion::fromAxisAngle(Vector3::up, -offset.x) * look *
           Quaternion::fromAxisAngle(Vector3::right, -offset.y);
}

}  // namespace storyrt
