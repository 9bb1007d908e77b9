/*
 * Passes output settings to the display device: alpha as a fade kept in `state_`, the background
 * color at once.
 */
#include "storyrt/camera/rig/camera_rig_controller.hpp"

namespace storyrt {

void CameraRigController::setOutputAlpha(double alpha, double time) {
    state_.outputAlpha.fadeTo(host_.displayDevice(), alpha, time);
}

void CameraRigController::setOutputBackgroundColor(const Vector4& color) {
    host_.displayDevice().setBackgroundColor({color.x, color.y, color.z, color.w});
}

}  // namespace storyrt
