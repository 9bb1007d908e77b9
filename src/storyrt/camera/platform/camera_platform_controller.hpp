#pragma once

#include "storyrt/camera/camera_controllers.hpp"
#include "storyrt/camera/platform/platform_look.hpp"
#include "storyrt/camera/platform/platform_settings.hpp"
#include "storyrt/host/constants.hpp"
#include "storyrt/stage/camera_object.hpp"

namespace storyrt {

/// The simpler alternative to the camera rig. In every late update it places, turns and zooms the camera that its
/// definition names, from its object's pose or from an animated motion bone, and from the viewer's look.
class CameraPlatformController final : public Component, private BehaviorController {
public:
    /// Files itself as the story's platform.
    CameraPlatformController(const ComponentContext& context, CameraControllers& controllers);

    void onStart() override;
    void onLateUpdate() override;

    /// Ramps the focal length over `duration` seconds. From then on an animated focal length no longer counts.
    void actionSetFocalLength(double millimetres, double duration, const Easing& easing);
    /// Changes nothing: a platform holds no behaviour that tracks a yaw.
    void actionSetTrackYaw(double /*degrees*/, double /*duration*/, const Easing& /*easing*/) {}

    /// The story time that its late updates have seen.
    double getCurrentTime() const override { return currentTime_; }
    void logStatus() const;

private:
    BehaviorContext behaviorContext() const;
    int findMotionBone() const;
    void readPlatform();
    Vector3 computeMono(const Quaternion& orientation) const;
    Vector3 computeStereo() const;
    void updateCamera(const Vector3& position, Quaternion orientation) const;

    PlatformSettings settings_;
    PlatformLook look_;
    BehaviorCameraFocalLength focalLength_;

    Handle<CameraObject> camera_;
    int motionBone_ = host::noBone;
    host::DisplayType currentDisplayType_ = host::DT_HHD;
    double cameraSensorHeight_ = 36;  ///< Of the film back, in millimetres.

    double currentTime_ = 0;
    Vector3 platformPosition_;
    Quaternion platformOrientation_;
};

}  // namespace storyrt
