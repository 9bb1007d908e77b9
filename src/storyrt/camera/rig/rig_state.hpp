#pragma once

#include "storyrt/camera/rig/elevator.hpp"
#include "storyrt/camera/rig/eye_terms.hpp"
#include "storyrt/camera/rig/field_of_view.hpp"
#include "storyrt/camera/rig/floor_origin.hpp"
#include "storyrt/camera/rig/look_input.hpp"
#include "storyrt/camera/rig/orientation_limits.hpp"
#include "storyrt/camera/rig/orientation_terms.hpp"
#include "storyrt/camera/rig/output_alpha.hpp"
#include "storyrt/camera/rig/projective_offset.hpp"
#include "storyrt/camera/rig/tracking.hpp"

namespace storyrt {

/// What the rig keeps and saves, though none of it moves the camera.
struct InertSettings {
    explicit InertSettings(const host::Time& time)
        : pitchLockInterpolator(time), yawOffsetInterpolator(time), rollConstraintInterpolator(time) {}

    bool usePitchLock = false;
    double pitchLockAngle = 0;
    double pitchLockFactor = 0;
    Interpolator<> pitchLockInterpolator;

    bool useYawOffset = false;
    double yawOffsetAngle = 0;
    Interpolator<> yawOffsetInterpolator;

    bool enableConstantUp = false;
    Vector3 constantUp;            ///< Not saved.
    double desiredFloorLevel = 0;  ///< Not saved.

    Quaternion constraintOrientationQuat;
    double rollConstraintPercentage = 1;
    Interpolator<> rollConstraintInterpolator;
    Vector3 cameraAddTranslationFromValue;
    Vector3 cameraAddTranslationValue;
    bool useHorizontalClamp = false;
    bool useVerticalClamp = false;
    double orientationAngle = 0;
    Quaternion orient;
};

/// Everything about a camera rig that changes: the stages of its pipeline, and what they gave in the latest frame.
struct RigState {
    explicit RigState(const host::Time& time)
        : projective(time),
          absoluteYaw(time),
          pitchOffset(time),
          constraint(time),
          elevation(time),
          translation(time),
          fov(time),
          inert(time) {}

    Quaternion orientation;
    Vector3 position;
    double boomLengthOriginal = 1;
    double boomLengthSquashed = 1;

    host::DisplayType currentDisplayType = host::DT_HHD;
    bool isPlatformMobile = false;
    /// 0: the viewer alone. 1: the viewer within the boom origin's rotation. 2: that rotation alone.
    double cameraOrientationMode = 0;

    LookInput look;
    SensorInput sensor;
    ProjectiveOffset projective;
    AbsoluteYaw absoluteYaw;
    DesiredYaw desiredYaw;
    PitchOffset pitchOffset;
    PitchRemapping pitchRemapping;
    YawLock yawLock;
    YawPitchConstraint constraint;

    FloorOrigin floor;
    Elevator elevator;
    Tracking tracking;
    PitchToElevation elevation;
    AddedTranslation translation;

    FieldOfView fov;
    OutputAlpha outputAlpha;
    InertSettings inert;
};

}  // namespace storyrt
