/*
 * Moves a value towards a target by one time step, carrying its velocity from call to call.
 */
#include "storyrt/camera/rig/smoothing.hpp"

#include "storyrt/math/scalar.hpp"

namespace storyrt {

Damped smoothDamp(Damped current, double target, double smoothTime, double maxSpeed, double dt) {
    constexpr double shortestTime = 0.0001;
    if (smoothTime < shortestTime || dt <= 0) return {target, 0};
    if (dt < shortestTime) return current;

    const double omega = 2 / smoothTime;
    const double x = omega * dt;
    const double decay = 1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x);
    const double reach = maxSpeed * smoothTime;
    // Caps the distance that drives the step: a speed of 2 and a time of 0.5 allow 1.
    const double distance = math::clamp(current.value - target, -reach, reach);
    const double travel = (current.velocity + omega * distance) * dt;
    const double value = (current.value - distance) + (distance + travel) * decay;

    // True once the step has reached or passed the target: from 0 towards 10, a result of 10.2
    // becomes 10, at rest.
    if ((target > current.value) == (value > target)) return {target, 0};
    return {value, (current.velocity - omega * travel) * decay};
}

}  // namespace storyrt
