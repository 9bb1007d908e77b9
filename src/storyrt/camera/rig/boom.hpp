#pragma once

#include <optional>

#include "storyrt/camera/shared/boom_squash.hpp"
#include "storyrt/math/quaternion.hpp"

namespace storyrt {

/// What carries the eye as the view turns: the authored boom, or a neck in its place.
struct Boom {
    Vector3 vector;  ///< From its origin to the eye.
    double boomLengthOriginal = 0;
    double boomLengthSquashed = 0;
    Vector3 pivot;  ///< Moves its origin.
};

/// A boom of that length along the view, whose `pitch` is in radians.
Boom computeBoomSquashVector(const Quaternion& view, double pitch, double length,
                             const std::optional<BoomSquash>& squash);

/// For a headset that tracks no position: the eye swings about a point below and behind it, by `neckScale` times a
/// human neck, and keeps `boomScaler` times the boom.
Boom computeFeltvaneNeckVector(const Quaternion& view, const Boom& boom, double neckScale, double boomScaler);

/// For a headset that tracks its position, which then carries the head.
Boom computeHMDNeckVector();

}  // namespace storyrt
