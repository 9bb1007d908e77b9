#pragma once

#include <optional>

#include "storyrt/camera/rig/sensor_input.hpp"
#include "storyrt/tasks/interpolator.hpp"

namespace storyrt {

enum class ProjectiveRemapMode { FreeOrientation, OrientationSnapping };

/// Holds the view's up at the nearer of portrait and landscape, and blends for a moment when that changes.
class OrientationSnap {
public:
    explicit OrientationSnap(const host::Time& time) : blendUpInterpolator_(time, Timer::Mode::Asynchronous) {}

    Vector3 up(const Vector3& forward, const Vector3& deviceRight, const Vector3& portraitUp);

private:
    enum class Held { NotYet, Portrait, Landscape };

    Held switchOrientation_ = Held::NotYet;
    Interpolator<> blendUpInterpolator_;
    Vector3 cardinalUpFrom_;
    Vector3 cardinalUpTo_;
};

/// On a handheld display: looks from a point beside the eye towards the point one unit ahead of the device, instead of
/// along the device's own forward direction.
class ProjectiveOffset {
public:
    explicit ProjectiveOffset(const host::Time& time) : fade_(time), snap_(time) {}

    /// Fades from one offset to the other over `duration` seconds. The easing "constant" stays at the first.
    void fade(const Vector3& from, const Vector3& to, double duration, const Easing& easing);

    /// One frame, from the axes of the device's orientation. In its first frames it takes the roll out of them.
    Quaternion evaluate(ViewAxes& axes);

    bool enableProjectiveOffset = false;
    Vector3 projectiveOffsetFrom;
    Vector3 projectiveOffsetTo;
    bool isConstantProjectionRemapping = false;
    ProjectiveRemapMode projectiveRemapMode = ProjectiveRemapMode::FreeOrientation;

private:
    void stabilise(const Vector3& point, const Vector3& forward, bool settling);
    Vector3 reprojectedUp(const ViewAxes& axes, const Vector3& forward);

    Interpolator<> fade_;
    int settledFrames_ = 0;
    bool stabilising_ = false;
    Vector3 savedReprojectionPoint_ = Vector3::forward;
    OrientationSnap snap_;
};

}  // namespace storyrt
