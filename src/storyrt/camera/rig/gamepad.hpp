#pragma once

#include "storyrt/host/input.hpp"

namespace storyrt {

inline constexpr double gamepadDeadzone = 0.15;

/// 0 inside the dead zone; the rest is stretched so that full deflection is still 1.
constexpr double applyDeadzone(double value, double deadzone = gamepadDeadzone) {
    if (value <= -deadzone) return (value + deadzone) / (1 - deadzone);
    return value >= deadzone ? (value - deadzone) / (1 - deadzone) : 0;
}

/// That axis of any gamepad, without its dead zone.
inline double deflection(const host::Input& input, host::GamepadAxis axis) {
    return applyDeadzone(input.getGamepadAxis(host::C_ANY, axis));
}

}  // namespace storyrt
