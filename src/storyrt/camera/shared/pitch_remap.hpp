#pragma once

#include <optional>

#include "storyrt/math/quaternion.hpp"

namespace storyrt {

/// Lifts a view that points steeply down. All angles are in radians, and the tilts count from straight down.
struct PitchRemap {
    struct Lifted {
        Quaternion orientation;
        double tilt = 0;   ///< That of the true view.
        double angle = 0;  ///< How far it was lifted.
    };

    double startAngle = 0;  ///< About the tilt at which a view straight down is shown.
    double threshold = 0;   ///< The tilt at which the lifted view meets the true one.

    /// Empty for a view at or above the threshold.
    std::optional<Lifted> apply(const Quaternion& view) const;
};

}  // namespace storyrt
