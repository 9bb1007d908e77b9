#pragma once

#include "storyrt/camera/behaviors/behavior.hpp"

namespace storyrt {

/// A turn about the up axis that follows the activation parameter towards a goal angle.
class BehaviorCameraTrackPitch final : public Behavior<Quaternion> {
public:
    using Behavior::Behavior;

    /// The turn always starts at 0, whatever is given here.
    void setStartPitch(double degrees);
    void setGoalPitch(double degrees);

private:
    Quaternion computeOutput() override;

    double startPitchAngle_ = 0;
    double goalPitchAngle_ = 0;
};

/// A yaw that works off the difference between a start and a goal, ever more slowly as it shrinks.
class BehaviorCameraTrackYaw final : public Behavior<Quaternion> {
public:
    using Behavior::Behavior;

    /// The goal counts from the yaw reached so far.
    void setStartGoalYaw(double startRadians, double goalDegrees);
    void setStartYaw(double degrees);
    /// Takes the angle off the present goal.
    void setGoalYaw(double degrees);

private:
    Quaternion computeOutput() override;

    double firstStartAngle_ = 0;
    double goalAngle_ = 0;
    double deltaAngle_ = 0;
    double adjustAngle_ = 0;
};

/// Blends an orientation towards a yaw and a pitch by the activation parameter, and keeps its roll.
class BehaviorCameraTrackYawPitch final : public Behavior<Quaternion> {
public:
    using Behavior::Behavior;

    void setCurrentOrientation(const Quaternion& orientation) { setInput(currentQuat_, orientation); }
    /// In degrees: positive is to the right, and up.
    void setGoalYawPitch(double yaw, double pitch);

private:
    Quaternion computeOutput() override;

    double goalYaw_ = 0;
    double goalPitch_ = 0;
    Quaternion currentQuat_;
};

}  // namespace storyrt
