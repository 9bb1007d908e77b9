#pragma once

#include "storyrt/host/host.hpp"
#include "storyrt/math/quaternion.hpp"

namespace storyrt {

/// How far the viewer has turned the view by hand: with mouse and right stick on a desktop, with a finger on a phone.
struct LookInput {
    Quaternion accumulatedControlsOrientation;
    Quaternion accumulatedTouchOrientation;
    Vector2 touchOffset;  ///< Radians. Its y turns nothing.

    /// Adds this frame's mouse drag and then its stick deflection. They never pitch a display that tracks itself.
    void addControls(host::Host& host, double dragSensitivity);
    /// Adds this frame's drag of a single finger, levelled by the device's roll.
    void addTouch(const host::Input& input, double dragSensitivity, double rollDegrees);
};

}  // namespace storyrt
