#pragma once

#include <optional>

#include "storyrt/host/camera.hpp"
#include "storyrt/tasks/interpolator.hpp"

namespace storyrt {

class CameraObject;
class RigSkeleton;

/// The camera's vertical field of view, in degrees. The FOV bone animates it until a command takes it over, for good.
struct FieldOfView {
    explicit FieldOfView(const host::Time& time) : fovInterpolator(time) {}

    bool useFovInterpolation = false;
    double fovCurrentValue = 0;
    Interpolator<> fovInterpolator;

    /// Without a duration it is there at once, and a move that was under way ends.
    void moveTo(double fov, double duration, const Easing& easing);
    /// One frame: the projection that the camera gets, from `original` with this field of view, or empty when the
    /// camera keeps its own.
    std::optional<host::Perspective> step(const host::Perspective& original, const RigSkeleton& skeleton);
    /// Sets the camera's projection at once. The camera may be gone.
    void apply(const host::Perspective& perspective, CameraObject* camera);
};

/// The vertical field of view that goes with a horizontal one, both in degrees, on a screen held in landscape.
double verticalFieldOfView(double hFov, double width, double height);

}  // namespace storyrt
