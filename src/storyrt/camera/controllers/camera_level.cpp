/*
 * Sends the rig the lowest world height of the object's bounds plus an offset, on each late
 * update.
 */
#include "storyrt/camera/controllers/camera_level.hpp"

#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {

void CameraLevel::onStart() {
    const auto& log = stage().log();
    if (const auto boneName = def()["boneName"].text()) {
        log.message("CameraLevel:onStart : " + *boneName);
        const auto& actor = object().actor();
        // The bone index is only logged; it does not affect the level.
        log.message("CameraLevel:onStart boneIndex = " +
                    std::to_string(actor ? actor->getBoneIndex(*boneName) : host::noBone));
    } else {
        log.message("CameraLevel:onStart");
    }
    offset_ = def()["offset"].number(0);
}

void CameraLevel::onLateUpdate() {
    // The handle is empty while no main rig lives, and the level is then not reported.
    if (const auto& rig = controllers_.maincamerarigcontroller) {
        rig->updateCameraLevel(object().node()->getWorldBounds().min.y + offset_);
    }
}

}  // namespace storyrt
