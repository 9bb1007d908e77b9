#include "storyrt/camera/rig/look_input.hpp"

#include "storyrt/camera/rig/smoothing.hpp"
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
    if ((gui && gui->isBlocking()) || !isMouseDragging(host.input())) return {};
    return host.input().getMouseDelta() * -dragSensitivity;
}

Vector2 stickOffset(const host::Input& input, double dt) {
    const Vector2 stick{applyDeadzone(input.getGamepadAxis(host::C_ANY, host::C_AXIS_RTHUMB_X)),
                        applyDeadzone(input.getGamepadAxis(host::C_ANY, host::C_AXIS_RTHUMB_Y))};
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
        assignIfSane(look, yawOnly ? turnLook(headingOf(look), {offset.x, 0}) : turnLook(look, offset));
    }
}

void LookInput::addTouch(const host::Input& input, double dragSensitivity, double rollDegrees) {
    if (input.getTouchCount() == 1) {
        const Vector2 drag = rotate2D(input.getTouch(0).delta, math::radians(rollDegrees));
        assignIfSane(touchOffset, touchOffset + drag * -dragSensitivity);
    }
    accumulatedTouchOrientation = Quaternion::fromAxisAngle(Vector3::up, -touchOffset.x);
}

}  // namespace storyrt
