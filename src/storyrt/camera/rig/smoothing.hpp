#pragma once

namespace storyrt {

struct Damped {
    double value = 0;
    double velocity = 0;
};

/// One step of `dt` seconds of critically damped smoothing, which never passes its target. Without a smoothing time,
/// or while the clock stands still, it jumps there.
Damped smoothDamp(Damped current, double target, double smoothTime, double maxSpeed, double dt);

}  // namespace storyrt
