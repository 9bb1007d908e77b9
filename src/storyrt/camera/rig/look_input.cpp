/*
 * Mouse, stick and finger movements are gathered over the frames into orientations that last after
 * the input ends. Mouse and stick turn the stored look itself, while touch adds up angles and
 * builds its orientation from their sum.
 */
#include "storyrt/camera/rig/look_input.hpp"

#include "storyrt/camera/rig/gamepad.hpp"
#include "storyrt/camera/shared/drag.hpp"
#include "storyrt/camera/shared/sane.hpp"
#include "storyrt/host/display_device.hpp"
#include "storyrt/host/gui.hpp"
#include "storyrt/host/time.hpp"

namespace storyrt {
namespace {

/// Radians per second at full deflection.
constexpr Vector2 stickTurnRate{1, -0.8};

Vector2 mouseOffset(host::Host& host, double dragSensitivity) {
    const host::Gui* gui = host.gui();
    // While the GUI blocks, a drag does not turn the view.
    return gui && gui->isBlocking() ? Vector2{} : mouseDrag(host.input(), dragSensitivity);
}

Vector2 stickOffset(const host::Input& input, double dt) {
    const Vector2 stick{deflection(input, host::C_AXIS_RTHUMB_X), deflection(input, host::C_AXIS_RTHUMB_Y)};
    // Scaling by the frame time makes the turn independent of the frame rate: full deflection to
    // the right for 0.02 seconds gives 0.02 radians.
    return stick * dt * stickTurnRate;
}

Quaternion headingOf(const Quaternion& look) {
    const Vector3 forward = Vector3::forward.rotateBy(look);
    return Quaternion::lookAtWithUp(Vector3{forward.x, 0, forward.z}.normalized(), Vector3::up);
}

}  // namespace

void LookInput::addControls(host::Host& host, double dragSensitivity) {
    const bool yawOnly = host.displayDevice().getSensorFusionOrientation().has_value();
    Quaternion& look = accumulatedControlsOrientation;
    for (const Vector2& offset : {mouseOffset(host, dragSensitivity), stickOffset(host.input(), host.time().dt())}) {
        // The stick turns what the mouse has left, and each result is checked by itself. On a
        // tracked display, headingOf also removes pitch gathered earlier.
        assignIfSane(look, yawOnly ? turnLook(headingOf(look), {offset.x, 0}) : turnLook(look, offset));
    }
}

void LookInput::addTouch(const host::Input& input, double dragSensitivity, double rollDegrees) {
    if (input.getTouchCount() == 1) {
        assignIfSane(touchOffset, touchOffset + touchDrag(input, dragSensitivity, math::radians(rollDegrees)));
    }
    // A positive x gives a negative angle about the up axis, which is a turn to the right.
    accumulatedTouchOrientation = Quaternion::fromAxisAngle(Vector3::up, -touchOffset.x);
}

}  // namespace storyrt
