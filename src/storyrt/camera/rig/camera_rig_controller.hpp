#pragma once

#include "storyrt/camera/camera_controllers.hpp"
#include "storyrt/camera/rig/boom.hpp"
#include "storyrt/camera/rig/rig_skeleton.hpp"
#include "storyrt/camera/rig/rig_state.hpp"
#include "storyrt/camera/rig/sensor_log.hpp"
#include "storyrt/camera/shared/sensor_reader.hpp"
#include "storyrt/stage/camera_object.hpp"

namespace storyrt {

class DefinitionTree;

/// Turns everything that moves the viewer's eye into the pose and field of view of the camera that its definition
/// names. Of all rigs only the main one, the last one made, does so.
///
/// Its operations take angles in degrees and durations in seconds of story time, and show in the next late update.
/// A mode that is none of those listed counts as the last one listed.
class CameraRigController final : public Component {
public:
    /// Makes the category `cameras` hold the default "MainCameraRig" alone.
    static void addDefinitions(DefinitionTree& def);

    /// Files itself as the story's main rig. Throws when its camera can be neither found nor made.
    CameraRigController(const ComponentContext& context, CameraControllers& controllers);

    void onStart() override;
    void onLateUpdate() override;

    /// Empty once the story has destroyed it.
    const Handle<CameraObject>& camera() const { return camera_; }
    /// The view of the latest late update.
    const Quaternion& orientation() const { return state_.orientation; }
    const Vector3& position() const { return state_.position; }
    const RigState& state() const { return state_; }

    /// Positive to the left, downward, and with the right side down.
    static double getYawRadians(const Quaternion& orientation) { return orientation.getYaw(); }
    static double getPitchRadians(const Quaternion& orientation) { return orientation.getPitch(); }
    static double getRollRadians(const Quaternion& orientation) { return orientation.getRoll(); }

    /// The rig state array of a save.
    Value save() const;
    /// Whether `restore` would take it.
    static Result<> checkSave(const Value& data);
    /// An array that is short, or has a slot of another form, changes nothing.
    Result<> restore(const Value& data);

    /// From then on the FOV bone no longer counts.
    void cameraSetFOV(double vFov, double duration, const Easing& easing);
    void cameraSetVertFOV(const host::Perspective& perspective);
    /// The vertical field of view that goes with a horizontal one, on the screen held in landscape.
    double cameraGetVerticalFOV(double hFov) const;

    /// The yaw counts to the right. Ignored while the previous such turn is under way.
    void cameraSetAbsoluteYaw(double yaw, double duration, const Easing& easing);
    /// Makes the device's heading stand for `yaw`, to the left, as measured in the next `frames` + 1 late updates.
    void cameraSetDesiredInitialYaw(double yaw, double frames) { state_.desiredYaw.observe(yaw, frames); }
    /// "TurnOn", "TurnOff", "Once", or nothing.
    void cameraSetYawLock(double lockAngle, std::string_view lockMode) { state_.yawLock.set(lockAngle, lockMode); }
    void cameraSetPitchOffset(double pitch, double duration, const Easing& easing);
    /// A rig accepts only one.
    void experimentalConstraintYawPitch(double duration, const Easing& easing, double yaw, double pitch);
    void setProjectiveOffset(const Vector3& from, const Vector3& to, double duration, const Easing& easing,
                             ProjectiveRemapMode mode, bool isActive);

    /// These four are kept, but move nothing.
    void cameraSetYawOffset(double yaw, double duration, const Easing& easing);
    void cameraSetPitchLock(double lockAngle, double duration, const Easing& easing, bool locked);
    void forceConstantUp(const Vector3& constantUp, bool isActive);
    void updateCameraLevel(double level) { state_.inert.desiredFloorLevel = level; }

    void setFloorOrigin(const Vector3& position, double reactionTime, double maxSpeed);
    /// "X", "Y" or "Z".
    TranslationLimit getTranslationLimit(std::string_view axis) const { return display_.limits.get(axis); }
    void setTranslationLimit(std::string_view axis, const TranslationLimit& limit) { display_.limits.set(axis, limit); }
    /// The curve is "easeInOut", "inverseEaseInOut" or "linear".
    void experimentalSetPitchToElevation(const PitchToElevation::Goal& goal, double duration, const Easing& easing,
                                         std::string_view curve);
    /// "absolute" or "relative".
    void experimentalCameraAddTranslation(const Vector3& translation, double duration, const Easing& easing,
                                          std::string_view mode);
    /// "Translation", "Rotation", "Both", or nothing.
    void calibrate(std::string_view which);
    void setCalibrationMask(std::string_view axes);

    /// The display's own, or else those of the story's settings.
    double getInterpupillaryDistanceScalar() const;
    double getPhysicalToWorldScalar() const;
    double getNeckLengthScalar() const { return display_.neckLengthScalar; }
    void setOutputAlpha(double alpha, double time);
    void setOutputBackgroundColor(const Vector4& color);

    /// The interpolation, "linear" or "bezier", gives the curve its control points.
    void sensorSetDynamicFilter(bool on, const host::LowpassCurve& curve, std::string_view interpolation);
    /// Deprecated: it warns, and sets a fixed dynamic filter.
    void sensorSetLowpassFilter(bool on);
    void sensorSetLowpassFilterDeprecated(bool on, double factor);

    /// "on", "off" or "toggle". These three do nothing for a name that is no node of the scene.
    void actorSetVisibility(std::string_view actorName, std::string_view status);
    /// Turns it against the view's present roll ("on", "snap", "snap_landscape" or "off") and pitch ("on" or "off").
    void parentActorToCamera(std::string_view actorName, std::string_view rollStatus, std::string_view pitchStatus);
    /// Between the scales for portrait and for landscape, by the view's roll: "snap" or "smooth".
    void scaleActorToAspect(std::string_view actorName, double minScale, double maxScale, std::string_view scaleMode);

    /// Broadcasts the event when, at this moment, one finger is down or the mouse is being dragged.
    void experimentalTouchEvent(std::string_view event);
    /// Broadcasts the base name and the number, from 1, of the sector of the range in which the view's "pitch", "roll"
    /// or "yaw" lies; 0 outside the range.
    void experimentalOrientationRangeEvent(std::string_view eventBaseName, double minAngle, double maxAngle,
                                           std::string_view axis, int numSectors);

    bool doSensorLogging = false;

private:
    Quaternion computeOrientation();
    Quaternion getSensorQuat();
    Quaternion getTouchQuat();
    Quaternion applyOrientationBehaviors(Quaternion view);

    Vector3 computePosition(const Quaternion& view);
    Vector3 computeOffsetVector(const Quaternion& view, double pitch);
    Boom boomForDisplay(const Quaternion& view, const Boom& authored) const;

    void updateCameraFOV();
    void updateCamera();

    CameraControllers& controllers_;
    host::Host& host_;
    RigDef def_;
    Handle<CameraObject> camera_;
    RigCameraDef cameraDef_;
    RigDisplaySettings display_;

    RigSkeleton skeleton_;
    SensorReader sensorReader_;
    SensorLog sensorLog_;
    RigState state_;
};

}  // namespace storyrt
