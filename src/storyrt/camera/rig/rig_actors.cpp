/*
 * Changes story actors on request, using the rig's current orientation where roll or pitch
 * matters. Each method looks its actor up by name and does nothing when there is none. The roll
 * helpers turn a status word into an angle, and parenting and scaling work their result into the
 * actor's local pose once per call, so a later turn of the device needs another call.
 */
#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "storyrt/math/scalar.hpp"
#include "storyrt/stage/nodes.hpp"

namespace storyrt {
namespace {

using math::halfpi;
using math::pi;

/// The nearest quarter turn; from halfway, the lower one.
double snapToQuarter(double roll) {
    // At 50 degrees the sum is 3.06, ceil makes it 4, and the result is one quarter turn. At 45
    // the sum is exactly 3 and the result 0.
    return (std::ceil((roll + pi) / halfpi + 0.5) - 3) * halfpi;
}

/// A headset is in landscape when it is level, and a phone when it is on its side.
double snapToLandscape(double roll, host::DisplayType display) {
    // Whole turns in the result do not change the rotation: a level headset gets 2 pi, and a phone
    // at 80 degrees gets 2.5 pi, which is 90 degrees.
    return display == host::DT_HMD ? std::ceil(roll / pi + 1.5) * pi : (std::ceil(roll / pi + 1) + 0.5) * pi;
}

double rollToUndo(double roll, std::string_view status, host::DisplayType display) {
    if (status == "on") return roll;
    if (status == "snap") return snapToQuarter(roll);
    return status == "snap_landscape" ? snapToLandscape(roll, display) : 0;
}

}  // namespace

void CameraRigController::actorSetVisibility(std::string_view actorName, std::string_view status) {
    const auto actor = findNode(stage(), actorName);
    if (!actor) return;

    // Any status other than "on" and "off" toggles.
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
    // At 30 degrees, scales of 1 and 2 give 1.5; in "snap" mode the roll becomes 0 and the scale
    // 1.
    const double scale = math::lerp(std::abs(std::sin(roll)), minScale, maxScale);
    SRT pose = actor->getLocal();
    pose.scale = {scale, scale, 1};
    actor->setLocal(pose);
}

}  // namespace storyrt
