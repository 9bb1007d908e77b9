/*
 * Flies an object by two velocities that live on from one update to the next. Held keys and the
 * mouse drag become thrusts, which feed the velocities under a cap that grows with the elapsed
 * time; both are then applied to the local pose and damped, so the motion glides out once the
 * input stops. onStart() has to set the clock mark first, or the first time step would count from
 * zero.
 */
#include "storyrt/camera/controllers/fly_camera_controller.hpp"

#include <utility>

#include "storyrt/camera/shared/drag.hpp"
#include "storyrt/math/scalar.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

constexpr double moveSpeed = 10;                 // Units a second.
constexpr double turnSpeed = math::radians(50);  // A second, in yaw and in pitch.
constexpr double damping = 0.95;

Vector3 keyThrust(const host::Input& input) {
    const auto held = [&](host::Key key) { return input.isKeyDown(key, host::Press::Held) ? 1.0 : 0.0; };
    return {held(host::KB_D) - held(host::KB_A), held(host::KB_Z) - held(host::KB_X),
            held(host::KB_S) - held(host::KB_W)};
}

/// Only the direction of a drag counts, not its size.
Vector3 dragThrust(const host::Input& input) {
    if (!isMouseDragging(input)) return {};
    const auto against = [](double pixels) { return pixels == 0 ? 0 : -0.1 * math::sign(pixels); };
    const Vector2 delta = input.getMouseDelta();
    return {against(delta.y), against(delta.x), 0};
}

/// A full thrust reaches the top speed within one update.
Vector3 accelerate(const Vector3& velocity, const Vector3& thrust, double limit) {
    const auto capped = [limit](double value) { return math::clamp(value, -limit, limit); };
    // The factor 2 takes even full reverse to full ahead: with a limit of 0.2, a thrust of 1 lifts
    // -0.2 by 0.4 to 0.2. A drag's thrust of 0.1 adds a fifth of the limit, so at a steady rate it
    // needs six updates, damping included.
    const auto [x, y, z] = velocity + thrust * (2 * limit);
    return {capped(x), capped(y), capped(z)};
}

}  // namespace

void FlyCameraController::onStart() {
    lastUpdate_ = stage().host().time().clock();
}

void FlyCameraController::onUpdate() {
    const auto& input = stage().host().input();
    const double now = stage().host().time().clock();
    const double dt = now - std::exchange(lastUpdate_, now);
    linearVelocity_ = accelerate(linearVelocity_, keyThrust(input), moveSpeed * dt);
    angularVelocity_ = accelerate(angularVelocity_, dragThrust(input), turnSpeed * dt);

    SRT pose = object().node()->getLocal();
    // Moves before it turns, so the step follows the rotation that the pose had when the update
    // began.
    pose.applyTranslation(linearVelocity_.rotateBy(pose.rotation));
    pose.applyRotation(Quaternion::fromAxisAngle(pose.right(), angularVelocity_.x) *
                       Quaternion::fromAxisAngle(Vector3::up, angularVelocity_.y));
    object().node()->setLocal(pose);

    linearVelocity_ *= damping;
    angularVelocity_ *= damping;
}

}  // namespace storyrt
