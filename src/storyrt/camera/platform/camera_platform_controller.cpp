/*
 * Drives one camera from the pose of a platform. onStart() settles the motion bone, the kind of
 * input, the film back and the camera, and the late updates rely on all four. Each late update
 * reads the pose, blends in the viewer's look, moves the eye off the platform by a boom on a
 * handheld display or by a neck on others, and writes lens and pose to the camera. Pose readings
 * that are not sane leave the last good ones in place.
 */
#include "storyrt/camera/platform/camera_platform_controller.hpp"

#include <fmt/core.h>

#include "storyrt/camera/shared/display_check.hpp"
#include "storyrt/camera/shared/sane.hpp"
#include "storyrt/host/display_device.hpp"
#include "storyrt/math/text.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

// Any platform that is not mobile still counts as having a sensor if its display reports an
// orientation or a rotation at the moment of the call, which onStart() makes once.
bool detectSensor(host::Host& engine) {
    const auto& display = engine.displayDevice();
    return engine.platform().isMobile() || display.getSensorFusionOrientation() || display.getSensorRotation();
}

// Scales the film back of 36 mm to the one that the vertical field of view needs. Without a
// sensor, 1920 by 1080 gives 36 * 1080 / 1920 = 20.25 mm; with one, a portrait 1080 by 1920 gives
// the same. A stage without a size keeps the 36.
double filmBackRatio(double width, double height, bool hasSensor) {
    if (width <= 0 || height <= 0) return 1;
    return hasSensor ? width / height : height / width;
}

}  // namespace

CameraPlatformController::CameraPlatformController(const ComponentContext& context, CameraControllers& controllers)
    : Component(context),
      settings_(PlatformSettings::read(context.def)),
      look_(behaviorContext()),
      focalLength_(behaviorContext()) {
    controllers.cameraPlatformController = this;
}

BehaviorContext CameraPlatformController::behaviorContext() const {
    return {.controller = *this, .host = stage().host(), .log = stage().log()};
}

void CameraPlatformController::onStart() {
    motionBone_ = findMotionBone();
    const bool hasSensor = detectSensor(stage().host());
    currentDisplayType_ = stage().host().displayDevice().getType();
    cameraSensorHeight_ *= filmBackRatio(stage().width(), stage().height(), hasSensor);
    look_.initBehaviors(def()["behavior"], hasSensor);
    camera_ = stage().findOrCreate(def()["cameraName"].text("")).as<CameraObject>();
}

int CameraPlatformController::findMotionBone() const {
    const auto& model = object().actor();
    if (!model) return host::noBone;

    const auto boneName = def()["motion"]["boneName"];
    const int bone = model->getBoneIndex(boneName.text(""));
    // The warning is all that happens: without a bone, readPlatform() falls back to the world pose
    // of the object's node.
    if (bone == host::noBone) boneName.warn("the platform's model has no such bone");
    return bone;
}

void CameraPlatformController::onLateUpdate() {
    // Advances before the look is computed, so whatever asks getCurrentTime() during this update
    // sees its time.
    currentTime_ += stage().host().time().dt();
    checkDisplayType(stage(), currentDisplayType_);
    // The display check can leave this component no longer alive, and then nothing more may be
    // read or written here.
    if (!alive()) return;

    readPlatform();
    // Has to follow readPlatform(), whose keyed focal length it overwrites. The output stays in
    // the settings, so a later ramp starts from it.
    if (focalLength_.isActive()) settings_.focalLength = focalLength_.getOutput();

    const Quaternion orientation =
        saneOr(look_.computeCamera(settings_.orientationMode, platformOrientation_).normalized(), Quaternion::identity);
    const bool handheld = stage().host().displayDevice().getType() == host::DT_HHD;
    updateCamera(handheld ? computeMono(orientation) : computeStereo(), orientation);
}

void CameraPlatformController::readPlatform() {
    const bool animated = motionBone_ != host::noBone;
    const SRT pose = animated ? object().actor()->getBoneLocal(motionBone_) : object().node()->getWorld();
    assignIfSane(platformPosition_, pose.position);
    assignIfSane(platformOrientation_, pose.rotation);
    if (animated) settings_.readAttributes(*object().actor(), motionBone_);
}

Vector3 CameraPlatformController::computeMono(const Quaternion& orientation) const {
    // The boom turns with the view, so looking around swings the eye about the platform, and the
    // pitch decides how much of the length the squash leaves.
    const double length = settings_.squash.apply(settings_.boomLength, orientation.getPitch());
    return platformPosition_ + (Vector3::forward * length).rotateBy(orientation);
}

// Besides finding the position, passes the three scalars to the display, so values keyed on the
// bone take effect in the same update.
Vector3 CameraPlatformController::computeStereo() const {
    auto& display = stage().host().displayDevice();
    display.setInterpupillaryDistanceScalar(settings_.ipdScalar);
    display.setFovScalar(settings_.fovScalar);
    display.setPhysicalToWorldScalar(settings_.physicalToWorldScalar);
    return platformPosition_ + settings_.neckOffset();
}

void CameraPlatformController::updateCamera(const Vector3& position, Quaternion orientation) const {
    if (!camera_ || !camera_->camera()) return;

    // The display's own rotation comes in last and on the right, as a turn within the view. The
    // position was found without it, and a product that is not sane leaves the orientation as it
    // came in.
    if (const auto turn = stage().host().displayDevice().getSensorRotation()) {
        assignIfSane(orientation, orientation * *turn);
    }
    // A film back of 20.25 mm and a focal length of 50 mm give 2 * atan(0.2025), about 22.9
    // degrees.
    camera_->setPerspective({.fov = math::degrees(2 * std::atan(0.5 * cameraSensorHeight_ / settings_.focalLength)),
                             .znear = settings_.nearClippingPlane,
                             .zfar = settings_.farClippingPlane});
    camera_->camera()->setRotation(orientation);
    camera_->camera()->setPosition(position);
}

void CameraPlatformController::actionSetFocalLength(double millimetres, double duration, const Easing& easing) {
    if (!isSane(millimetres)) return;
    // Starts from the focal length in use, so a call in the middle of a ramp goes on without a
    // jump.
    focalLength_.setStartFocal(settings_.focalLength);
    focalLength_.setGoalFocal(millimetres);
    focalLength_.activate(duration, 0, 1, easing);
}

void CameraPlatformController::logStatus() const {
    const int display = stage().host().displayDevice().getType();
    stage().log().message(fmt::format("Camera Platform [{}]  Display [{}]", object().name(), display));
    stage().log().message(" Position  " + toText(platformPosition_));
    stage().log().message(" Rotation  " + toText(platformOrientation_));
}

}  // namespace storyrt
