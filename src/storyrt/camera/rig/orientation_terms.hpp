#pragma once

#include "storyrt/math/quaternion.hpp"
#include "storyrt/tasks/interpolator.hpp"

// The turns that commands add to the viewer's own. Their angles are in degrees, and `step` gives one frame's turn.

namespace storyrt {

/// Turns the view until it has a given heading.
struct AbsoluteYaw {
    explicit AbsoluteYaw(const host::Time& time) : yawAbsoluteInterpolator(time) {}

    bool useYawAbsolute = false;
    double yawAbsoluteAngle = 0;
    Interpolator<> yawAbsoluteInterpolator;

    /// Ignored while the previous turn is under way.
    void turnBy(double angle, double duration, const Easing& easing);
    Quaternion step();
};

/// Watches the device's heading for some frames, and then keeps the turn that made it the desired one.
struct DesiredYaw {
    bool useDesiredYaw = false;
    double yawDesiredInitialAngle = 0;
    double yawDesiredAngleOffset = 0;
    double yawDesiredYawCounter = 0;
    double yawDesiredMaxYawCounter = 30;

    /// Watches for one frame more than `frames`.
    void observe(double yaw, double frames);
    Quaternion step(double sensorYaw);
};

/// Tilts the view, about an axis that follows the device's roll.
struct PitchOffset {
    explicit PitchOffset(const host::Time& time) : pitchOffsetInterpolator(time) {}

    bool usePitchOffset = false;
    double pitchOffsetAngle = 0;
    Interpolator<> pitchOffsetInterpolator;

    /// A positive pitch tilts the view down.
    void moveTo(double pitch, double duration, const Easing& easing);
    Quaternion step(double sensorRoll);
};

}  // namespace storyrt
