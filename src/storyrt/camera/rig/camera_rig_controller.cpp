/*
 * Runs the story's main camera rig. A late update first steps the floor, the output alpha and the
 * elevator, then composes the orientation, finds the position from it, and hands lens and pose to
 * the camera and the display. What the rig remembers between updates sits in one state object,
 * which can therefore be saved and put back as a whole. The constructor files the rig in the
 * shared controllers, and a rig that has lost that place to a newer one no longer updates.
 */
#include "storyrt/camera/rig/camera_rig_controller.hpp"

#include "storyrt/camera/rig/camera_hud.hpp"
#include "storyrt/camera/rig/rig_snapshot.hpp"
#include "storyrt/camera/shared/display_check.hpp"
#include "storyrt/camera/shared/sane.hpp"
#include "storyrt/foundation/table.hpp"
#include "storyrt/stage/readers.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

// An object that is missing or has no node gives the default pose, so save() works even when the
// camera is gone. Position and rotation fall back separately: a bad one does not cost the other.
SRT poseOf(const StoryObject* object) {
    if (!object || !object->node()) return {};
    const host::Transform& node = *object->node();
    return {.position = saneOr(node.getPosition(), {}), .rotation = saneOr(node.getRotation(), {})};
}

void place(const StoryObject* object, const SRT& pose) {
    if (!object || !object->node()) return;
    object->node()->setRotation(pose.rotation);
    object->node()->setPosition(pose.position);
}

}  // namespace

void CameraRigController::addDefinitions(DefinitionTree& def) {
    const auto controller =
        Table::record({{"type", "CameraRigController"},
                       {"name", "CameraRigController"},
                       {"camera", "MainCamera"},
                       {"boomOrigin", "CameraPivot|CameraRoot|Camera_Skeleton|Camera|RootNode"},
                       {"boomEnd", "CameraAnchor|CameraPivot|CameraRoot|Camera_Skeleton|Camera|RootNode"}});
    const auto animation = Table::list({"story:anims/camerarig_anim01.vkn", 0, -1, true});

    Table& cameras = def.category("cameras");
    // Empties the whole category, so the rig set below is the only camera defined afterwards.
    cameras.clear();
    cameras.set("MainCameraRig", Table::record({{"type", "Actor"},
                                                {"model", "story:models/camerarig.vkd"},
                                                {"animation", Table::record({{"test", animation}})},
                                                {"components", Table::list({controller})}}));
}

// The order of the members matters: the camera is found through def_, and cameraDef_ is read from
// the camera, which required() therefore insists on. The state is filled here and not in
// onStart(), so the field of view and the initial yaw are there before the rig starts.
CameraRigController::CameraRigController(const ComponentContext& context, CameraControllers& controllers)
    : Component(context),
      controllers_(controllers),
      host_(context.stage.host()),
      def_(context.def),
      camera_(required(context.stage.findOrCreate(def_.camera).as<CameraObject>(), "the camera of a camera rig")),
      cameraDef_(camera_->def()),
      display_(context.stage.definitions().settings()["display"]),
      skeleton_(context.object),
      sensorReader_(host_),
      state_(host_.time()) {
    state_.currentDisplayType = host_.displayDevice().getType();
    state_.cameraOrientationMode = cameraDef_.cameraOrientationMode;
    state_.pitchRemapping = {.usePitchRemapping = cameraDef_.usePitchRemapping, .remap = cameraDef_.pitchRemap};
    // The initial yaw counts as if the controls had already turned the view that far, so later
    // input adds to it.
    state_.look.accumulatedControlsOrientation.setAxisAngle(Vector3::up, math::radians(display_.initialYawDelta));
    state_.fov.fovCurrentValue = cameraDef_.origProj.fov;
    controllers_.maincamerarigcontroller = this;
}

void CameraRigController::onStart() {
    state_.isPlatformMobile = host_.platform().isMobile();
    if (state_.isPlatformMobile) host_.sensor().setSensorFusionEnabled(true);
    skeleton_.start(def_);
    // Read again, so that the display check in the late updates starts from the type at the start
    // and not at construction.
    state_.currentDisplayType = host_.displayDevice().getType();
    if (doSensorLogging) SensorLog::deleteFile(stage());
}

void CameraRigController::onLateUpdate() {
    // The rig built last holds the place; without this test two rigs would write to the camera in
    // turn.
    if (controllers_.maincamerarigcontroller.get() != this) return;

    host::DisplayDevice& display = host_.displayDevice();
    const double dt = host_.time().dt();
    state_.floor.update(dt);
    state_.outputAlpha.update(display, dt);
    if (display_.present) state_.elevator.update(host_.input(), display_.elevatorMin, display_.elevatorMax, dt);

    checkDisplayType(stage(), state_.currentDisplayType);
    // The display check can end this component's life, and then the state must not be worked on
    // further.
    if (!alive()) return;

    // The constraint comes after the behaviours, so it has the last word over them. The display's
    // rotation is multiplied in after that and is not held by it.
    Quaternion view = state_.constraint.apply(applyOrientationBehaviors(computeOrientation()));
    if (const auto rotation = display.getSensorRotation()) view = view * *rotation;
    assignIfSane(state_.orientation, view);
    // Uses the orientation that was kept, not the fresh view: if the view was not sane, the
    // position still fits the last good orientation.
    assignIfSane(state_.position, computePosition(state_.orientation));
    updateCameraFOV();
    updateCamera();
    // The display gets the rig's pose even during a replay, when updateCamera() holds back from
    // the camera.
    display.setFinalCamera(state_.position, state_.orientation);
    debugDrawCameraHud(stage(), state_);
}

void CameraRigController::cameraSetFOV(double vFov, double duration, const Easing& easing) {
    state_.fov.moveTo(vFov, duration, easing);
    // With no duration the change shows at once instead of waiting for the next late update.
    if (duration <= 0) updateCameraFOV();
}

void CameraRigController::cameraSetVertFOV(const host::Perspective& perspective) {
    state_.fov.apply(perspective, camera_.get());
}

double CameraRigController::cameraGetVerticalFOV(double hFov) const {
    return verticalFieldOfView(hFov, stage().width(), stage().height());
}

void CameraRigController::updateCameraFOV() {
    if (const auto perspective = state_.fov.step(cameraDef_.origProj, skeleton_)) cameraSetVertFOV(*perspective);
}

void CameraRigController::updateCamera() {
    if (!camera_ || !camera_->camera()) return;

    host::Camera& camera = *camera_->camera();
    const bool replaying = stage().replay().isReplaying();
    // A replay owns the camera's rotation, so the rig leaves it alone. The position is left alone
    // too, except on a 360 display, where the rig still sets it.
    if (!replaying) camera.setRotation(state_.orientation);
    if (!replaying || host_.displayDevice().getType() == host::DT_360) camera.setPosition(state_.position);
}

Value CameraRigController::save() const {
    RigSnapshot snapshot(state_);
    snapshot.actor = poseOf(&object());
    snapshot.camera = poseOf(camera_.get());
    return snapshot.save();
}

Result<> CameraRigController::checkSave(const Value& data) {
    return RigSnapshot::check(data);
}

Result<> CameraRigController::restore(const Value& data) {
    // Works on a snapshot of its own, so data that fails to restore returns its error with the
    // state and both poses unchanged.
    RigSnapshot snapshot(state_);
    if (auto restored = snapshot.restore(data); !restored) return restored;

    // Takes over the state part alone; the two poses belong to nodes and are placed one by one
    // below.
    state_ = static_cast<const RigState&>(snapshot);
    place(&object(), snapshot.actor);
    place(camera_.get(), snapshot.camera);
    return {};
}

}  // namespace storyrt
