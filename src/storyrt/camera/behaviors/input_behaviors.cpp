/*
 * Turns device orientation, mouse drags and finger drags into view rotations, each computed when
 * its controller asks for output. The two drag behaviours keep a running total.
 */
#include "storyrt/camera/behaviors/input_behaviors.hpp"

#include "storyrt/camera/shared/drag.hpp"
#include "storyrt/camera/shared/sane.hpp"
#include "storyrt/host/display_device.hpp"

namespace storyrt {
namespace {

/// Radians for each pixel.
constexpr double mouseSensitivity = 0.002;
constexpr double touchSensitivity = 0.001;

}  // namespace

Quaternion BehaviorCameraSensor::computeOutput() {
    // Without a reading the device is taken to look straight ahead, as the rig does.
    const Quaternion reading = sensor_.read().orientation;
    // A quaternion of length 0 is no rotation, so it is replaced before the conversion.
    return reading.lengthSq() == 0 ? Quaternion::identity : sensorToView(reading);
}

Quaternion BehaviorCameraMouse::computeOutput() {
    auto& engine = context().host;
    if (isActive()) {
        Vector2 offset = mouseDrag(engine.input(), mouseSensitivity);
        if (engine.displayDevice().getSensorFusionOrientation()) offset.y = 0;
        // A result that is not sane is dropped and the previous turn stays.
        assignIfSane(accumulatedQuat_, turnLook(accumulatedQuat_, offset));
    }
    return accumulatedQuat_;
}

Quaternion BehaviorCameraTouch::computeOutput() {
    if (const auto& input = context().host.input(); input.getTouchCount() > 0) {
        assignIfSane(touchOffset_, touchOffset_ + touchDrag(input, touchSensitivity, sensorRoll_));
    }
    // Only the horizontal total is used: an x of 0.5 gives a yaw of -0.5 radians.
    return Quaternion::fromAxisAngle(Vector3::up, -touchOffset_.x);
}

}  // namespace storyrt
