/*
 * Each of these takes a composed view and gives back a corrected one, keeping between frames
 * whatever decides when its hold begins or ends. The two clamp functions rebuild a view from a
 * changed forward vector, and the yaw lock derives its lasting correction from one of them.
 */
#include "storyrt/camera/rig/orientation_limits.hpp"

#include "storyrt/math/scalar.hpp"

namespace storyrt {
namespace {

Quaternion rollOf(const Quaternion& view) {
    return Quaternion::fromAxisAngle(Vector3::forward, view.getRoll());
}

}  // namespace

std::optional<PitchRemap::Lifted> PitchRemapping::apply(const Quaternion& view) {
    if (!usePitchRemapping) return std::nullopt;

    auto lifted = remap.apply(view);
    // This needs the flag of the previous frame, so it comes before the update below. A remapping
    // that has not lifted anything yet stays armed.
    if (!lifted && pitchIsRemapping) usePitchRemapping = false;
    pitchIsRemapping = lifted.has_value();
    return lifted;
}

void YawLock::set(double lockAngle, std::string_view lockMode) {
    if (lockMode == "TurnOff") {
        useYawLock = false;
    } else if (lockMode == "TurnOn" || lockMode == "Once") {
        useYawLock = true;
        useYawLockLatch = lockMode == "Once";
        yawLockAngle = lockAngle;
    }
}

Quaternion YawLock::apply(const Quaternion& view) {
    // A sensor without a reading gives a view of length 0, and a correction made from that would stay 0 for ever.
    if (useYawLock && view.lengthSq() > 0) {
        // Multiplying by the conjugate leaves just the turn from the view to its clamped form, so
        // the product below is the clamped view in this frame and a constant turn of later ones.
        yawConstantOffset = clampHorizontal(view, math::radians(yawLockAngle)) * view.conjugate();
        useYawLock = !useYawLockLatch;
    }
    return yawConstantOffset * view;
}

void YawPitchConstraint::request(double yaw, double pitch, double duration, const Easing& easing) {
    if (constraintOrientation) return;

    constraintOrientation = true;
    constraintOrientationYaw = yaw;
    constraintOrientationPitch = pitch;
    // Without a duration the factor is 1 from the start, so the view jumps to the target.
    constraintOrientationInterpolator.startInterpolation(duration > 0 ? 0 : 1, 1, duration, easing);
}

Quaternion YawPitchConstraint::apply(const Quaternion& view) {
    constraintOrientationFactor = constraintOrientationInterpolator.step().value;
    if (constraintOrientationFactor == 0) return view;

    // The view's roll acts first, then the pitch, then the yaw about the world's vertical. The
    // pitch is negated because a positive turn about the right axis looks up.
    const Quaternion full = Quaternion::fromAxisAngle(Vector3::up, constraintOrientationYaw) *
                            Quaternion::fromAxisAngle(Vector3::right, -constraintOrientationPitch) * rollOf(view);
    if (constraintOrientationFactor == 1) return full;
    // Near the target the blend is a plain lerp, which is shorter than a turn.
    return Quaternion::slerp(view, full, constraintOrientationFactor).normalized();
}

Quaternion clampHorizontal(const Quaternion& view, double theta) {
    const Vector3 forward = Vector3::forward.rotateBy(view);
    const double level = Vector2{forward.x, forward.z}.length();
    // Keeping the horizontal length keeps the elevation: forward (0.6, -0.8, 0) with theta at 90
    // degrees becomes (-0.6, -0.8, 0).
    const Vector3 locked{-level * std::sin(theta), forward.y, -level * std::cos(theta)};
    // Looking along a direction with the world's up has no roll, so the view's own is put back.
    return Quaternion::lookAtWithUp(locked, Vector3::up) * rollOf(view);
}

Quaternion clampVertical(const Quaternion& view, double theta) {
    const Vector3 forward = Vector3::forward.rotateBy(view);
    const Vector2 heading = Vector2{forward.x, forward.z}.normalized() * std::cos(theta);
    // Cosine and sine keep the length at 1: 30 degrees gives 0.87 along the heading and 0.5
    // upward. The view's own up vector carries the roll over.
    return Quaternion::lookAtWithUp({heading.x, std::sin(theta), heading.y}, Vector3::up.rotateBy(view));
}

}  // namespace storyrt
