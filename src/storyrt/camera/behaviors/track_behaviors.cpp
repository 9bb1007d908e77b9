/*
 * Computes rotations that carry the camera towards goal angles given in degrees. Two of the
 * behaviours read the activation parameter, while the yaw tracker ignores it and moves a share of
 * its remaining difference at each evaluation. Setters mark the output dirty, so a changed input
 * counts at the next request.
 */
#include "storyrt/camera/behaviors/track_behaviors.hpp"

#include <fmt/core.h>

#include "storyrt/camera/shared/sane.hpp"

namespace storyrt {
namespace {

/// The share of a difference of half a turn that one evaluation works off.
constexpr double yawRate = 0.05;

}  // namespace

void BehaviorCameraTrackPitch::setStartPitch(double degrees) {
    setInput(startPitchAngle_, -math::radians(degrees));
}

void BehaviorCameraTrackPitch::setGoalPitch(double degrees) {
    setInput(goalPitchAngle_, -math::radians(degrees));
}

Quaternion BehaviorCameraTrackPitch::computeOutput() {
    if (!isActive()) return Quaternion::identity;
    return Quaternion::fromAxisAngle(Vector3::up, interpolatorParam() * goalPitchAngle_);
}

void BehaviorCameraTrackYaw::setStartGoalYaw(double startRadians, double goalDegrees) {
    firstStartAngle_ = startRadians;
    goalAngle_ = adjustAngle_ + math::radians(goalDegrees);
    setInput(deltaAngle_, firstStartAngle_ - goalAngle_);
    context().log.message(
        fmt::format("START {}   GOAL {}", toText(math::degrees(firstStartAngle_)), toText(math::degrees(goalAngle_))));
}

void BehaviorCameraTrackYaw::setStartYaw(double degrees) {
    const double start = math::radians(degrees);
    // Shifts the remaining difference by the change in start and keeps the progress made: moving
    // the start from 10 to 30 degrees lowers it by 20.
    setInput(deltaAngle_, deltaAngle_ + std::exchange(firstStartAngle_, start) - start);
}

void BehaviorCameraTrackYaw::setGoalYaw(double degrees) {
    goalAngle_ -= math::radians(degrees);
    setInput(deltaAngle_, firstStartAngle_ - goalAngle_);
}

Quaternion BehaviorCameraTrackYaw::computeOutput() {
    if (isActive()) {
        // The step grows with the square of the difference: 180 degrees left gives 9, and 90 left
        // gives 2.25. It is taken per evaluation, not per second. A step that is not sane becomes
        // 0, so it cannot spoil both running angles.
        const double step = saneOr(deltaAngle_ * yawRate * std::abs(deltaAngle_) / math::pi, 0.0);
        adjustAngle_ += step;
        deltaAngle_ -= step;
    }
    return Quaternion::fromAxisAngle(Vector3::up, adjustAngle_);
}

void BehaviorCameraTrackYawPitch::setGoalYawPitch(double yaw, double pitch) {
    setInput(goalYaw_, -math::radians(yaw));
    setInput(goalPitch_, math::radians(pitch));
}

Quaternion BehaviorCameraTrackYawPitch::computeOutput() {
    if (!isActive()) return currentQuat_;

    // Yaw, pitch and roll are multiplied in this order, with the roll taken from the current
    // orientation so that blending leaves it alone.
    const Quaternion target = Quaternion::fromAxisAngle(Vector3::up, goalYaw_) *
                              Quaternion::fromAxisAngle(Vector3::right, goalPitch_) *
                              Quaternion::fromAxisAngle(Vector3::forward, currentQuat_.getRoll());
    context().log.message("BehaviorCameraTrackYawPitch:computeOutput " +
                          toText(Quaternion::angle(currentQuat_, target)));
    // At 0 the view stays as it is, at 0.25 it goes a quarter of the way, and at 1 it reaches the
    // target.
    return Quaternion::slerp(currentQuat_, target, interpolatorParam());
}

}  // namespace storyrt
