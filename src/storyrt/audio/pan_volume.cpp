/*
 * Turns the direction from the listening point to a sound into a stereo pan and a volume that
 * drops as the sound moves to the side.
 */
#include "storyrt/audio/pan_volume.hpp"

#include <cmath>

#include "storyrt/math/scalar.hpp"

namespace storyrt {
namespace {

constexpr double middleVolume = 1;
constexpr double extentVolume = 0.3;
constexpr double panSpread = 1.42;

}  // namespace

PanVolume getPanVolume3D(const host::Transform& camera, const Vector3& position, double headOcclusion) {
    const SRT pose = camera.getWorld();
    const auto parent = camera.getParent();
    const Vector3 toSound = (position - (parent ? parent->getWorld() : pose).position).normalized();
    const Vector3 levelRight = Vector3::cross(pose.forward(), Vector3::up).normalized();

    const double ahead = Vector3::dot(toSound, pose.forward());
    const double pan = (1 - std::abs(ahead)) * math::sign(Vector3::dot(toSound, levelRight));
    const double middle = ahead < 0 ? headOcclusion : middleVolume;
    // A level sound 45 degrees to the right has ahead 0.71 and pan 0.29, giving a pan of 0.42 and
    // a volume of 0.79.
    return {math::clamp(pan * panSpread, -1, 1), math::lerp(std::abs(pan), middle, extentVolume)};
}

}  // namespace storyrt
