#pragma once

namespace storyrt {

struct Damped {
    double value = 0;
    double velocity = 0;
};

/// One step of `dt` seconds of critically damped smoothing, which never passes its target. Without a smoothing time,
/// or while the clock stands still, it jumps there.
Damped smoothDamp(Damped current, double target, double smoothTime, double maxSpeed, double dt);

inline constexpr double gamepadDeadzone = 0.15;

/// 0 inside the dead zone; the rest is stretched so that full deflection is still 1.
constexpr double applyDeadzone(double value, double deadzone = gamepadDeadzone) {
    if (value <= -deadzone) return (value + deadzone) / (1 - deadzone);
    return value >= deadzone ? (value - deadzone) / (1 - deadzone) : 0;
}

}  // namespace storyrt
