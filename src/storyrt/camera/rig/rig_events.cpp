/*
 * Broadcasts story events from touch or mouse input and from the angle at which the view is
 * turned, judged afresh at each call.
 */
#include <fmt/core.h>

#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "storyrt/camera/shared/drag.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

/// In degrees plus 360; 0 for an axis that there is not.
double rangeAngle(const Quaternion& view, std::string_view axis) {
    if (axis == "pitch") return view.getPitchDegrees() + 360;
    if (axis == "roll") return view.getRollDegrees() + 360;
    return axis == "yaw" ? view.getYawDegrees() + 360 : 0;
}

}  // namespace

void CameraRigController::experimentalTouchEvent(std::string_view event) {
    const host::Input& input = host_.input();
    if (state_.isPlatformMobile ? input.getTouchCount() == 1 : isMouseDragging(input)) stage().broadcast(event);
}

// Sectors count from `minAngle`: from -45 to 45 with 3 sectors, a yaw of 10 gives 55 / 90 = 0.61,
// and ceil(1.83) makes it sector 2. An angle at `minAngle` or outside the range gives sector 0,
// which is broadcast too.
void CameraRigController::experimentalOrientationRangeEvent(std::string_view eventBaseName, double minAngle,
                                                            double maxAngle, std::string_view axis, int numSectors) {
    const double angle = rangeAngle(orientation(), axis);
    // Equal bounds would divide by zero, so they count as outside.
    const double param = maxAngle == minAngle ? 0 : (angle - (minAngle + 360)) / (maxAngle - minAngle);
    const int sector = param > 0 && param <= 1 ? toInt(std::ceil(param * numSectors)) : 0;
    const std::string event = fmt::format("{}{}", eventBaseName, sector);
    stage().broadcast(event);
    stage().log().message(fmt::format("{} {}   {}", toText(angle), toText(param), event));
}

}  // namespace storyrt
