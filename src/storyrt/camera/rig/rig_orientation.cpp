/*
 * Builds the view's rotation from the device's sensor, touch or mouse input and scripted turns,
 * and holds the setters behind those turns. computeOrientation refreshes the sensor state, steps
 * the other terms from it and multiplies them in an order that the orientation mode chooses.
 * applyOrientationBehaviors takes a finished view, remaps its pitch and then locks its yaw. The
 * setters store goals or start interpolations in `state_`, which later steps carry out.
 */
#include <fmt/core.h>

#include "storyrt/camera/rig/camera_hud.hpp"
#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "storyrt/math/scalar.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

/// How the device is held, in the view's frame. Without a reading it looks straight ahead, whose axes are the world's.
Quaternion heldView(const SensorReader::Reading& reading, bool isMobile) {
    if (reading.orientation.lengthSq() == 0) return Quaternion::identity;
    // Only a reading from a mobile device's own sensor needs turning into the view's frame; one
    // from the display is used as it comes.
    return isMobile && !reading.fromDisplay ? sensorToView(reading.orientation) : reading.orientation;
}

}  // namespace

// Every term is worked out in every mode, so that input adds up and time passes for all of them.
Quaternion CameraRigController::computeOrientation() {
    if (!state_.isPlatformMobile) state_.look.addControls(host_, def_.dragSensitivity);
    const Quaternion controls = state_.look.accumulatedControlsOrientation;
    // This comes before the touch, yaw and pitch terms, because they take the yaw and roll that it
    // refreshes in `state_.sensor`.
    const Quaternion sensor = getSensorQuat();
    const Quaternion touch = getTouchQuat();
    const Quaternion yaw = state_.absoluteYaw.step() * state_.desiredYaw.step(state_.sensor.sensorYawDegrees);
    const Quaternion pitch = state_.pitchOffset.step(state_.sensor.sensorRollDegrees);

    // Quaternion products depend on their order. Mode 0 leaves the boom out; mode 1 puts the whole
    // product in the boom's frame and moves the pitch offset ahead of the input terms. Mode 2
    // follows the boom alone, with a quarter turn of roll on mobile, and any other value gives no
    // rotation.
    const double mode = state_.cameraOrientationMode;
    if (mode == 0) return yaw * controls * touch * pitch * sensor;
    if (mode == 1) return skeleton_.boomOrigin().rotation * yaw * pitch * controls * touch * sensor;
    if (mode != 2) return Quaternion::identity;

    const double toLandscape = host_.platform().isMobile() ? -math::halfpi : 0;
    return skeleton_.boomOrigin().rotation * Quaternion::fromAxisAngle(Vector3::forward, toLandscape);
}

Quaternion CameraRigController::getSensorQuat() {
    const Quaternion held = heldView(sensorReader_.read(), host_.platform().isMobile());
    state_.sensor.take(held);
    if (doSensorLogging) sensorLog_.logSensorData(stage(), state_.sensor);

    const bool reprojects = state_.projective.enableProjectiveOffset && host_.displayDevice().getType() == host::DT_HHD;
    // evaluate gets the axes by reference and replaces them with roll-free ones in its first
    // thirty calls, so `state_.sensor.axes` can change here after take has filled it.
    return reprojects ? state_.projective.evaluate(state_.sensor.axes) : held;
}

Quaternion CameraRigController::getTouchQuat() {
    LookInput& look = state_.look;
    // Off mobile the touch term is also reset, not just left out of the product.
    if (!state_.isPlatformMobile) return look.accumulatedTouchOrientation = Quaternion::identity;

    look.addTouch(host_.input(), def_.dragSensitivity, state_.sensor.sensorRollDegrees);
    if (showsCameraDebug(stage())) {
        const auto caption = fmt::format("TOUCH   [ {:.2f}   {:.2f} ]", look.touchOffset.x, look.touchOffset.y);
        renderDebugString(stage(), caption, {10, 340});
    }
    return look.accumulatedTouchOrientation;
}

Quaternion CameraRigController::applyOrientationBehaviors(Quaternion view) {
    if (const auto lifted = state_.pitchRemapping.apply(view)) {
        view = lifted->orientation;
        if (showsCameraDebug(stage())) {
            const auto caption = fmt::format("PITCH REMAPPING [ {:.2f} {:.2f} ]", lifted->tilt, lifted->angle);
            renderDebugString(stage(), caption, {100, 400});
        }
    }
    // The lock works on the remapped view, so swapping the two steps would give it a different yaw
    // to hold.
    return state_.yawLock.apply(view);
}

void CameraRigController::cameraSetAbsoluteYaw(double yaw, double duration, const Easing& easing) {
    const double target = host_.platform().isMobile() ? 90 - yaw : -yaw;
    // The turn is relative to the yaw at the time of the call. Off mobile, a yaw of 30 with the
    // view at 10 gives a target of -30 and a turn of -40; on mobile the target is 60 and the turn
    // 50.
    state_.absoluteYaw.turnBy(target - state_.orientation.getYawDegrees(), duration, easing);
}

void CameraRigController::cameraSetPitchOffset(double pitch, double duration, const Easing& easing) {
    state_.pitchOffset.moveTo(pitch, duration, easing);
}

void CameraRigController::experimentalConstraintYawPitch(double duration, const Easing& easing, double yaw,
                                                         double pitch) {
    // The constraint takes radians, while the yaw and pitch offsets are handed on in the unit they
    // came in.
    state_.constraint.request(math::radians(yaw), math::radians(pitch), duration, easing);
}

// Offsets, fade and mode are stored even when `isActive` is false; getSensorQuat then does not
// evaluate them.
void CameraRigController::setProjectiveOffset(const Vector3& from, const Vector3& to, double duration,
                                              const Easing& easing, ProjectiveRemapMode mode, bool isActive) {
    state_.projective.fade(from, to, duration, easing);
    state_.projective.projectiveRemapMode = mode;
    state_.projective.enableProjectiveOffset = isActive;
}

void CameraRigController::cameraSetYawOffset(double yaw, double duration, const Easing& easing) {
    InertSettings& inert = state_.inert;
    inert.useYawOffset = true;
    // Starts from the stored angle, not from 0, so a call in the middle of a turn carries on from
    // there.
    inert.yawOffsetInterpolator.startInterpolation(inert.yawOffsetAngle, yaw, duration, easing);
}

// Only the lock's factor fades, between 0 and 1; the angle is replaced at once, even when
// unlocking. `usePitchLock` stays set after unlocking, so that the factor can fade out.
void CameraRigController::cameraSetPitchLock(double lockAngle, double duration, const Easing& easing, bool locked) {
    InertSettings& inert = state_.inert;
    const double goal = locked ? 1 : 0;
    inert.usePitchLock = true;
    inert.pitchLockAngle = lockAngle;
    // Without a duration the interpolation starts at its goal, so the old factor plays no part.
    inert.pitchLockInterpolator.startInterpolation(duration > 0 ? inert.pitchLockFactor : goal, goal, duration, easing);
}

void CameraRigController::forceConstantUp(const Vector3& constantUp, bool isActive) {
    state_.inert.enableConstantUp = isActive;
    state_.inert.constantUp = constantUp;
}

void CameraRigController::sensorSetDynamicFilter(bool on, const host::LowpassCurve& curve,
                                                 std::string_view interpolation) {
    state_.sensor.setDynamicFilter(host_.sensor(), on, curve, interpolation);
}

void CameraRigController::sensorSetLowpassFilter(bool on) {
    stage().log().message(
        "Warning: sensorSetLowpassFilter has been deprecated and will be removed soon. "
        "Use sensorSetDynamicFilter instead.");
    sensorSetDynamicFilter(on, {0, 5, 0.5, 20, {}, {}}, "linear");
}

void CameraRigController::sensorSetLowpassFilterDeprecated(bool on, double factor) {
    state_.sensor.setFixedFilter(host_.sensor(), on, factor);
}

}  // namespace storyrt
