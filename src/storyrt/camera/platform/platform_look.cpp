/*
 * Builds a view from up to three turns, with the outermost on the left: the initial heading, the
 * platform, and the user. initBehaviors() decides once whether the user's part comes from the
 * device and touch or from the mouse, so it has to run before computeCamera(). The latter feeds
 * the behaviours their input for the update and then asks for their output, in that order.
 */
#include "storyrt/camera/platform/platform_look.hpp"

#include "storyrt/camera/shared/sane.hpp"
#include "storyrt/host/constants.hpp"

namespace storyrt {
namespace {

/// Time enough for the sensors to settle.
constexpr int headingEvaluations = 120;

// Compares exactly, so a mode keyed partway between two others, such as 0.5, matches none of them.
constexpr bool isMode(double value, host::OrientationMode mode) {
    return value == static_cast<double>(mode);
}

}  // namespace

PlatformLook::PlatformLook(const BehaviorContext& context)
    : sensor_(context), mouse_(context), touch_(context), initialHeading_(context), pitchRemapping_(context) {}

void PlatformLook::initBehaviors(const Definition& behavior, bool hasSensor) {
    hasSensor_ = hasSensor;
    if (hasSensor) {
        sensor_.activate();
    } else {
        mouse_.activate();
        touch_.activate();
    }

    initialHeading_.setInitialHeading(saneNumber(behavior["initialHeading"], 0));
    initialHeading_.setMaxCounter(headingEvaluations);
    initialHeading_.activate();

    // The remapping needs exactly 1 here. Even then computeCamera() applies it only with a sensor.
    if (behavior["pitchRemappingActive"].value() == 1) {
        pitchRemapping_.setStartAngleThreshold(saneNumber(behavior["pitchRemappingStartAngle"], 60),
                                               saneNumber(behavior["pitchRemappingThreshold"], 80));
        pitchRemapping_.activate();
    }
}

Quaternion PlatformLook::computeCamera(double orientationMode, const Quaternion& platformOrientation) {
    // Leaves before the user's behaviours are asked or fed, so the heading sees no yaw while this
    // mode lasts.
    if (isMode(orientationMode, host::ORIENTATION_MODE_PLATFORM_ONLY)) return platformOrientation;

    Quaternion user = hasSensor_ ? deviceOrientation() : mouse_.getOutput();
    // The heading takes the yaw as the user's input gave it, before the pitch remapping below can
    // alter it.
    initialHeading_.setCurrentYaw(user.getYaw());
    const Quaternion heading = initialHeading_.getOutput();
    if (hasSensor_ && pitchRemapping_.isActive()) {
        pitchRemapping_.setOrientation(user);
        user = pitchRemapping_.getOutput();
    }

    if (isMode(orientationMode, host::ORIENTATION_MODE_SENSOR_ONLY)) return heading * user;
    if (isMode(orientationMode, host::ORIENTATION_MODE_PLATFOR_SENSOR)) return heading * platformOrientation * user;
    return Quaternion::identity;
}

Quaternion PlatformLook::deviceOrientation() {
    const Quaternion sensor = sensor_.getOutput();
    // Touch needs the roll of this update's reading before it gives its output, which then turns
    // the reading as a whole from the left.
    touch_.setSensorRoll(sensor.getRoll());
    return touch_.getOutput() * sensor;
}

}  // namespace storyrt
