#pragma once

#include "storyrt/math/vector3.hpp"

namespace storyrt {

/// Between a viewer's eyes, in metres.
inline constexpr double usualEyeDistance = 0.065;

/// Where the eye is from the neck, in eye distances.
inline constexpr Vector3 neckToEye{0, 1.9, -1.1};

}  // namespace storyrt
