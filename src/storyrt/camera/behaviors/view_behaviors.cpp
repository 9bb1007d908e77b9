/*
 * Computes a heading correction, a focal length and a lift for steep views. The heading and the
 * lift can switch themselves off during an evaluation, so their state may change when output is
 * requested.
 */
#include "storyrt/camera/behaviors/view_behaviors.hpp"

#include <fmt/core.h>

#include "storyrt/camera/shared/sane.hpp"

namespace storyrt {

void BehaviorCameraInitialHeading::setInitialHeading(double degrees) {
    setInput(initialHeadingAngle_, -math::radians(degrees));
}

void BehaviorCameraInitialHeading::setCurrentYaw(double radians) {
    if (isActive()) setInput(currentHeadingAngle_, radians);
}

Quaternion BehaviorCameraInitialHeading::computeOutput() {
    // Counts before comparing: with a maximum of 3, three evaluations update the turn and the
    // fourth switches off.
    if (isActive() && ++internalCounter_ > maxCounter_) turnOff();
    if (isActive()) {
        // Taking away the viewer's yaw cancels it: a heading of -90 degrees and a yaw of 30 give a
        // turn of -120.
        assignIfSane(headingQuat_, Quaternion::fromAxisAngle(Vector3::up, initialHeadingAngle_ - currentHeadingAngle_));
    }
    return headingQuat_;
}

double BehaviorCameraFocalLength::computeOutput() {
    if (isActive()) {
        assignIfSane(lastFocalLength_, math::lerp(interpolatorParam(), startFocal_, goalFocal_));
    } else {
        // While off, the start follows the last length, so the next ramp begins without a jump.
        startFocal_ = lastFocalLength_;
    }
    return lastFocalLength_;
}

void BehaviorCameraPitchRemapping::setStartAngleThreshold(double startAngle, double threshold) {
    setInput(remap_, {.startAngle = math::radians(startAngle), .threshold = math::radians(threshold)});
}

Quaternion BehaviorCameraPitchRemapping::computeOutput() {
    if (!isActive()) {
        context().log.message("PITCH REMAPPING OFF");
        return orientation_;
    }
    const auto lifted = remap_.apply(orientation_);
    if (!lifted) {
        turnOff();
        return orientation_;
    }
    context().log.message(
        fmt::format("PITCH REMAPPING [ {} {} ]", toText(math::degrees(lifted->tilt)), toText(lifted->angle)));
    return lifted->orientation;
}

}  // namespace storyrt
