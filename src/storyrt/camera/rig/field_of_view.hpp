#pragma once

#include "storyrt/tasks/interpolator.hpp"

namespace storyrt {

/// The camera's vertical field of view, in degrees.
struct FieldOfView {
    explicit FieldOfView(const host::Time& time) : fovInterpolator(time) {}

    bool useFovInterpolation = false;  ///< A command has taken it over from the FOV bone, for good.
    double fovCurrentValue = 0;
    Interpolator<> fovInterpolator;

    /// Without a duration it is there at once, and a move that was under way ends.
    void moveTo(double fov, double duration, const Easing& easing) {
        useFovInterpolation = true;
        if (duration <= 0) fovCurrentValue = fov;
        if (duration > 0 || fovInterpolator.isInterpolating()) {
            fovInterpolator.startInterpolation(fovCurrentValue, fov, duration, easing);
        }
    }

    double step() {
        if (fovInterpolator.isInterpolating()) fovCurrentValue = fovInterpolator.step().value;
        return fovCurrentValue;
    }
};

}  // namespace storyrt
