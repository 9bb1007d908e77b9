/*
 * Raises a steeply downward view by rotating it about a sideways axis, by an amount that fades out
 * towards the threshold.
 */
#include "storyrt/camera/shared/pitch_remap.hpp"

#include "storyrt/math/scalar.hpp"

namespace storyrt {
namespace {

constexpr Vector3 down{0, -1, 0};

// With 0.5 and 6, an `x` of 1 gives exactly 1 and an `x` of 0 gives about 0.008.
double inverseEaseOut(double x, double a, double b) {
    return a * (x + std::exp2(b * x - b));
}

/// Straight down the heading says nothing, so there the view's own right axis takes over from the horizontal one.
Vector3 getCorrectionAxis(double t, const Vector3& forward, const Vector3& up) {
    return Vector3::lerp(t, Vector3::cross(forward, up).normalized(), Vector3::cross(down, forward).normalized())
        .normalized();
}

}  // namespace

std::optional<PitchRemap::Lifted> PitchRemap::apply(const Quaternion& view) const {
    const Vector3 forward = Vector3::forward.rotateBy(view).normalized();
    const double tilt = math::clampedAcos(Vector3::dot(down, forward));
    // Written as a negation so that not-a-number ends here too. A threshold of 0 also does, before
    // the division below.
    if (!(tilt < threshold)) return std::nullopt;

    const double t = inverseEaseOut(tilt / threshold, 0.5, 6);
    // At the threshold `t` is 1 and the lift 0, so the view does not jump there.
    const double angle = math::lerp(t, startAngle, threshold) - tilt;
    const Vector3 axis = getCorrectionAxis(t, forward, Vector3::up.rotateBy(view).normalized());
    return Lifted{.orientation = Quaternion::fromAxisAngle(axis, angle) * view, .tilt = tilt, .angle = angle};
}

}  // namespace storyrt
