#pragma once

#include "storyrt/camera/behaviors/behavior.hpp"
#include "storyrt/camera/shared/pitch_remap.hpp"

namespace storyrt {

/// The turn that holds the view at a heading, wherever the device points. After a number of evaluations the behaviour
/// turns itself off and keeps its last turn, so that the viewer looks around from there.
class BehaviorCameraInitialHeading final : public Behavior<Quaternion> {
public:
    using Behavior::Behavior;

    /// 0 is north and 90 is east.
    void setInitialHeading(double degrees);
    void setMaxCounter(int evaluations) { setInput(maxCounter_, evaluations); }
    /// The viewer's own yaw; ignored while the behaviour is off.
    void setCurrentYaw(double radians);

private:
    Quaternion computeOutput() override;

    double initialHeadingAngle_ = 0;
    double currentHeadingAngle_ = 0;
    int internalCounter_ = 0;
    int maxCounter_ = 0;
    Quaternion headingQuat_;
};

/// A focal length in millimetres, which follows the activation parameter from a start to a goal.
class BehaviorCameraFocalLength final : public Behavior<double> {
public:
    using Behavior::Behavior;

    void setStartFocal(double millimetres) { setInput(startFocal_, millimetres); }
    void setGoalFocal(double millimetres) { setInput(goalFocal_, millimetres); }

private:
    double computeOutput() override;

    double startFocal_ = 50;
    double goalFocal_ = 50;
    double lastFocalLength_ = 50;
};

/// Lifts views that point steeply down. It turns itself off at the first view that does not.
class BehaviorCameraPitchRemapping final : public Behavior<Quaternion> {
public:
    using Behavior::Behavior;

    void setOrientation(const Quaternion& orientation) { setInput(orientation_, orientation); }
    /// Both in degrees from straight down.
    void setStartAngleThreshold(double startAngle, double threshold);

private:
    Quaternion computeOutput() override;

    PitchRemap remap_;
    Quaternion orientation_;
};

}  // namespace storyrt
