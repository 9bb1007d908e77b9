#pragma once

#include "storyrt/camera/shared/pitch_remap.hpp"
#include "storyrt/tasks/interpolator.hpp"

// What overrules the viewer once the view's orientation has been composed.

namespace storyrt {

/// Lifts a view that points steeply down, until the viewer has looked up out of that once.
struct PitchRemapping {
    bool usePitchRemapping = false;
    PitchRemap remap;
    bool pitchIsRemapping = false;

    /// Empty when the view stays as it is.
    std::optional<PitchRemap::Lifted> apply(const Quaternion& view);
};

/// Holds the view's heading. Its last correction stays, so the viewer goes on from there when it lets go.
struct YawLock {
    bool useYawLock = false;
    bool useYawLockLatch = false;  ///< It lets go after one frame.
    double yawLockAngle = 0;       ///< Degrees, positive to the left.
    Quaternion yawConstantOffset;

    /// "TurnOn", "TurnOff" or "Once"; any other mode does nothing.
    void set(double lockAngle, std::string_view lockMode);
    Quaternion apply(const Quaternion& view);
};

/// Pulls the view to a yaw and a pitch for good, and leaves the viewer only the roll.
struct YawPitchConstraint {
    explicit YawPitchConstraint(const host::Time& time) : constraintOrientationInterpolator(time) {}

    bool constraintOrientation = false;
    Interpolator<> constraintOrientationInterpolator;
    double constraintOrientationFactor = 0;
    double constraintOrientationYaw = 0;    ///< Radians.
    double constraintOrientationPitch = 0;  ///< Radians, positive downward.

    /// Only the first request counts.
    void request(double yaw, double pitch, double duration, const Easing& easing);
    Quaternion apply(const Quaternion& view);
};

/// `view` with the heading `theta`, in radians to the left, and its own elevation and roll.
Quaternion clampHorizontal(const Quaternion& view, double theta);
/// `view` with the elevation `theta`, in radians above the horizon, and its own heading.
Quaternion clampVertical(const Quaternion& view, double theta);

}  // namespace storyrt
