#pragma once

#include "storyrt/camera/rig/smoothing.hpp"
#include "storyrt/host/input.hpp"

namespace storyrt {

/// Lets the viewer raise and lower the eye: with the D-pad, touchpad or sticks, or by pointing with the trigger held.
class Elevator {
public:
    /// The maximum wins over a minimum that lies above it.
    void update(const host::Input& input, double min, double max, double dt);

    double elevatorLevel = 0;

private:
    Damped desiredElevatorMovement_;  ///< Units per second.
};

}  // namespace storyrt
