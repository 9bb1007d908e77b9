#pragma once

#include "storyrt/math/vector3.hpp"

namespace storyrt {

/// Where the floor of a tracked room lies in the scene.
class FloorOrigin {
public:
    /// Without a reaction time it is there at once. With one, only its height follows.
    void moveTo(const Vector3& position, double reactionTime, double maxSpeed);
    void update(double dt);

    Vector3 floorOrigin;

private:
    double desiredHeight_ = 0;
    double reactionTime_ = 0;
    double maxSpeed_ = 0;
    double velocity_ = 0;
};

}  // namespace storyrt
