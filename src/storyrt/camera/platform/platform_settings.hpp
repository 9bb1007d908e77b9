#pragma once

#include "storyrt/camera/shared/boom_squash.hpp"
#include "storyrt/camera/shared/neck.hpp"
#include "storyrt/foundation/definition.hpp"
#include "storyrt/host/actor.hpp"

namespace storyrt {

/// The lens and the mounting of a camera platform.
struct PlatformSettings {
    static PlatformSettings read(const Definition& def);
    /// Takes the values that an animator keys on the motion bone: all but the eye distance.
    void readAttributes(const host::Actor& model, int bone);

    /// From the platform to the eye on a head-mounted or 360 display, in world axes.
    Vector3 neckOffset() const;

    double focalLength = 50;  ///< Millimetres.
    double nearClippingPlane = 0.1;
    double farClippingPlane = 1000;
    /// A real number, because it can be animated. Only the exact values of `host::OrientationMode` mean something.
    double orientationMode = 0;

    double boomLength = 10;
    BoomSquash squash;

    double eyeDistance = usualEyeDistance;
    double ipdScalar = 1;
    double physicalToWorldScalar = 1;
    double fovScalar = 1;
    double neckMultiplier = 0;
};

}  // namespace storyrt
