/*
 * Compares the present display with the recorded one and announces a switch between handheld and
 * headset.
 */
#include "storyrt/camera/shared/display_check.hpp"

#include "storyrt/host/display_device.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {

void checkDisplayType(Stage& stage, host::DisplayType& recorded) {
    const auto type = stage.host().displayDevice().getType();
    // A 360 display matches neither branch, so going from handheld through 360 to a headset still
    // counts as handheld to headset.
    if (type == host::DT_HMD && recorded == host::DT_HHD) {
        stage.broadcast("DISPLAY_SET_TO_STEREO");
        stage.log().message("DISPLAY_SET_TO_VR");
        recorded = type;
    } else if (type == host::DT_HHD && recorded == host::DT_HMD) {
        stage.broadcast("DISPLAY_SET_TO_MONO");
        stage.log().message("DISPLAY_SET_TO_MONO");
        recorded = type;
    }
}

}  // namespace storyrt
