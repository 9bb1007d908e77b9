#include "storyrt/camera/rig/projective_offset.hpp"

#include "storyrt/math/easing.hpp"
#include "storyrt/math/scalar.hpp"

namespace storyrt {
namespace {

constexpr int settlingFrames = 30;
constexpr double snapSeconds = 0.4;

/// Shares of a quarter turn below the horizon: stabilisation starts beyond the first and lasts while beyond the second.
constexpr double thresholdIn = 0.35;
constexpr double thresholdOut = 0.3;

/// An offset with a z lies that far behind the eye's heading, whatever its x. One without is in the world's axes.
Vector3 reprojectionPoint(const Vector3& offset, const Vector3& forward) {
    if (offset.z == 0) return offset;
    const Vector3 heading = Vector3::cross(Vector3::cross(Vector3::up, forward).normalized(), Vector3::up).normalized();
    return {heading.x * -offset.z, offset.y, heading.z * -offset.z};
}

/// 0 at the horizon and above it, 1 straight down.
double pitchFraction(const Vector3& forward) {
    return math::saturate(math::clampedAsin(-forward.normalized().y) / math::halfpi);
}

}  // namespace

Vector3 OrientationSnap::up(const Vector3& forward, const Vector3& deviceRight, const Vector3& portraitUp) {
    const double upright = std::sin(portraitUp.y);
    const Held held = std::abs(upright) > 0.6 ? Held::Portrait : Held::Landscape;
    const Vector3 cardinalUp = held == Held::Portrait
                                   ? Vector3::up * math::sign(upright)
                                   : Vector3::cross(Vector3::up, forward) * math::sign(std::sin(deviceRight.y));

    if (held != switchOrientation_) {
        cardinalUpFrom_ = switchOrientation_ == Held::NotYet ? portraitUp : cardinalUpTo_;
        switchOrientation_ = held;
        blendUpInterpolator_.startInterpolation(0, 1, snapSeconds, "easeInOut");
    }
    cardinalUpTo_ = blendUpInterpolator_.isInterpolating()
                        ? Vector3::lerp(blendUpInterpolator_.step().value, cardinalUpFrom_, cardinalUp)
                        : cardinalUp;
    return cardinalUpTo_;
}

void ProjectiveOffset::fade(const Vector3& from, const Vector3& to, double duration, const Easing& easing) {
    fade_.startInterpolation(0, 1, duration, easing);
    isConstantProjectionRemapping = easing.name() == "constant";
    projectiveOffsetFrom = from;
    projectiveOffsetTo = to;
}

Quaternion ProjectiveOffset::evaluate(ViewAxes& axes) {
    const double fadeTime = isConstantProjectionRemapping ? 0 : fade_.step().value;
    const Vector3 offset = Vector3::lerp(fadeTime, projectiveOffsetFrom, projectiveOffsetTo);

    const bool settling = settledFrames_ < settlingFrames;
    if (settling) {
        ++settledFrames_;
        axes = ViewAxes::of(Quaternion::lookAtWithUp(axes.forward, Vector3::up));
    }
    stabilise(reprojectionPoint(offset, axes.forward), axes.forward, settling);

    // From the very point that it looks at, the view has no direction but the device's.
    Vector3 forward = axes.forward - savedReprojectionPoint_;
    if (forward.normalize() == 0) forward = axes.forward;
    return Quaternion::lookAtWithUp(forward, Vector3::lerp(fadeTime, reprojectedUp(axes, forward), axes.up));
}

// Near straight down the heading swings wildly, so the point follows it less and less.
void ProjectiveOffset::stabilise(const Vector3& point, const Vector3& forward, bool settling) {
    const double steepness = pitchFraction(forward);
    stabilising_ = steepness > (stabilising_ && !settling ? thresholdOut : thresholdIn);
    if (settling || !stabilising_) {
        savedReprojectionPoint_ = point;
        return;
    }
    const double depth = 1 - math::saturate((1 - steepness) / (1 - thresholdOut));
    const double hold = 1.01 * (1 - std::exp2(-10 * depth));
    savedReprojectionPoint_ = Vector3::lerp(hold, point, savedReprojectionPoint_);
}

Vector3 ProjectiveOffset::reprojectedUp(const ViewAxes& axes, const Vector3& forward) {
    const Vector3 portraitUp = Vector3::cross(axes.right, forward);
    if (projectiveRemapMode == ProjectiveRemapMode::OrientationSnapping) {
        return snap_.up(forward, axes.right, portraitUp);
    }
    const Vector3 ahead = Vector3::cross(axes.right, Vector3::up).normalized();
    const double sideways = 1 - math::saturate(std::abs(Vector3::dot(forward, ahead)));
    return Vector3::lerp(1 - math::easeInOutQuad(sideways), axes.up, portraitUp);
}

}  // namespace storyrt
