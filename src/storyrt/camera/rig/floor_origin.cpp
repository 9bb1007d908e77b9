/*
 * A command stores a target height, and each update damps the floor's height toward it, carrying
 * the velocity over to the next frame.
 */
#include "storyrt/camera/rig/floor_origin.hpp"

#include "storyrt/camera/rig/smoothing.hpp"

namespace storyrt {

void FloorOrigin::moveTo(const Vector3& position, double reactionTime, double maxSpeed) {
    desiredHeight_ = position.y;
    reactionTime_ = reactionTime;
    maxSpeed_ = maxSpeed;
    if (reactionTime <= 0) floorOrigin = position;
}

void FloorOrigin::update(double dt) {
    // Without a reaction time, moveTo has already placed the floor.
    if (reactionTime_ <= 0 || maxSpeed_ <= 0) return;
    const Damped height = smoothDamp({floorOrigin.y, velocity_}, desiredHeight_, reactionTime_, maxSpeed_, dt);
    floorOrigin.y = height.value;
    velocity_ = height.velocity;
}

}  // namespace storyrt
