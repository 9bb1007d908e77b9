#pragma once

#include "storyrt/host/transform.hpp"

namespace storyrt {

struct PanVolume {
    double pan = 0;  ///< From -1 on the left to 1 on the right.
    double volume = 1;
};

/// How a sound of the older interface, which has no place in the scene, mimics one at that world position.
/// It is heard from the camera's parent, when there is one. `headOcclusion` is the volume from straight behind.
PanVolume getPanVolume3D(const host::Transform& camera, const Vector3& position, double headOcclusion);

}  // namespace storyrt
