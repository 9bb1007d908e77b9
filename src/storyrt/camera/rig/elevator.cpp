/*
 * Gamepad input becomes a direction of -1, 0 or 1, once from pointing and once from pushing, and
 * each direction sets a target speed. The speed is damped toward that target and carried from
 * frame to frame, so movement swells and dies away. Its product with the frame time is then added
 * to the level and held within the caller's bounds.
 */
#include "storyrt/camera/rig/elevator.hpp"

#include <algorithm>

#include "storyrt/camera/rig/gamepad.hpp"

namespace storyrt {
namespace {

constexpr double topSpeed = 17.5;
constexpr double startingTime = 0.5;
constexpr double stoppingTime = 0.25;
constexpr double maxAcceleration = 500;

/// -1 for down, 1 for up, or 0.
int pointedDirection(const host::Input& input) {
    const auto orientation = input.getGamepadOrientation(host::C_ANY);
    if (!orientation) return 0;
    // The dead zone is already taken out of the deflection, so the raw trigger must pass 0.15 +
    // 0.15 * 0.85 = 0.2775.
    if (deflection(input, host::C_AXIS_TRIGGER_L) <= gamepadDeadzone) return 0;

    // This is the sine of the pointing angle: below 0.25, about 14 degrees up, means down, so a
    // level gamepad sinks; above 0.55, about 33 degrees, means up.
    const double height = Vector3::forward.rotateBy(*orientation).y;
    if (height < 0.25) return -1;
    return height > 0.55 ? 1 : 0;
}

bool isPushed(const host::Input& input, host::GamepadButton dpad, int direction) {
    const auto held = [&](auto button) { return input.isGamepadButtonDown(host::C_ANY, button, host::Press::Held); };
    const auto tilted = [&](auto axis) {
        // The factor lets one comparison serve both ways: an axis at -0.4 with direction -1 gives
        // 0.4.
        return input.getGamepadAxis(host::C_ANY, axis) * direction > gamepadDeadzone;
    };
    return held(dpad) || (held(host::C_BUTTON_TOUCHPAD) && tilted(host::C_AXIS_TOUCHPAD_Y)) ||
           tilted(host::C_AXIS_RTHUMB_Y) || tilted(host::C_AXIS_LTHUMB_Y);
}

int pushedDirection(const host::Input& input) {
    // Down is asked first and wins when both ways are pushed.
    if (isPushed(input, host::C_BUTTON_DPAD_DOWN, -1)) return -1;
    return isPushed(input, host::C_BUTTON_DPAD_UP, 1) ? 1 : 0;
}

}  // namespace

void Elevator::update(const host::Input& input, double min, double max, double dt) {
    const auto steer = [&](double speed, double smoothTime) {
        desiredElevatorMovement_ = smoothDamp(desiredElevatorMovement_, speed, smoothTime, maxAcceleration, dt);
    };
    const int pointed = pointedDirection(input);
    const int pushed = pushedDirection(input);
    if (pointed != 0) steer(pointed * topSpeed, startingTime);
    if (pushed != 0) steer(pushed * topSpeed, startingTime);
    // Braking needs both to be idle, or an untouched stick would slow a viewer who is pointing.
    if (pointed == 0 && pushed == 0) steer(0, stoppingTime);

    elevatorLevel = std::min(std::max(elevatorLevel + desiredElevatorMovement_.value * dt, min), max);
}

}  // namespace storyrt
