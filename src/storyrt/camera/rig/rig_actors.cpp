#include <fmt/core.h>

#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "storyrt/camera/shared/drag.hpp"
#include "storyrt/math/scalar.hpp"
#include "storyrt/stage/nodes.hpp"

namespace storyrt {
namespace {

using math::halfpi;
using math::pi;

/// The nearest quarter turn; from halfway, the lower one.
double snapToQuarter(double roll) {
    return (std::ceil((roll + pi) / halfpi + 0.5) - 3) * halfpi;
}

/// A headset is in landscape when it is level, and a phone when it is on its side.
double snapToLandscape(double roll, host::DisplayType display) {
    return display == host::DT_HMD ? std::ceil(roll / pi + 1.5) * pi : (std::ceil(roll / pi + 1) + 0.5) * pi;
}

double rollToUndo(double roll, std::string_view status, host::DisplayType display) {
    if (status == "on") return roll;
    if (status == "snap") return snapToQuarter(roll);
    return status == "snap_landscape" ? snapToLandscape(roll, display) : 0;
}

/// In degrees plus 360; 0 for an axis that there is not.
double rangeAngle(const Quaternion& view, std::string_view axis) {
    if (axis == "pitch") return view.getPitchDegrees() + 360;
    if (axis == "roll") return view.getRollDegrees() + 360;
    return axis == "yaw" ? view.getYawDegrees() + 360 : 0;
}

}  // namespace

void CameraRigController::actorSetVisibility(std::string_view actorName, std::string_view status) {
    const auto actor = findNode(stage(), actorName);
    if (!actor) return;

    const bool shown = status == "on" || (status != "off" && !actor->isVisible());
    actor->setVisibility(shown);
    actor->setActive(shown);
}

void CameraRigController::parentActorToCamera(std::string_view actorName, std::string_view rollStatus,
                                              std::string_view pitchStatus) {
    const auto actor = findNode(stage(), actorName);
    if (!actor || !camera_ || !camera_->node()) return;

    const double roll = rollToUndo(orientation().getRoll(), rollStatus, host_.displayDevice().getType());
    const double pitch = pitchStatus == "on" ? orientation().getPitch() : 0;
    SRT pose = actor->getLocal();
    pose.rotation =
        Quaternion::fromAxisAngle(Vector3::forward, -roll) * Quaternion::fromAxisAngle(Vector3::right, pitch);
    actor->setLocal(pose);
    camera_->node()->addChild(*actor);
}

void CameraRigController::scaleActorToAspect(std::string_view actorName, double minScale, double maxScale,
                                             std::string_view scaleMode) {
    const auto actor = findNode(stage(), actorName);
    if (!actor) return;

    const double roll = scaleMode == "snap" ? snapToQuarter(orientation().getRoll()) : orientation().getRoll();
    const double scale = math::lerp(std::abs(std::sin(roll)), minScale, maxScale);
    SRT pose = actor->getLocal();
    pose.scale = {scale, scale, 1};
    actor->setLocal(pose);
}

void CameraRigController::experimentalTouchEvent(std::string_view event) {
    const host::Input& input = host_.input();
    if (state_.isPlatformMobile ? input.getTouchCount() == 1 : isMouseDragging(input)) stage().broadcast(event);
}

void CameraRigController::experimentalOrientationRangeEvent(std::string_view eventBaseName, double minAngle,
                                                            double maxAngle, std::string_view axis, int numSectors) {
    const double angle = rangeAngle(orientation(), axis);
    const double param = maxAngle == minAngle ? 0 : (angle - (minAngle + 360)) / (maxAngle - minAngle);
    const int sector = param > 0 && param <= 1 ? toInt(std::ceil(param * numSectors)) : 0;
    const std::string event = fmt::format("{}{}", eventBaseName, sector);
    stage().broadcast(event);
    stage().log().message(fmt::format("{} {}   {}", toText(angle), toText(param), event));
}

}  // namespace storyrt
