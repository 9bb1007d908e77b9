/*
 * Commands record a goal, and each frame's step turns the present angle into a rotation. The
 * angles persist, so a finished turn stays in force and a later command continues from it.
 */
#include "storyrt/camera/rig/orientation_terms.hpp"

#include "storyrt/math/scalar.hpp"

namespace storyrt {
namespace {

Quaternion yawTurn(double degrees) {
    return Quaternion::fromAxisAngle(Vector3::up, math::radians(degrees));
}

}  // namespace

void AbsoluteYaw::turnBy(double angle, double duration, const Easing& easing) {
    if (yawAbsoluteInterpolator.isInterpolating()) return;

    // Stories are authored against this wrap, which leaves a goal below -180 alone.
    const double goal = yawAbsoluteAngle + angle;
    // From 170, a turn by 30 has the goal 200, which becomes -160; from -170, a turn by -30 keeps
    // the goal -200.
    yawAbsoluteInterpolator.startInterpolation(yawAbsoluteAngle, goal > 180 ? goal - 360 : goal, duration, easing);
    useYawAbsolute = true;
}

Quaternion AbsoluteYaw::step() {
    if (!useYawAbsolute) return Quaternion::identity;
    yawAbsoluteAngle = yawAbsoluteInterpolator.step().value;
    return yawTurn(yawAbsoluteAngle);
}

void DesiredYaw::observe(double yaw, double frames) {
    useDesiredYaw = true;
    yawDesiredInitialAngle = yaw;
    yawDesiredYawCounter = 0;
    yawDesiredMaxYawCounter = frames;
}

Quaternion DesiredYaw::step(double sensorYaw) {
    if (useDesiredYaw) {
        // Each watched frame replaces the offset, so the last one counts: a desired 90 with the
        // sensor at 20 leaves 70.
        yawDesiredAngleOffset = yawDesiredInitialAngle - sensorYaw;
        // Counting before comparing gives the extra frame: with a maximum of 2, the third step
        // ends the watch.
        if (++yawDesiredYawCounter > yawDesiredMaxYawCounter) {
            useDesiredYaw = false;
            yawDesiredYawCounter = 0;
        }
    }
    return yawTurn(yawDesiredAngleOffset);
}

void PitchOffset::moveTo(double pitch, double duration, const Easing& easing) {
    pitchOffsetInterpolator.startInterpolation(pitchOffsetAngle, -pitch, duration, easing);
    usePitchOffset = true;
}

Quaternion PitchOffset::step(double sensorRoll) {
    if (!usePitchOffset) return Quaternion::identity;
    // At roll 0 the axis is the right one, at 90 it is up and at -90 down. Halfway the blend is
    // shorter than 1, hence the normalizing below.
    const Vector3 axis = Vector3::lerp(std::abs(sensorRoll / 90), Vector3::right, Vector3::up * math::sign(sensorRoll));
    pitchOffsetAngle = pitchOffsetInterpolator.step().value;
    return Quaternion::fromAxisAngle(axis.normalized(), math::radians(pitchOffsetAngle));
}

}  // namespace storyrt
