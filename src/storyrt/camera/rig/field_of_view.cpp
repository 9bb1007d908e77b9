/*
 * Until a command arrives, the skeleton decides the projection; from then on the interpolated
 * value does. Both paths start from the stored field of view, which apply also records.
 */
#include "storyrt/camera/rig/field_of_view.hpp"

#include <algorithm>

#include "storyrt/camera/rig/rig_skeleton.hpp"
#include "storyrt/camera/shared/sane.hpp"
#include "storyrt/stage/camera_object.hpp"

namespace storyrt {

void FieldOfView::moveTo(double fov, double duration, const Easing& easing) {
    useFovInterpolation = true;
    if (duration <= 0) fovCurrentValue = fov;
    // An instant move must also replace a running one, whose next step would otherwise overwrite
    // the new value.
    if (duration > 0 || fovInterpolator.isInterpolating()) {
        fovInterpolator.startInterpolation(fovCurrentValue, fov, duration, easing);
    }
}

std::optional<host::Perspective> FieldOfView::step(const host::Perspective& original, const RigSkeleton& skeleton) {
    host::Perspective perspective = original;
    perspective.fov = fovCurrentValue;
    if (!useFovInterpolation) return skeleton.perspective(perspective);

    if (fovInterpolator.isInterpolating()) fovCurrentValue = fovInterpolator.step().value;
    // If the new value is refused, the one from before this step, assigned above, remains.
    assignIfSane(perspective.fov, fovCurrentValue);
    return perspective;
}

void FieldOfView::apply(const host::Perspective& perspective, CameraObject* camera) {
    fovCurrentValue = perspective.fov;
    if (camera) camera->setPerspective(perspective);
}

double verticalFieldOfView(double hFov, double width, double height) {
    const double longer = std::max(width, height);
    const double shorter = std::min(width, height);
    if (longer <= 0) return hFov;
    // With 90 degrees on 1920 by 1080, the tangent 1 shrinks to 0.5625, which gives about 58.7
    // degrees.
    return math::degrees(2 * std::atan(shorter / longer * std::tan(math::radians(hFov) / 2)));
}

}  // namespace storyrt
