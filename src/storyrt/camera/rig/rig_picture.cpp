/*
 * Sets the camera's field of view, converts a horizontal one to vertical, and passes alpha and
 * background color to the display.
 */
#include <algorithm>

#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "storyrt/math/scalar.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {

void CameraRigController::cameraSetFOV(double vFov, double duration, const Easing& easing) {
    state_.fov.moveTo(vFov, duration, easing);
    // A change without duration reaches the camera within this call.
    if (duration <= 0) updateCameraFOV();
}

void CameraRigController::cameraSetVertFOV(const host::Perspective& perspective) {
    // The value is kept even when there is no camera to receive it.
    state_.fov.fovCurrentValue = perspective.fov;
    if (camera_) camera_->setPerspective(perspective);
}

// The longer side counts as the width, however the stage is turned. At 16:9, 90 degrees becomes 2
// * atan(0.5625) = 58.7. A stage without size returns the angle unchanged.
double CameraRigController::cameraGetVerticalFOV(double hFov) const {
    const double width = std::max(stage().width(), stage().height());
    const double height = std::min(stage().width(), stage().height());
    if (width <= 0) return hFov;
    return math::degrees(2 * std::atan(height / width * std::tan(math::radians(hFov) / 2)));
}

void CameraRigController::setOutputAlpha(double alpha, double time) {
    state_.outputAlpha.fadeTo(host_.displayDevice(), alpha, time);
}

void CameraRigController::setOutputBackgroundColor(const Vector4& color) {
    host_.displayDevice().setBackgroundColor({color.x, color.y, color.z, color.w});
}

}  // namespace storyrt
