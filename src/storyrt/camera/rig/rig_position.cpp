/*
 * Works out where the eye stands for a given view. computePosition adds up the boom's origin, an
 * offset from tracking and scripted height, and a boom that depends on the display.
 * computeOffsetVector supplies the offset and boomForDisplay swaps the authored boom for a neck
 * model or for none. The setters at the end change the floor, elevation, translation and
 * calibration state that these steps read.
 */
#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "storyrt/camera/shared/sane.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {

Vector3 CameraRigController::computePosition(const Quaternion& view) {
    const double pitch = view.getPitch();
    const Vector3 offset = computeOffsetVector(view, pitch);
    // The translation steps on every display, even where the sum below leaves its result out, so
    // its time keeps passing.
    const Vector3 origin = state_.translation.step(skeleton_.boomOrigin().position);
    const Boom authored = computeBoomSquashVector(view, pitch, skeleton_.boomLength(), cameraDef_.cameraSquash);
    const Boom boom = boomForDisplay(view, authored);
    state_.boomLengthOriginal = boom.boomLengthOriginal;
    state_.boomLengthSquashed = boom.boomLengthSquashed;

    const host::DisplayDevice& display = host_.displayDevice();
    const bool augmentedReality = display.getType() == host::DT_HHD && display.getSensorFusionTranslation();
    // A tracked handheld display is placed by its own movement, so the authored origin and pivot
    // are left out.
    const Vector3 base = augmentedReality ? offset : origin + boom.pivot + offset;

    // The listener rides on the authored boom on every display, so that a story sounds the same on all of them.
    if (const Vector3 listener = base + authored.vector; isSane(listener)) stage().audioListenerPos = listener;
    return base + boom.vector;
}

Vector3 CameraRigController::computeOffsetVector(const Quaternion& view, double pitch) {
    if (!display_.sticksMoveElevatorOnly) {
        // The gamepad's step grows with the interpupillary scale as well as with the frame time.
        state_.tracking.walk(host_.input(), view, host_.time().dt() * getInterpupillaryDistanceScalar());
    }
    const auto tracked = state_.tracking.offset(host_.displayDevice(), display_, view);
    // Pitch drives the elevation only without tracked translation; with it, the step is given no
    // pitch.
    const double elevation = state_.elevation.step(tracked ? std::nullopt : std::optional(math::degrees(pitch)));

    const Vector3 steered =
        state_.tracking.debugCameraOffset + Vector3{0, state_.elevator.elevatorLevel + elevation, 0};
    // The floor origin counts only for a tracked display, so setFloorOrigin does not move the eye
    // on others.
    return tracked ? *tracked + state_.floor.floorOrigin + steered : steered;
}

// A tracked headset gets a neck vector, and an untracked one a neck worked out from the view and
// the authored boom. A tracked handheld display gets an empty boom, and everything else the
// authored one.
Boom CameraRigController::boomForDisplay(const Quaternion& view, const Boom& authored) const {
    const bool tracked = host_.displayDevice().getSensorFusionTranslation().has_value();
    if (state_.currentDisplayType == host::DT_HMD) {
        if (tracked) return computeHMDNeckVector();
        const double neckScale = getInterpupillaryDistanceScalar() * getNeckLengthScalar();
        return computeFeltvaneNeckVector(view, authored, neckScale, display_.boomScaler);
    }
    return state_.currentDisplayType == host::DT_HHD && tracked ? Boom{} : authored;
}

double CameraRigController::getInterpupillaryDistanceScalar() const {
    // The display's own value wins, and the story's setting fills in only when it reports none.
    return host_.displayDevice().getInterpupillaryDistanceScalar().value_or(display_.interpupillaryDistanceScalar);
}

double CameraRigController::getPhysicalToWorldScalar() const {
    return host_.displayDevice().getPhysicalToWorldScalar().value_or(display_.physicalToWorldScalar);
}

void CameraRigController::setFloorOrigin(const Vector3& position, double reactionTime, double maxSpeed) {
    stage().log().message("Setting desired floor origin");
    state_.floor.moveTo(position, reactionTime, maxSpeed);
}

void CameraRigController::experimentalSetPitchToElevation(const PitchToElevation::Goal& goal, double duration,
                                                          const Easing& easing, std::string_view curve) {
    state_.elevation.pitchToElevationInterpCurve = curve;
    state_.elevation.moveTo(goal, duration, easing);
}

void CameraRigController::experimentalCameraAddTranslation(const Vector3& translation, double duration,
                                                           const Easing& easing, std::string_view mode) {
    // "absolute" moves to a position and so needs the present boom origin as well; any other mode
    // moves by the given amount.
    if (mode == "absolute") {
        state_.translation.moveTo(translation, skeleton_.boomOrigin().position, duration, easing);
    } else {
        state_.translation.moveBy(translation, duration, easing);
    }
}

void CameraRigController::calibrate(std::string_view which) {
    if (which == "Translation" || which == "Both") state_.tracking.calibrate(host_.displayDevice());
    // Asks again for the initial yaw already desired, so the target stays the same. Text other
    // than the three names does nothing.
    if (which == "Rotation" || which == "Both") cameraSetDesiredInitialYaw(state_.desiredYaw.yawDesiredInitialAngle, 1);
}

void CameraRigController::setCalibrationMask(std::string_view axes) {
    // Only stores the mask; this call does not calibrate.
    state_.tracking.hmdCalibrationTranslationMask = getVectorMask(axes);
}

}  // namespace storyrt
