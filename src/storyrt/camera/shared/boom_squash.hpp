#pragma once

#include <cmath>

namespace storyrt {

/// Makes the end of a boom travel on an ellipse instead of a circle. Each factor is the ellipse's height as a share of
/// the boom's length.
struct BoomSquash {
    double positive = 1;  ///< While the view is level or points up.
    double negative = 1;  ///< While it points down.

    /// The boom's length at a pitch in radians. A level boom keeps its length, also with a factor of 0.
    double apply(double length, double pitch) const {
        const double factor = pitch > 0 ? negative : positive;
        const double radius = std::hypot(factor * std::cos(pitch), std::sin(pitch));
        return radius > 0 ? length * (factor / radius) : length;
    }
};

}  // namespace storyrt
